import QtQuick
import Engine
import Kit

// A modal that holds one announcement page over a dimmed home screen.
Screen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        id: page

        anchors.centerIn: parent
        width: 1640
        height: 900
        scale: 0.92 + 0.08 * Theme.pop(screen.shown)
    }
    Behaviour {
        type: "AnnouncementScreenViewBehaviour"
        fields: ({
                "Parent": page
            })
    }
}
