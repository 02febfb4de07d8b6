import QtQuick
import Engine

// A round button that shows an icon.
Pressable {
    id: button
    property string icon
    property color color: Theme.panelRaised

    implicitWidth: 92
    implicitHeight: width
    pressedScale: 0.9

    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        radius: height / 2
        color: !button.interactable ? Theme.disabled : button.hovered ? Qt.lighter(button.color, 1.25) : button.color
        border.color: Qt.lighter(color, 1.5)
        border.width: 3

        Icon {
            anchors.centerIn: parent
            name: button.icon
            size: button.height * 0.56
            color: button.interactable ? Theme.textOn(button.color) : Theme.textFaint
        }
    }
    Behaviour {
        type: "Image"
    }
}
