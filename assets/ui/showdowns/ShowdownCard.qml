import QtQuick
import Engine
import Kit
import "../widgets"

// The home screen's way into the showdown: its name and countdown, both teams with their scores around the button
// that opens it, and below what the player can do now: pick a side, see their team, or claim the result.
Item {
    id: card
    readonly property real claiming: animator.phase("Claim")
    // How much it grows at the height of a claim.
    readonly property real swell: 0.06

    width: 640
    height: 318

    // One side of the showdown: the team's mascot on a disc in its colour, its name and its score.
    component TeamSide: Item {
        id: side
        property bool mirrored: false

        width: 170
        height: 178

        TeamDisc {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            mascotSize: 92
            mirrored: side.mirrored
        }
        Heading {
            id: name

            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            width: side.width
            size: Theme.sizeSmall
            centered: true
        }
        Label {
            id: points

            anchors.horizontalCenter: parent.horizontalCenter
            y: 146
            width: side.width
            size: Theme.sizeTiny
            color: Theme.textSoft
            centered: true
        }
        Behaviour {
            type: "ShowdownTeamRepresentationViewBehaviour"
            fields: ({
                    "_teamText": name,
                    "_points": points,
                    "_mascotFrontView": disc.mascot,
                    "_baseColoredAssets": [disc]
                })
        }
    }

    Item {
        id: container

        anchors.fill: parent
        scale: 1 + card.swell * Math.sin(Math.PI * card.claiming)

        Slant {
            Scene.sealed: true
            y: 10
            width: parent.width
            height: parent.height
            color: Theme.alpha(Theme.night, 0.55)
        }
        Slant {
            Scene.sealed: true
            anchors.fill: parent
            color: Theme.alpha(Theme.panel, 0.94)
            lowerColor: Theme.alpha(Theme.ground, 0.94)
            borderColor: Qt.lighter(Theme.magenta, 1 + 0.4 * card.claiming)
            borderWidth: 3
        }
        Chip {
            x: 64
            y: 16
            textKey: "SHOWDOWN_Tag"
            size: Theme.sizeTiny
        }
        Row {
            id: countdown

            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 20
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "schedule"
                size: 30
                color: Theme.teal
            }
            Label {
                id: timer

                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSmall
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
        Heading {
            id: title

            x: 60
            y: 62
            width: parent.width - 110
            size: Theme.sizeSubheading
            localised: true
        }
        TeamSide {
            id: leftTeam

            x: 40
            y: 118
        }
        TeamSide {
            id: rightTeam

            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 118
            mirrored: true
        }
        Pressable {
            id: open

            objectName: "showdownButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: 144
            height: 144

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.night
                border.width: open.hovered ? 6 : 4
                border.color: open.hovered ? Theme.gold : Theme.text
            }
            Picture {
                id: buttonPicture

                anchors.centerIn: parent
                width: 126
                height: 126
                sprite: "ui/art/showdown/versus"
            }
        }
        Label {
            id: pickSide

            anchors.horizontalCenter: parent.horizontalCenter
            y: 262
            width: 420
            size: Theme.sizeSmall
            color: Theme.gold
            centered: true
            textKey: "SHOWDOWN_Card_PickSide"
        }
        Row {
            id: yourTeam

            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            spacing: 10

            Label {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSmall
                color: Theme.textSoft
                textKey: "SHOWDOWN_Card_YourTeam"
            }
            Item {
                id: chosenTeam

                anchors.verticalCenter: parent.verticalCenter
                width: chosenName.implicitWidth
                height: 40

                Heading {
                    id: chosenName

                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.sizeSmall
                    color: Theme.gold
                }
                Behaviour {
                    type: "ShowdownTeamRepresentationViewBehaviour"
                    fields: ({
                            "_teamText": chosenName
                        })
                }
            }
        }
        Item {
            id: claimable

            anchors.fill: parent

            Label {
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 22
                size: Theme.sizeSmall
                color: Theme.gold
                font.weight: Font.Bold
                textKey: "SHOWDOWN_Card_Over"
            }
            Button {
                id: claim

                objectName: "claimButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 254
                width: 300
                height: 56
                color: Theme.gold
                icon: "emoji_events"
                textKey: "SHOWDOWN_Card_Claim"
            }
        }
        NotificationPip {
            id: pip

            x: parent.width - width / 2 - 14
            y: -width / 2 + 6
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
                "_chosenTeam": chosenTeam,
                "_leftTeam": leftTeam,
                "_rightTeam": rightTeam,
                "_versusImage": "ui/art/showdown/versus",
                "_showdownButtonImage": buttonPicture,
                "_showdownActiveNoTeamSelectedContent": [pickSide, countdown],
                "_showdownActiveTeamSelectedContent": [yourTeam, countdown],
                "_showdownClaimableContent": [claimable],
                "_animator": animator,
                "_showdownContainer": container,
                "_showdownButton": open,
                "_showdownClaimButton": claim,
                "_notificationPip": pip
            })
    }
}
