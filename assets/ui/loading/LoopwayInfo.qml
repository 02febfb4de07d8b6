import QtQuick
import Engine
import Kit
import "../cards"

// The track-set race being loaded: its card, and a word to get the track ready.
Item {
    id: info
    anchors.fill: parent

    Panel {
        id: ready
        x: Theme.margin
        y: 440
        width: 640
        height: 70
        border.color: Theme.gold

        Label {
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height
            size: Theme.sizeSmall
            font.weight: Font.Bold
            textKey: "LOOPWAY_ReadyToBuild"
        }
    }
    RaceCard {
        id: card
        x: Theme.margin
        y: 530
        full: true
        interactable: false
        scale: 0.8
        transformOrigin: Item.TopLeft
    }
    Behaviour {
        type: "LoopwayInfoPartBehaviour"
        fields: ({
                "_raceRepresentationViewBehaviour": card,
                "_readyToBuildText": ready
            })
    }
}
