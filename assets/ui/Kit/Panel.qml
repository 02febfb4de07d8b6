import QtQuick
import Engine

// A rounded plate. One that `blocks` keeps presses from what lies behind it.
Rectangle {
    id: panel
    property bool blocks: false

    color: Theme.alpha(Theme.panel, 0.92)
    radius: Theme.radius
    border.color: Theme.line
    border.width: 2

    MouseArea {
        anchors.fill: parent
        visible: panel.blocks
        onWheel: wheel => wheel.accepted = true
    }
    Behaviour {
        type: "Image"
    }
}
