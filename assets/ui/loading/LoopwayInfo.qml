import QtQuick
import Engine
import Kit
import "../cards"

// The track-set race being loaded: its card, and a word to get the track ready.
Item {
    id: info
    objectName: "LoopwayInfo"
    anchors.fill: parent

    RaceCard {
        id: card
        x: Theme.margin
        y: 470
        interactable: false
    }
    Panel {
        id: ready
        x: card.x + card.width + Theme.gap
        y: card.y + (card.height - height) / 2
        width: 520
        height: 120
        border.color: Theme.gold

        Label {
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height
            size: Theme.sizeBody
            font.weight: Font.Bold
            textKey: "LOOPWAY_ReadyToBuild"
        }
    }
    Behaviour {
        type: "LoopwayInfoPartBehaviour"
        fields: ({
                "_raceRepresentationViewBehaviour": card,
                "_readyToBuildText": ready
            })
    }
}
