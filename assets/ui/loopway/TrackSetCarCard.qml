import QtQuick
import Engine
import Kit

// A car of the player's on the campaign screen, with its progress in the running challenge.
Panel {
    id: card
    width: 380
    height: 150

    Picture {
        id: thumbnail
        x: 14
        y: 14
        width: 170
        height: parent.height - 28
    }
    Label {
        id: name
        x: 196
        y: 14
        width: parent.width - x - 14
        height: 44
        size: Theme.sizeSmall
    }
    // The first event counts whichever car drives: its card stands for any of them.
    Item {
        anchors.fill: thumbnail
        visible: name.text.length === 0

        Picture {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: parent.height * 0.6
            sprite: "ui/art/loopway/goal_car"
            color: Theme.teal
        }
    }
    Label {
        x: name.x
        y: name.y
        width: name.width
        height: name.height
        visible: name.text.length === 0
        textKey: "LOOPWAY_AnyCar"
        size: Theme.sizeSmall
    }
    Item {
        id: overlay
        x: 196
        y: 64
        width: parent.width - x - 14
        height: 72

        Label {
            id: count
            width: parent.width
            height: 34
            size: Theme.sizeSmall
            color: Theme.gold
        }
        Item {
            id: general
            y: 44
            width: parent.width
            height: 18

            Bar {
                id: generalBar
                anchors.fill: parent
                color: Theme.teal
            }
        }
        Item {
            id: energy
            y: 44
            width: parent.width
            height: 18

            Bar {
                id: energyBar
                anchors.fill: parent
                color: Theme.good
            }
        }
        Item {
            id: launched
            y: 36
            width: parent.width
            height: 34

            Label {
                anchors.fill: parent
                textKey: "LOOPWAY_Launched"
                size: Theme.sizeSmall
                color: Theme.good
            }
        }
    }
    Behaviour {
        type: "CarRepresentationViewBehaviour"
        fields: ({
                "_thumbnailImage": thumbnail,
                "_shortNameText": name,
                "LapCount": count,
                "LoopwayCommonOverlay": overlay,
                "LaunchedContainer": launched,
                "GeneralProgressBarContainer": general,
                "GeneralProgressBar": generalBar,
                "EnergyProgressBarContainer": energy,
                "EnergyProgressBar": energyBar
            })
    }
}
