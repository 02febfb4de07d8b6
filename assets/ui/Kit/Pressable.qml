import QtQuick
import Engine

// A button without a look of its own; as a `toggle`, it flips `checked`.
Item {
    id: control
    property bool interactable: true
    property bool toggle: false
    property bool checked: false
    property real pressedScale: 0.96
    property alias hitShape: area.containmentMask
    // The event that a press plays; empty for silence.
    property string sound: toggle ? "event:/Meta Layer/Generic/UI_ClickRg" : "event:/UI/UI_Generic_Select"
    // A disabled item still hears the pointer pass over it, but it takes no press, so it does not light up.
    readonly property bool down: area.pressed && area.containsMouse && interactable && enabled
    readonly property bool hovered: area.containsMouse && interactable && enabled
    // Held down, whether or not the pointer is still over it, for controls that repeat while held.
    readonly property bool held: area.pressed && interactable
    readonly property bool inside: area.containsMouse

    signal clicked

    transform: Scale {
        origin.x: control.width / 2
        origin.y: control.height / 2
        xScale: control.down ? control.pressedScale : 1
        yScale: xScale
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (control.interactable)
                control.clicked();
        }
    }
    Behaviour {
        type: control.toggle ? "Toggle" : "Button"
    }
    Behaviour {
        type: control.toggle ? "AudioManagerToggleAudioBehaviour" : "AudioManagerButtonAudioBehaviour"
        when: control.sound !== ""
        fields: control.toggle ? ({
                "OnSelectedEvent": control.sound
            }) : ({
                "OnClickEvent": control.sound
            })
    }
}
