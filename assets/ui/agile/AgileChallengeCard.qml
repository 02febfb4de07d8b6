import QtQuick
import Engine
import Kit
import "../widgets"

// One agile challenge: its phrase, progress and coins, with claim and a new challenge, and for the skill challenge
// start. `big` is the running skill challenge's card, as wide as the others and as tall as the three, with stop and
// the seconds or pumps left.
Item {
    id: card
    property bool skill: false
    property bool big: false
    property var bigCard: null
    readonly property real slide: {
        if (big)
            return 0;
        switch (animator.state) {
        case "Hidden":
            return 1;
        case "ReplaceIn":
            return 1 - Theme.easeOut(animator.progress);
        case "OffScreen":
        case "ReplaceOut":
            return animator.progress;
        default:
            return 0;
        }
    }

    width: 640
    height: big ? 3 * 170 + 2 * 12 : 170
    opacity: 1 - slide
    transform: Translate {
        x: card.big ? 0 : -card.slide * 260
    }
    scale: animator.state === "Claim" ? 1 + 0.06 * Math.sin(Math.PI * animator.progress) : 1

    Panel {
        id: background
        anchors.fill: parent
        color: card.skill ? Theme.alpha(Theme.violet, 0.92) : Theme.alpha(Theme.panel, 0.94)
        border.width: 0
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.clear
        border.width: 3
        border.color: Theme.line
    }
    Rectangle {
        id: stroke
        x: 0
        y: Theme.radius
        width: 10
        height: parent.height - 2 * Theme.radius
        radius: 5
        color: card.skill ? Theme.magenta : Theme.teal
        Behaviour {
            type: "Image"
        }
    }
    Heading {
        id: kind
        x: 24
        y: card.big ? 20 : 10
        width: card.big ? 400 : 260
        height: card.big ? 56 : 40
        size: card.big ? Theme.sizeSubheading : Theme.sizeSmall
        color: card.skill ? Theme.gold : Theme.teal
        textKey: card.skill ? "AgileMode_SkillChallenge" : "AgileMode_EnduranceChallenges"
    }
    Label {
        id: description
        x: 24
        y: card.big ? 96 : 50
        width: parent.width - 48
        height: card.big ? 150 : 54
        size: card.big ? Theme.sizeSubheading : Theme.sizeSmall
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
        maximumLineCount: card.big ? 3 : 2
        elide: Text.ElideRight
        localised: true
    }
    Panel {
        id: rewardPlate
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: card.big ? 16 : 10
        width: card.big ? 176 : 150
        height: card.big ? 64 : 46
        color: Theme.well
        border.width: 0

        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "monetization_on"
                size: card.big ? 40 : 32
                color: Theme.gold
            }
            Label {
                id: reward
                anchors.verticalCenter: parent.verticalCenter
                size: card.big ? Theme.sizeSubheading : Theme.sizeBody
                font.weight: Font.Black
                localised: true
                text: "0"
            }
        }
    }
    SlicedProgressBar {
        id: progressBar
        x: 24
        y: card.big ? 288 : 130
        width: card.big ? parent.width - 48 : 250
        height: card.big ? 26 : 20
        color: card.skill ? Theme.magenta : Theme.teal
    }
    Label {
        id: progressText
        objectName: "AgileProgress"
        x: card.big ? 24 : 290
        y: card.big ? 244 : 12
        width: card.big ? 400 : 170
        height: 38
        horizontalAlignment: card.big ? Text.AlignLeft : Text.AlignRight
        size: card.big ? Theme.sizeBody : Theme.sizeSmall
        font.weight: Font.Bold
        color: Theme.textSoft
        localised: true
    }
    Item {
        id: incomplete
        anchors.fill: parent

        Button {
            id: refresh
            objectName: "AgileRefresh"
            visible: !card.big
            Scene.active: !card.big
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: card.skill ? 110 : 170
            height: 54
            secondary: true
            icon: "refresh"
            textKey: card.skill ? "" : "AgileMode_Refresh"
        }
        Button {
            id: start
            objectName: "AgileSkillStart"
            visible: card.skill && !card.big
            Scene.active: card.skill && !card.big
            anchors.right: refresh.left
            anchors.rightMargin: Theme.gapSmall
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: 170
            height: 54
            color: Theme.magenta
            textKey: "AgileMode_Start"
        }
    }
    Item {
        id: complete
        anchors.fill: parent
        Scene.active: false

        Heading {
            x: card.big ? 24 : 290
            y: card.big ? 344 : 112
            width: card.big ? 560 : 120
            height: card.big ? 90 : 52
            textKey: "AgileMode_Done"
            size: card.big ? Theme.sizeTitle : Theme.sizeBody
            color: Theme.gold
        }
        Button {
            id: claim
            objectName: "AgileClaim"
            visible: !card.big
            Scene.active: !card.big
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: 200
            height: 54
            color: Theme.gold
            textKey: "AgileMode_Claim"
        }
    }
    Panel {
        id: timeGauge
        objectName: "AgileSkillTime"
        Scene.active: false
        x: 24
        y: 330
        width: parent.width - 48
        height: 110
        color: Theme.well
        border.width: 0

        Label {
            x: Theme.gap
            y: 8
            height: 36
            size: Theme.sizeSmall
            color: Theme.textSoft
            textKey: "AgileMode_SecondsLeft"
        }
        Heading {
            id: secondsLeft
            objectName: "AgileSkillSecondsLeft"
            x: Theme.gap
            y: 40
            height: 64
            size: Theme.sizeTitle * 0.8
            localised: true
            text: "0"
        }
        Bar {
            id: timeBar
            x: 170
            y: 56
            width: parent.width - x - Theme.gap
            height: 26
            color: Theme.magenta
        }
        Behaviour {
            type: "SliderViewBehaviour"
            fields: ({
                    "TextValue": secondsLeft,
                    "Slider": timeBar,
                    "MinValue": 30,
                    "MaxValue": 0,
                    "MaxFill": 1,
                    "TextFormat": "{0:0}",
                    "SuccessColor": Theme.text,
                    "FailColor": Theme.text,
                    "LerpScale": 12,
                    "LerpMinStep": 0.05
                })
        }
    }
    Row {
        id: pumpGroup
        objectName: "AgileSkillPumps"
        Scene.active: false
        x: 24 + Theme.gap
        y: 330
        height: 110
        spacing: Theme.gap
        Label {
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeSubheading
            color: Theme.textSoft
            textKey: "AgileMode_PumpsLeft"
        }
        Heading {
            id: pumps
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeTitle
            text: "0"
            color: Theme.gold
        }
    }
    Button {
        id: stop
        objectName: "AgileSkillStop"
        visible: card.big
        Scene.active: card.big
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall
        width: 220
        height: 70
        secondary: true
        textKey: "AgileMode_Stop"
    }
    Item {
        id: prompt
        anchors.fill: parent
        visible: card.skill && !card.big

        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: Theme.radius + 6
            color: Theme.clear
            border.width: 6
            border.color: Theme.gold
            opacity: promptAnimator.state === "SkillChallengeCTA" ? 0.35 + 0.65 * Math.abs(Math.sin(promptAnimator.time * Math.PI * 2)) : 0
        }
        Animator {
            id: promptAnimator
            states: [{
                    "name": "Default"
                }, {
                    "name": "SkillChallengeCTA",
                    "length": 1.2,
                    "loop": true
                }]
        }
    }
    Animator {
        id: animator
        states: [{
                "name": "Hidden"
            }, {
                "name": "ReplaceIn",
                "length": 0.35
            }, {
                "name": "Shown"
            }, {
                "name": "OffScreen",
                "length": 0.25
            }, {
                "name": "Claim",
                "length": 0.5,
                "events": [{
                        "time": 0.5,
                        "method": "OnClaimAnimFinished"
                    }]
            }, {
                "name": "ReplaceOut",
                "length": 0.35,
                "events": [{
                        "time": 0.35,
                        "method": "OnRefreshAnimFinished"
                    }]
            }]
        transitions: [{
                "from": "ReplaceIn",
                "to": "Shown"
            }]
    }
    Behaviour {
        type: "AgileChallengeRepresentationViewBehaviour"
        fields: ({
                "_description": description,
                "_progressBar": progressBar,
                "_progressText": progressText,
                "_rewardAmount": reward,
                "_startButton": start,
                "_refreshButton": refresh,
                "_claimButton": claim,
                "_stopButton": stop,
                "_tints": [{
                        "image": background,
                        "incomplete": card.skill ? Theme.alpha(Theme.violet, 0.92) : Theme.alpha(Theme.panel, 0.94),
                        "complete": Theme.alpha(Theme.panelRaised, 0.96)
                    }, {
                        "image": stroke,
                        "incomplete": card.skill ? Theme.magenta : Theme.teal,
                        "complete": Theme.gold
                    }, {
                        "image": rewardPlate,
                        "incomplete": Theme.well,
                        "complete": Theme.alpha(Theme.gold, 0.35)
                    }],
                "_animator": animator,
                "_incompleteObjects": [incomplete],
                "_completeObjects": [complete],
                "_skillTimeGauge": card.big ? timeGauge : null,
                "_skillPumpGroup": card.big ? pumpGroup : null,
                "_skillPumpCounter": card.big ? pumps : null,
                "BigSkillView": card.bigCard,
                "IsBigSkill": card.big,
                "_isSkillCard": card.skill && !card.big,
                "_promptAnimator": promptAnimator
            })
    }
}
