import QtQuick
import Engine
import Kit
import "../widgets"

// A showdown activity: what to do, how far the player is, what it pays, and the button that goes to it or claims it.
Item {
    id: card
    property color accent: Theme.teal
    readonly property real claiming: animator.phase("Claim")
    // A card with the line to itself sets its progress and rewards beside its texts rather than below them.
    readonly property bool wide: width >= 760
    readonly property real sideWidth: 540
    readonly property real progressWidth: 84

    width: 430
    height: 156
    scale: 1 - 0.06 * Math.sin(Math.PI * claiming)

    ActivityPlates {
        id: plates

        accent: card.accent
        radius: Theme.radiusSmall
        edge: 2
        tint: 0.2
        complete.border.width: 4
        complete.border.color: Theme.gold
    }
    Icon {
        x: 14
        y: name.y + 4
        name: plates.track.visible ? "nfc" : "location_city"
        size: 30
        color: plates.track.visible ? Theme.magenta : card.accent
    }
    Heading {
        id: name

        x: 52
        y: card.wide ? 22 : 6
        width: card.wide ? card.width - card.sideWidth - 90 : card.width - 64
        size: Theme.sizeSmall
        color: plates.complete.visible ? Theme.gold : Theme.text
    }
    Label {
        id: description

        x: 16
        y: name.y + 36
        width: card.wide ? card.width - card.sideWidth - 54 : card.width - 32
        height: card.wide ? card.height - y - 20 : 30
        size: Theme.sizeTiny
        color: Theme.textSoft
        verticalAlignment: Text.AlignTop
    }
    ActivityBar {
        id: barHolder

        x: card.wide ? card.width - card.sideWidth - 16 : 16
        y: card.wide ? 26 : 74
        width: (card.wide ? card.sideWidth : card.width - 32) - card.progressWidth - 8
        height: 24
        barHeight: 16
        color: plates.barColor
    }
    // A finished activity hides its bar and reads goal of goal in the bar's place.
    Label {
        id: progress

        x: barHolder.visible ? barHolder.x + barHolder.width + 8 : barHolder.x
        anchors.verticalCenter: barHolder.verticalCenter
        width: barHolder.visible ? card.progressWidth : barHolder.width
        height: 28
        size: Theme.sizeTiny
        color: plates.complete.visible ? Theme.gold : Theme.text
        horizontalAlignment: barHolder.visible ? Text.AlignRight : Text.AlignLeft
    }
    Item {
        x: card.wide ? barHolder.x : 12
        y: card.height - height - 8
        width: go.x - x - 8
        height: 44

        Row {
            id: currencies

            spacing: 12

            ShowdownRewardChip {
                id: coins
            }
            ShowdownRewardChip {
                id: points

                kind: "ShowdownCurrency"
            }
        }
        Row {
            id: blueprints

            Scene.active: false

            ShowdownRewardChip {
                id: prize

                kind: "Blueprint"
            }
        }
    }
    Button {
        id: go

        x: parent.width - width - 10
        y: parent.height - height - 8
        width: card.wide ? 200 : 118
        height: card.wide ? 60 : 48
        secondary: true
        textKey: "SHOWDOWN_Go"
    }
    Button {
        id: claim

        Scene.active: false
        x: parent.width - width - 10
        y: parent.height - height - 8
        width: card.wide ? 200 : 118
        height: card.wide ? 60 : 48
        color: Theme.gold
        textKey: "SHOWDOWN_Claim"
    }
    Item {
        id: claimed

        Scene.active: false
        x: parent.width - width - 10
        y: parent.height - height - 8
        width: 150
        height: 48

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check_circle"
                size: 36
                color: Theme.good
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeTiny
                color: Theme.good
                textKey: "SHOWDOWN_Claimed"
            }
        }
    }
    Animator {
        id: animator

        states: [{
                "name": "Idle"
            }, {
                "name": "Claim",
                "length": 0.5
            }]
        transitions: [{
                "trigger": "Claim",
                "to": "Claim"
            }, {
                "from": "Claim",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "ShowdownActivityRepresentationViewBehaviour"
        fields: ({
                "_name": name,
                "_description": description,
                "_progressString": progress,
                "_progressBar": barHolder.bar,
                "_currencyReward": coins,
                "_showdownReward": points,
                "_blueprintReward": prize,
                "_currencyContainer": currencies,
                "_blueprintContainer": blueprints,
                "_background": plates.city,
                "_backGroundTrack": plates.track,
                "_completeBackground": plates.complete,
                "_claimButton": claim,
                "_goButton": go,
                "_completeContainer": claimed,
                "_activityAnimator": animator
            })
    }
}
