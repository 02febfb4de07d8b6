import QtQuick
import Engine

// A large pressable tile, lit from the top in its accent colour.
Pressable {
    id: card
    property color color: Theme.teal
    property bool highlighted: checked
    readonly property color accent: interactable ? color : Theme.disabled

    implicitWidth: 400
    implicitHeight: 560
    pressedScale: 0.98

    Rectangle {
        y: 10
        width: card.width
        height: card.height
        radius: Theme.radius
        color: Theme.alpha(Theme.night, 0.6)
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.width: card.highlighted ? 7 : 3
        border.color: card.highlighted || card.hovered ? card.accent : Qt.tint(Theme.line, Theme.alpha(card.accent, 0.35))

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.tint(Theme.panelRaised, Theme.alpha(card.accent, card.hovered ? 0.5 : 0.36))
            }
            GradientStop {
                position: 0.6
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.ground
            }
        }
    }
    Behaviour {
        type: "Image"
    }
}
