import QtQuick
import Engine

// A progress bar. Code drives it as an `Image` by `fill`, or as a `Slider` by `value`.
Item {
    id: bar
    property real from: 0
    property real to: 1
    property real value: 0
    property real fill: to === from ? 0 : (value - from) / (to - from)
    property color color: Theme.teal
    property color trackColor: Theme.well
    property bool interactable: false

    implicitWidth: 400
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
        border.color: Theme.alpha(Theme.line, bar.trackColor.a)
        border.width: 2
    }
    Rectangle {
        width: Math.max(height, bar.width * Math.min(bar.fill, 1))
        height: bar.height
        visible: bar.fill > 0
        radius: height / 2

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(bar.color, 1.3)
            }
            GradientStop {
                position: 1
                color: Qt.darker(bar.color, 1.15)
            }
        }
    }
    Behaviour {
        type: "Image"
    }
    Behaviour {
        type: "Slider"
    }
}
