import QtQuick
import Engine

// A check box. A `Label` declared inside it, right of the box, shares its presses.
Pressable {
    id: control
    toggle: true
    implicitWidth: height
    implicitHeight: 60
    pressedScale: 1

    Rectangle {
        Scene.sealed: true
        width: control.height
        height: control.height
        radius: Theme.radiusSmall
        color: !control.checked ? Theme.well : control.interactable ? Theme.teal : Theme.disabled
        border.color: control.hovered || control.checked ? Theme.teal : Theme.line
        border.width: 3

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            size: control.height * 0.8
            color: Theme.textOnBright
        }
    }
}
