import QtQuick
import Engine
import Kit

// A reward's mark on the points bar: a ring centred on its right edge, which lies at the threshold's share of the bar.
Item {
    id: dot

    width: 0
    height: parent ? parent.height : 0

    Rectangle {
        id: ring

        anchors.right: parent.right
        anchors.rightMargin: -width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 11
        color: Theme.ground
        border.width: 3
        border.color: Theme.gold
    }
    Behaviour {
        type: "RectTransform"
        fields: ({
                "anchorMin": [0, 0],
                "anchorMax": [0, 1],
                "pivot": [1, 0.5]
            })
    }
    Behaviour {
        type: "ProgressSliderDot"
    }
}
