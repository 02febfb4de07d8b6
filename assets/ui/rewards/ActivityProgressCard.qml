import QtQuick
import Engine
import Kit
import "../widgets"

// A showdown activity among the rewards of a race: its name, how far it has come, and the disc of the player's team.
// Track activities wear their own colours, and a completed one turns gold.
Item {
    id: card

    width: 560
    height: 150

    // What appears when the card is revealed.
    RevealedContent {
        id: content

        ProgressPlate {
            id: city

            accent: Theme.violet
        }
        ProgressPlate {
            id: track

            Scene.active: false
            accent: Theme.magenta
        }
        ProgressPlate {
            id: complete

            Scene.active: false
            accent: Theme.gold
        }
        Heading {
            id: name

            x: 30
            y: 16
            width: parent.width - 170
            size: Theme.sizeBody
        }
        Label {
            id: description

            x: 30
            y: 62
            width: parent.width - 170
            height: 36
            size: Theme.sizeTiny
            color: Theme.textSoft
        }
        Item {
            id: barHolder

            x: 30
            y: 99
            width: 300
            height: 36

            SlicedProgressBar {
                id: progressBar

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 18
                color: complete.visible ? Theme.gold : track.visible ? Theme.magenta : Theme.violet
            }
        }
        Heading {
            id: progressText

            x: 350
            y: 96
            width: 90
            size: Theme.sizeSmall
        }
        Rectangle {
            id: disc

            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 104
            radius: width / 2
            color: Theme.violet
            border.width: 4
            border.color: Theme.text

            Behaviour {
                type: "Image"
            }
            Picture {
                id: mascot

                anchors.centerIn: parent
                width: parent.width * 0.86
                height: width
            }
            Behaviour {
                type: "ShowdownTeamRepresentationViewBehaviour"
                fields: ({
                        "_mascotFrontView": mascot,
                        "_baseColoredAssets": [disc]
                    })
            }
        }
    }
    Behaviour {
        type: "ShowdownActivityRepresentationViewBehaviour"
        fields: ({
                "_name": name,
                "_description": description,
                "_progressString": progressText,
                "_progressBar": progressBar,
                "_forceShowProgressBar": true,
                "_background": city,
                "_backGroundTrack": track,
                "_completeBackground": complete
            })
    }
}
