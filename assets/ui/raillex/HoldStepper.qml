import QtQuick
import Engine
import Kit

// The minus or plus of the lap count: tells `view` when it goes down, comes up, and when the pointer leaves it or
// comes back while it is held. In its place, while it is switched off, stands a greyed copy.
Item {
    id: stepper
    property Item view
    // "Decrease" or "Increase"
    property string side
    property string icon
    readonly property alias button: button
    readonly property alias disabled: disabled

    width: 150
    height: 150

    IconButton {
        id: button
        objectName: stepper.side + "Button"
        anchors.fill: parent
        icon: stepper.icon
        color: Theme.teal
        sound: ""

        onHeldChanged: Game.send(stepper.view, stepper.side + (held ? "ButtonDown" : "ButtonUp"), "")
        onInsideChanged: {
            if (held)
                Game.send(stepper.view, stepper.side + (inside ? "ButtonEnter" : "ButtonExit"), "");
        }
    }
    IconButton {
        id: disabled
        objectName: stepper.side + "Disabled"
        anchors.fill: parent
        icon: stepper.icon
        interactable: false
        sound: ""
    }
}
