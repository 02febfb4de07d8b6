import QtQuick
import Engine
import Kit

// How long an announced event has left; `timer` is the text that its timer counts down.
Row {
    property alias timer: timer

    spacing: 14

    Label {
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.sizeSmall
        color: Theme.textSoft
        textKey: "ANNOUNCEMENT_EndsIn"
    }
    Heading {
        id: timer

        anchors.verticalCenter: parent.verticalCenter
        size: Theme.sizeSubheading
        color: Theme.gold

        Behaviour {
            type: "AnnouncementsTimer"
            fields: ({
                    "_text": timer
                })
        }
    }
}
