import QtQuick
import Engine
import Kit

// Shows which half of the screen steers which way.
Item {
    id: hint
    property string icon
    readonly property alias image: arrow

    width: 120
    height: 120

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.alpha(Theme.night, 0.45)
        border.color: Theme.alpha(Theme.text, 0.35)
        border.width: 3
    }
    Icon {
        id: arrow
        anchors.centerIn: parent
        name: hint.icon
        size: 96
        color: Theme.alpha(Theme.text, 0.8)
    }
}
