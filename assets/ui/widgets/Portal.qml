import QtQuick
import Engine
import Kit

// The portal seen from the side: its back ring, what it is given passing through it, and its front ring `depth`
// ahead of the back one.
Item {
    id: portal
    default property alias between: middle.data
    property real depth: 40

    implicitWidth: 340
    implicitHeight: 390

    Picture {
        width: portal.width - portal.depth
        height: portal.height
        sprite: "ui/art/brand/portal_back"
    }
    Item {
        id: middle

        anchors.fill: parent
    }
    Picture {
        x: portal.depth
        width: portal.width - portal.depth
        height: portal.height
        sprite: "ui/art/brand/portal_front"
    }
}
