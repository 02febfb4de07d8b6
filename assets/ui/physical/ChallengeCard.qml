import QtQuick
import Engine
import Kit
import "../rewards"

// One challenge of a track-set race: its number, what it asks, what it pays the first time and whether it is met.
Item {
    id: card
    property int number: 1
    property color accent: Theme.teal

    width: 500
    height: 560

    Slant {
        Scene.sealed: true
        anchors.fill: parent
        lean: Theme.slant * 284 / card.height
        color: Theme.alpha(Theme.panel, 0.94)
        borderColor: done.visible ? Theme.good : card.accent
        borderWidth: 4
    }
    Heading {
        x: 56
        y: 36
        text: card.number
        size: Theme.sizeHero * 0.7
        color: card.accent
        localised: false
    }
    Icon {
        id: done
        objectName: "challengeDone"
        Scene.active: false
        anchors.right: parent.right
        anchors.rightMargin: 70
        y: 48
        name: "check_circle"
        size: 84
        color: Theme.good
    }
    Icon {
        id: open
        Scene.active: false
        anchors.right: parent.right
        anchors.rightMargin: 70
        y: 48
        name: "flag"
        size: 84
        color: Theme.textFaint
    }
    Label {
        id: description
        objectName: "challengeText"
        x: 56
        y: 170
        width: card.width - 112
        size: Theme.sizeBody
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        localised: false
    }
    Label {
        x: 56
        y: 316
        textKey: "PHYSICAL_Challenge_Pays"
        size: Theme.sizeSmall
        color: Theme.textFaint
    }
    Item {
        x: 56
        y: 356
        width: 150
        height: 170

        RewardCard {
            id: currencyReward
            Scene.active: false
            scale: 0.36
            transformOrigin: Item.TopLeft
        }
        RewardCard {
            id: blueprintReward
            Scene.active: false
            kind: "Blueprint"
            scale: 0.36
            transformOrigin: Item.TopLeft
        }
    }
    Behaviour {
        type: "ChallengeRepresentationViewBehaviour"
        fields: ({
                "_descriptionText": description,
                "_currencyReward": currencyReward,
                "_blueprintReward": blueprintReward,
                "_activeWhenIncomplete": [open],
                "_activeWhenComplete": [done]
            })
    }
}
