import QtQuick
import Engine
import Kit

// The showdown across the top of its own screens: its name and countdown, the player's points tracker while they are
// in a team, and the claim of the result once it is over. The tracker takes the width that the name leaves.
Item {
    id: panel
    readonly property real claiming: animator.phase("Claim")

    width: 1776
    height: 230

    Item {
        id: container

        anchors.fill: parent
        scale: 1 + 0.03 * Math.sin(Math.PI * panel.claiming)

        Pressable {
            id: open

            objectName: "showdownButton"
            width: 620
            height: parent.height
            sound: ""
        }
        Chip {
            x: 8
            y: 16
            textKey: "SHOWDOWN_Tag"
            size: Theme.sizeTiny
        }
        Heading {
            id: title

            x: 4
            y: 62
            width: 620
            size: Theme.sizeHeading
            localised: true
        }
        Row {
            id: countdown

            x: 8
            y: 150
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "schedule"
                size: 34
                color: Theme.teal
            }
            Label {
                id: timer

                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeBody
                color: Theme.teal
                font.weight: Font.Bold
            }
            Behaviour {
                type: "ShowdownTimerViewBehaviour"
                fields: ({
                        "_timer": timer
                    })
            }
        }
        ShowdownPointsTracker {
            id: tracker

            x: parent.width - width
            y: 5
            width: parent.width - 656
        }
        Item {
            id: claimable

            x: parent.width - width
            width: parent.width - 656
            height: parent.height

            Panel {
                anchors.fill: parent
                border.color: Theme.gold
                border.width: 3
            }
            Label {
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 560
                height: 80
                size: Theme.sizeSubheading
                color: Theme.gold
                font.weight: Font.Bold
                textKey: "SHOWDOWN_Card_Over"
            }
            Button {
                id: claim

                objectName: "claimButton"
                x: parent.width - width - 40
                anchors.verticalCenter: parent.verticalCenter
                width: 380
                color: Theme.gold
                icon: "emoji_events"
                textKey: "SHOWDOWN_Card_Claim"
            }
        }
    }
    ShowdownClaimAnimator {
        id: animator
    }
    Behaviour {
        type: "ShowdownRepresentationViewBehaviour"
        fields: ({
                "_name": title,
                "_timerText": timer,
                "_timer": countdown,
                "_showdownProgressTracker": tracker,
                "_showdownActiveNoTeamSelectedContent": [countdown],
                "_showdownActiveTeamSelectedContent": [countdown, tracker],
                "_showdownClaimableContent": [claimable],
                "_animator": animator,
                "_showdownContainer": container,
                "_showdownButton": open,
                "_showdownClaimButton": claim
            })
    }
}
