import QtQuick
import Engine
import Kit

// A place in a column of missions: a mission's card, or the countdown to the next deal when the place is empty.
Item {
    width: parent ? parent.width : 868
    height: parent && parent.slotHeight !== undefined ? parent.slotHeight : 228

    MissionCard {
        id: card

        width: parent.width
        height: parent.height
    }
    Item {
        id: countdown

        Scene.active: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.alpha(Theme.well, 0.7)
            border.width: 3
            border.color: Theme.alpha(Theme.line, 0.6)
        }
        Column {
            anchors.centerIn: parent
            spacing: 6

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                height: 44
                centered: true
                size: Theme.sizeSmall
                color: Theme.textSoft
                textKey: "MISSION_NewMissionsIn"
            }
            Heading {
                id: timer

                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                centered: true
                size: Theme.sizeHeading
                color: Theme.teal
            }
        }
        Behaviour {
            type: "MissionTimerViewBehaviour"
            fields: ({
                    "_timer": timer
                })
        }
    }
}
