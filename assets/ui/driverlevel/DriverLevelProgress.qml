import QtQuick
import Engine
import Kit
import "../widgets"
import "../rewards"

// The way to the next driver-level reward: the level, a bar from the last claimed reward to the next, that reward
// and the button that claims it. `autoUpdate` follows the player by itself; otherwise the host sets the data.
Panel {
    id: view
    property bool autoUpdate: false
    readonly property bool claimable: animator.state === "Claimable"
    readonly property real claimBurst: Math.sin(Math.PI * animator.phase("Claim", 0))

    width: 900
    height: 300
    opacity: animator.state === "AnimateIn" ? animator.progress : 1
    border.color: claimable ? Theme.gold : Theme.line
    border.width: claimable ? 4 : 2

    Heading {
        id: level
        x: Theme.gap
        y: Theme.gap - 6
        width: 420
        height: 60
        size: Theme.sizeSubheading
    }
    Label {
        id: next
        x: Theme.gap
        y: level.y + level.height
        width: 520
        height: 44
        size: Theme.sizeSmall
        color: Theme.textSoft
        opacity: claimReady.visible ? 0 : 1
    }
    Label {
        id: claimReady
        x: Theme.gap
        y: next.y
        width: 520
        height: 44
        size: Theme.sizeSmall
        color: Theme.gold
        visible: view.claimable
    }
    SlicedProgressBar {
        id: bar
        x: Theme.gap
        y: 150
        width: 400
        height: 34
        color: Theme.violet
        speed: 0.8
    }
    Label {
        id: lastClaimed
        x: Theme.gap
        y: bar.y + bar.height + Theme.gapSmall
        width: 400
        height: 40
        size: Theme.sizeTiny
        color: Theme.textFaint
    }
    Item {
        id: prize
        x: parent.width - width - Theme.gap
        y: Theme.gapSmall
        width: 340 * 0.46
        height: 470 * 0.46
        scale: 1 + 0.15 * view.claimBurst

        RewardCard {
            id: reward
            transformOrigin: Item.TopLeft
            scale: 0.46
            playsSound: false
        }
    }
    Button {
        id: claim
        x: prize.x - width - Theme.gap
        y: parent.height - height - Theme.gap
        width: 220
        height: 86
        textKey: "DriverLevel_Claim"
        color: Theme.gold
        sound: "event:/Celebration/Reward"
    }
    Animator {
        id: animator
        unscaledTime: true
        states: [{
                "name": "Idle",
                "length": 0
            }, {
                "name": "AnimateIn",
                "length": 0.5
            }, {
                "name": "Claimable",
                "length": 1,
                "loop": true
            }, {
                "name": "MaxLevel",
                "length": 0
            }, {
                "name": "Claim",
                "length": 0.7
            }]
        transitions: [{
                "to": "Claim",
                "trigger": "Claim"
            }, {
                "to": "MaxLevel",
                "trigger": "MaxLevel"
            }, {
                "from": "Idle",
                "to": "Claimable",
                "trigger": "Claimable"
            }, {
                "from": "AnimateIn",
                "to": "Idle"
            }, {
                "from": "Claim",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "DriverLevelProgressRepresentationViewBehavior"
        fields: ({
                "_currentLevel": level,
                "_maxLevelReached": level,
                "_lastClaimedRewardLevel": lastClaimed,
                "_nextRewardLevelToClaimVerbose": next,
                "_noMoreClaimsVerbose": next,
                "_claimReady": claimReady,
                "_progressBar": bar,
                "_claimButton": claim,
                "_rewardDisplays": [reward],
                "_animator": animator,
                "_autoUpdate": view.autoUpdate,
                "FmodProgressbarEvent": "event:/UI/UI_Count"
            })
    }
}
