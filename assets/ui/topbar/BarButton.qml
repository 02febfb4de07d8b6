import QtQuick
import Engine
import Kit

// A slanted key of the top bar: an icon, with a caption beside it or without.
Pressable {
    id: button
    property string icon
    property string textKey
    property color color: Theme.panelRaised
    // Of the icon, and of the light along the lower edge.
    property color accent: Theme.teal
    readonly property color face: hovered ? Qt.lighter(color, 1.22) : color
    readonly property bool bright: Theme.textOn(color) !== Theme.text

    width: textKey ? content.width + 58 : 110
    height: 84
    pressedScale: 0.93

    Item {
        Scene.sealed: true
        anchors.fill: parent

        Slant {
            x: -6 * Theme.slant
            y: 6
            width: parent.width
            height: parent.height - 6
            color: Qt.darker(button.bright ? button.color : button.accent, 1.9)
        }
        Slant {
            width: parent.width
            height: parent.height - 6
            color: Qt.lighter(button.face, 1.12)
            lowerColor: Qt.darker(button.face, button.bright ? 1.15 : 1.45)
            borderColor: Qt.lighter(button.face, 1.5)
            borderWidth: 2
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: button.textKey ? 42 : 50
            color: button.textKey && !button.bright ? button.accent : Theme.textOn(button.color)
        }
        Heading {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.textKey !== ""
            textKey: button.textKey
            size: Theme.sizeBody
            color: Theme.textOn(button.color)
        }
    }
    Behaviour {
        type: "CanvasGroup"
    }
}
