import QtQuick
import Engine
import Kit

// A red glow along one edge of the screen while the car scrapes that wall. Code sets its alpha.
Item {
    id: vignette
    property bool mirrored: false
    readonly property alias image: glow

    width: 360
    height: parent.height

    Rectangle {
        id: glow
        anchors.fill: parent
        color: Theme.alpha(Theme.bad, 0)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: vignette.mirrored ? Theme.clear : glow.color
            }
            GradientStop {
                position: 1
                color: vignette.mirrored ? glow.color : Theme.clear
            }
        }

        Behaviour {
            type: "Image"
        }
    }
}
