import QtQuick
import Engine
import Kit
import "../widgets"
import "../rewards"

// The player's showdown points along the bar of progress rewards, a mark at each reward's threshold, and the claim of
// the rewards passed. The button with the "i" explains it.
Item {
    id: tracker
    readonly property real claiming: animator.phase("Claim")

    width: 1120
    height: 220

    Panel {
        anchors.fill: parent
        color: Theme.alpha(Theme.panel, 0.94)
        border.color: Theme.alpha(Theme.violet, 0.7)
        border.width: 3
    }
    TeamDisc {
        id: teamView

        x: 22
        y: 22
        width: 120
        height: 120
        mascotSize: 104

        Behaviour {
            type: "ShowdownTeamRepresentationViewBehaviour"
            fields: ({
                    "_mascotFrontView": teamView.mascot,
                    "_baseColoredAssets": [teamView]
                })
        }
    }
    Column {
        x: 22
        y: 146
        width: 120

        Heading {
            id: currentPoints

            width: parent.width
            size: Theme.sizeSubheading
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
        }
    }
    ShowdownRewardChip {
        id: pog

        x: 176
        y: 30
        kind: "ShowdownCurrency"
        showsAmount: false
    }
    Label {
        x: 232
        y: 28
        width: 340
        height: 50
        size: Theme.sizeSmall
        color: Theme.textSoft
        textKey: "SHOWDOWN_YourPoints"
    }
    Label {
        id: nextTarget

        x: 232
        y: 78
        width: 400
        height: 40
        size: Theme.sizeTiny
        color: Theme.text
    }
    // Its marks stand at their thresholds' shares of its length, so it takes all the room that the claim leaves.
    Item {
        id: track

        x: 172
        y: 156
        width: tracker.width - x - 410
        height: 22

        SlicedProgressBar {
            id: bar

            anchors.fill: parent
            color: Theme.violet
        }
        ShowdownProgressDot {
            id: dot
        }
    }
    Heading {
        id: finalTarget

        anchors.right: track.right
        anchors.rightMargin: -16
        anchors.bottom: track.top
        anchors.bottomMargin: 4
        width: 100
        size: Theme.sizeSmall
        horizontalAlignment: Text.AlignRight
        color: Theme.gold
    }
    Item {
        x: parent.width - 380
        y: 18
        width: 134
        height: 184

        RewardCard {
            id: claimReward

            playsSound: false
            transformOrigin: Item.TopLeft
            scale: parent.height / height
        }
    }
    Button {
        id: claim

        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: 88
        color: Theme.gold
        scale: 1 - 0.1 * Math.sin(Math.PI * tracker.claiming)
        textKey: "SHOWDOWN_Claim"
    }
    Label {
        id: completeText

        Scene.active: false
        x: parent.width - 240
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 100
        centered: true
        size: Theme.sizeSmall
        color: Theme.gold
        textKey: "SHOWDOWN_TrackerComplete"
    }
    IconButton {
        id: info

        x: 590
        y: 22
        width: 64
        icon: "info"
    }
    Panel {
        id: popUp

        Scene.active: false
        x: 320
        y: parent.height + 12
        width: 620
        height: 150
        blocks: true
        border.color: Theme.violet
        opacity: animator.state === "Show" ? Math.min(1, animator.progress * 4) : 1

        Label {
            anchors.fill: parent
            anchors.margins: 20
            size: Theme.sizeSmall
            color: Theme.textSoft
            textKey: "SHOWDOWN_TrackerInfo"
        }
    }
    Animator {
        id: animator

        states: [{
                "name": "Idle"
            }, {
                "name": "Show",
                "length": 0.2,
                "events": [{
                        "time": 0,
                        "method": "ShowPopUp"
                    }]
            }, {
                "name": "Hide",
                "length": 0.01,
                "events": [{
                        "time": 0,
                        "method": "HidePopUp"
                    }]
            }, {
                "name": "Claim",
                "length": 0.777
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
        type: "ShowdownProgressTrackerRepresentationViewBehaviour"
        fields: ({
                "_teamViewBehaviour": teamView,
                "_currentPoints": currentPoints,
                "_nextTargetPoints": nextTarget,
                "_finalTargetPoints": finalTarget,
                "_progressBars": [bar],
                "_progressDotLocations": [dot],
                "_progressDotTemplate": dotCopy,
                "_claimButton": claim,
                "_claimReward": claimReward,
                "_completeText": completeText,
                "_showdownRewardPog": pog,
                "_popUp": popUp,
                "_popUpButton": info,
                "_animator": animator
            })
    }
    Component {
        id: dotCopy

        ShowdownProgressDot {
            objectName: "dot"
        }
    }
}
