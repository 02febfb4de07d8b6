import QtQuick
import Engine
import Kit

Item {
    id: region

    property vector4d safeRect: Qt.vector4d(0, 0, 1, 1)

    anchors.fill: parent

    Item {
        id: outline

        property color color

        Rectangle {
            anchors.fill: parent
            color: Theme.clear
            border.color: outline.color
            border.width: 2
        }
        Behaviour {
            type: "Image"
        }
    }
    Behaviour {
        type: "ScreenshotSafeRegion"
        fields: ({
                "outline": outline,
                "SafeRect": region.safeRect
            })
    }
}
