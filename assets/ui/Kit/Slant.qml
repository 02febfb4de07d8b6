import QtQuick
import Engine

// A leaning plate that stays within its bounds, shaded from `color` down to `lowerColor`. Its children stand upright.
Item {
    id: slant
    property color color: Theme.panel
    property color lowerColor: color
    property color borderColor: Theme.clear
    property int borderWidth: 0
    property real radius: Math.min(Theme.radiusSmall, width / 6)
    property real lean: Theme.slant
    property bool drawn: true

    Rectangle {
        x: slant.lean * height
        width: Math.max(0, slant.width - x)
        height: slant.height
        visible: slant.drawn
        radius: slant.radius
        antialiasing: true
        border.color: slant.borderColor
        border.width: slant.borderWidth

        gradient: Gradient {
            GradientStop {
                position: 0
                color: slant.color
            }
            GradientStop {
                position: 1
                color: slant.lowerColor
            }
        }
        transform: Matrix4x4 {
            matrix: Qt.matrix4x4(1, -slant.lean, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
        }
    }
    Behaviour {
        type: "Image"
    }
}
