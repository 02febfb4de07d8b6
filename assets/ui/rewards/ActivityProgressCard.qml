import QtQuick
import Engine
import Kit
import "../showdowns"

// A showdown activity among the rewards of a race: its name, how far it has come, and the disc of the player's team.
// Track activities wear their own colours, and a completed one turns gold.
Item {
    id: card

    width: 560
    height: 150

    // What appears when the card is revealed.
    RevealedContent {
        id: content

        ActivityPlates {
            id: plates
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
        ActivityBar {
            id: barHolder

            x: 30
            y: 99
            width: 300
            height: 36
            barHeight: 18
            color: plates.barColor
        }
        Heading {
            id: progressText

            x: 350
            y: 96
            width: 90
            size: Theme.sizeSmall
        }
        TeamDisc {
            id: disc

            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter

            Behaviour {
                type: "ShowdownTeamRepresentationViewBehaviour"
                fields: ({
                        "_mascotFrontView": disc.mascot,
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
                "_progressBar": barHolder.bar,
                "_forceShowProgressBar": true,
                "_background": plates.city,
                "_backGroundTrack": plates.track,
                "_completeBackground": plates.complete
            })
    }
}
