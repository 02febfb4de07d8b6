import QtQuick
import Engine
import Kit
import "../rewards"
import "../widgets"

// The card of one race. As a node of a race map it shows the race's number and its state; `full`, it is the side
// bar's card with the track, both ratings, the restriction and what a win pays.
Pressable {
    id: card
    property bool full: false
    property var more: ({})

    width: full ? 560 : 230
    height: full ? 620 : 230
    pressedScale: 0.95

    Rectangle {
        id: plate
        anchors.fill: parent
        radius: card.full ? Theme.radius : width / 2
        color: Theme.panel
        border.width: card.hovered ? 6 : 4
        border.color: finishedMark.visible ? Theme.gold : openMark.visible ? Theme.teal : Theme.line
    }
    Rectangle {
        id: glimmer
        Scene.active: false
        anchors.fill: parent
        radius: plate.radius
        color: Theme.teal
        opacity: visible ? 0.12 + 0.1 * Math.sin(Game.time * 4) : 0
    }
    Heading {
        id: raceNumber
        anchors.horizontalCenter: card.full ? undefined : parent.horizontalCenter
        x: card.full ? 36 : 0
        y: card.full ? 26 : 42
        size: card.full ? Theme.sizeTitle : Theme.sizeHero * 0.62
        localised: false
    }
    Item {
        id: stateMarks
        anchors.horizontalCenter: card.full ? undefined : parent.horizontalCenter
        x: card.full ? parent.width - 100 : 0
        y: card.full ? 36 : 150
        width: 64
        height: 64

        Icon {
            id: finishedMark
            Scene.active: false
            anchors.centerIn: parent
            name: "emoji_events"
            size: 60
            color: Theme.gold
        }
        Icon {
            id: openMark
            Scene.active: false
            anchors.centerIn: parent
            name: "play_arrow"
            size: 64
            color: Theme.teal
        }
        Icon {
            id: lockMark
            Scene.active: false
            anchors.centerIn: parent
            name: "lock"
            size: 56
            color: Theme.textSoft
        }
    }
    Column {
        id: details
        visible: card.full
        x: 36
        y: 130
        width: parent.width - 72
        spacing: 6

        Label {
            id: eventName
            width: parent.width
            size: Theme.sizeSmall
            color: Theme.textSoft
            localised: false
        }
        Heading {
            id: trackName
            width: parent.width
            size: Theme.sizeSubheading
            localised: false
        }
        Label {
            id: restriction
            width: parent.width
            size: Theme.sizeSmall
            color: Theme.textSoft
            localised: false
        }
        Item {
            width: 1
            height: 18
        }
        Row {
            spacing: Theme.gap

            Label {
                id: rivalRating
                objectName: "rivalRating"
                size: Theme.sizeBody
                font.weight: Font.Bold
                localised: false
            }
            Label {
                id: yourRating
                objectName: "yourRating"
                size: Theme.sizeBody
                font.weight: Font.Bold
                localised: false
            }
        }
        Column {
            id: raceDetails
            width: parent.width
            spacing: 6

            Label {
                width: parent.width
                topPadding: 18
                textKey: "RACESELECT_WinPays"
                size: Theme.sizeSmall
                color: Theme.textFaint
            }
            Row {
                id: rewards
                spacing: -200
                height: 180

                RewardCard {
                    id: currencyReward
                    Scene.active: false
                    scale: 0.38
                    transformOrigin: Item.TopLeft
                }
                RewardCard {
                    id: blueprintReward
                    Scene.active: false
                    kind: "Blueprint"
                    scale: 0.38
                    transformOrigin: Item.TopLeft
                }
            }
        }
        Label {
            id: prologueDetails
            objectName: "prologueDetails"
            Scene.active: false
            width: parent.width
            topPadding: 18
            textKey: "RACESELECT_PrologueNoPrize"
            size: Theme.sizeSmall
            color: Theme.textSoft
        }
    }
    Behaviour {
        type: "RaceRepresentationViewBehaviour"
        fields: Object.assign({
                "_selectable": card,
                "_raceNum": raceNumber,
                "_nameText": trackName,
                "_eventNameText": eventName,
                "_restrictionText": restriction,
                "_recommendedPRText": rivalRating,
                "_yourPRText": yourRating,
                "_addPRStrings": true,
                "_glimmer": glimmer,
                "_activeWhenFinished": [finishedMark],
                "_activeWhenUnlocked": [openMark],
                "_activeWhenLocked": [lockMark],
                "_raceDetails": raceDetails,
                "_prologueRaceDetails": prologueDetails,
                "_currencyRewardObject": card.full ? currencyReward : null,
                "_blueprintRewardObject": card.full ? blueprintReward : null
            }, card.more)
    }
}
