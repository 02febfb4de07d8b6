import QtQuick
import Kit

// The plate of a mission or an activity among the rewards, tinted by its accent from the left.
Rectangle {
    property color accent
    // How strongly the accent tints the plate's left end.
    property real tint: 0.3

    anchors.fill: parent
    radius: Theme.radius
    border.width: 3
    border.color: Qt.tint(Theme.line, Theme.alpha(accent, 0.5))

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: Qt.tint(Theme.panelRaised, Theme.alpha(accent, tint))
        }
        GradientStop {
            position: 0.8
            color: Theme.panel
        }
    }
}
