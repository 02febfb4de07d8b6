import QtQuick
import Engine
import Kit
import "../widgets"
import "../rewards"

// A mission among the rewards of a race: its name, how far it has come, and a tick once it is done. Track missions
// wear their own colours.
Item {
    id: card

    width: 560
    height: 150

    // What appears when the card is revealed.
    RevealedContent {
        id: content

        ProgressPlate {
            id: open

            accent: Theme.teal
        }
        ProgressPlate {
            id: complete

            Scene.active: false
            accent: Theme.gold
        }
        ProgressPlate {
            id: trackOpen

            Scene.active: false
            accent: Theme.magenta
        }
        ProgressPlate {
            id: trackComplete

            Scene.active: false
            accent: Theme.gold
        }
        Heading {
            id: name

            x: 30
            y: 16
            width: parent.width - 140
            size: Theme.sizeBody
        }
        Label {
            id: description

            x: 30
            y: 62
            width: parent.width - 140
            height: 36
            size: Theme.sizeTiny
            color: Theme.textSoft
        }
        SlicedProgressBar {
            id: progressBar

            x: 30
            y: 108
            width: 300
            height: 18
            color: complete.visible || trackComplete.visible ? Theme.gold : Theme.teal
        }
        Heading {
            id: progressText

            x: 350
            y: 96
            width: 90
            size: Theme.sizeSmall
        }
        Rectangle {
            id: tick

            Scene.active: false
            x: parent.width - width - 26
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
            radius: 42
            color: Theme.good

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 60
                color: Theme.textOnBright
            }
        }
    }
    Behaviour {
        type: "MissionGRSRepresentationViewBehaviour"
        fields: ({
                "_name": name,
                "_description": description,
                "_progressString": progressText,
                "_progressBar": progressBar,
                "_background": open,
                "_completeBackground": complete,
                "_trackBackground": trackOpen,
                "_trackCompleteBackground": trackComplete,
                "_tick": tick
            })
    }
}
