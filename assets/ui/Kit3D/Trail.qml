import QtQuick

// A `TrailRenderer`: a soft ribbon where this node has been in the last `life` seconds.
Mesh {
    id: trail
    property bool emitting: true
    property real life: 1
    property real width: 1
    property color startColor: "white"
    property color endColor: Qt.rgba(startColor.r, startColor.g, startColor.b, 0)
    property string blend: "alpha"

    rendererType: "TrailRenderer"
    rendererFields: ({
            "emitting": emitting,
            "life": life,
            "width": width,
            "startColor": startColor,
            "endColor": endColor
        })
    receivesShadows: false
    materials: Surface {
        lit: false
        blend: trail.blend
        spot: 2
    }
}
