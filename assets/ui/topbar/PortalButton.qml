import QtQuick
import Engine
import Kit

// The state of the link to the portal.
BarButton {
    accent: Theme.blue

    Picture {
        id: gate
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        width: 56
        height: 56
        sprite: "ui/art/icons/portal"
        color: Theme.textSoft
    }
}
