import QtQuick
import Engine
import Kit

// One half of the screen lit up, with a tapping finger and its instruction.
Item {
    id: half
    property real tap: 0
    readonly property alias text: instruction

    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        radius: Theme.radius
        color: Theme.alpha(Theme.teal, 0.12)
        border.color: Theme.alpha(Theme.teal, 0.8)
        border.width: 4
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.42
        name: "touch_app"
        size: 150
        color: Theme.text
        scale: 1 - 0.18 * Math.sin(half.tap * Math.PI)
    }
    Label {
        id: instruction
        objectName: "Instruction"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62
        width: parent.width - 2 * Theme.margin
        height: 120
        centered: true
        size: Theme.sizeSubheading
        localised: true
        style: Text.Outline
        styleColor: Theme.night
    }
}
