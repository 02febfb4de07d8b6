import QtQuick
import Engine
import Kit

// The guided build over the 3D track: the track's name, the step with previous and next, the start button before
// the first step, and the way on to the race once the track is built.
Screen {
    id: screen
    hideSeconds: 0.3

    Panel {
        id: namePanel
        objectName: "BuildNamePanel"
        x: Theme.margin - 200 * (1 - screen.shown)
        y: Theme.topBarHeight + Theme.gapSmall
        width: 560
        height: 136

        Label {
            x: Theme.gap
            y: 18
            textKey: "RAILLEX_BIN_Building"
            size: Theme.sizeSmall
            color: Theme.textSoft
        }
        Heading {
            id: configName
            objectName: "BuildName"
            x: Theme.gap
            y: 52
            width: parent.width - 2 * Theme.gap
            localised: true
            size: Theme.sizeHeading
        }
    }
    Panel {
        id: stepsPanel
        objectName: "BuildStepsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gap + 200 * (1 - screen.shown)
        width: 980
        height: 170

        IconButton {
            id: previousOff
            objectName: "PreviousDisabled"
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            icon: "chevron_left"
            interactable: false
        }
        Item {
            id: previousOn
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120

            IconButton {
                id: previous
                objectName: "PreviousButton"
                anchors.fill: parent
                icon: "chevron_left"
                color: Theme.magenta
                sound: ""
            }
        }
        Column {
            id: stepText
            anchors.centerIn: parent
            width: 560
            spacing: 2

            Heading {
                id: stepCount
                objectName: "BuildStepCount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: Theme.sizeHeading
                color: Theme.gold
            }
            Label {
                width: parent.width
                centered: true
                textKey: "RAILLEX_BIN_StepHint"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
        }
        IconButton {
            id: nextOff
            objectName: "NextDisabled"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            icon: "chevron_right"
            interactable: false
        }
        Item {
            id: nextOn
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120

            IconButton {
                id: next
                objectName: "NextButton"
                anchors.fill: parent
                icon: "chevron_right"
                color: Theme.teal
                sound: ""
            }
        }
    }
    Item {
        id: startObject
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gap - 40 + 200 * (1 - screen.shown)
        width: 560
        height: Theme.buttonHeight

        Button {
            id: start
            objectName: "StartBuildButton"
            anchors.fill: parent
            icon: "construction"
            textKey: "RAILLEX_BIN_Start"
            sound: ""
        }
    }
    Item {
        id: ending
        objectName: "BuildEnding"
        anchors.fill: parent
        opacity: endAnimator.phase("Activating", 1)

        Panel {
            objectName: "BuildEndingCaption"
            // In the middle, or as near it as the toy bench open at either edge leaves room for.
            readonly property real leftBound: Game.coverLeft > 0 ? Game.coverLeft + 2 * Theme.gap : Theme.margin
            readonly property real rightBound: parent.width - Math.max(Game.coverRight + 2 * Theme.gap, Theme.margin)
            x: Math.max(leftBound, Math.min((parent.width - width) / 2, rightBound - width))
            y: Theme.topBarHeight + 40 - 60 * (1 - endAnimator.phase("Activating", 1))
            width: Math.max(600, Math.min(1000, rightBound - leftBound))
            height: 190

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: parent.width - 2 * Theme.gap
                horizontalAlignment: Text.AlignHCenter
                textKey: "RAILLEX_BIN_Complete"
                size: Theme.sizeTitle
                color: Theme.gold
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 122
                width: parent.width - 2 * Theme.gap
                centered: true
                textKey: "RAILLEX_BIN_CompleteHint"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap + 60 * (1 - endAnimator.phase("Activating", 1))
            spacing: Theme.gap

            Button {
                id: racemode
                objectName: "RacemodeButton"
                width: 520
                height: Theme.buttonHeight
                icon: "flag"
                textKey: "RAILLEX_BIN_Racemode"
                color: Theme.magenta
                sound: "event:/UI/UI_Next_Button"
            }
            Button {
                id: speeder
                objectName: "SpeederButton"
                width: 520
                height: Theme.buttonHeight
                icon: "speed"
                textKey: "RAILLEX_BIN_Speeder"
                sound: "event:/UI/UI_Next_Button"
            }
        }
        Animator {
            id: endAnimator
            objectName: "endScreenAnimator"
            states: [{
                    "name": "Idle",
                    "length": 0
                }, {
                    "name": "Activating",
                    "length": 0.4
                }]
        }
    }
    Button {
        id: restart
        objectName: "RestartButton"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: 360
        height: Theme.buttonHeight
        secondary: true
        icon: "replay"
        textKey: "RAILLEX_BIN_Restart"
    }
    Behaviour {
        type: "RaillexBinBuildScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_stepDelaySeconds": 0.6,
                "_celebrationDelaySeconds": 3,
                "_nextButton": next,
                "_previousButton": previous,
                "_startButton": start,
                "_restartButton": restart,
                "_racemodeButton": racemode,
                "_SpeederButton": speeder,
                "_disabledPreviousButtonObject": previousOff,
                "_enabledPreviousButtonObject": previousOn,
                "_disabledNextButtonObject": nextOff,
                "_enabledNextButtonObject": nextOn,
                "_startButtonObject": startObject,
                "_stepTextObject": stepText,
                "_namePanel": namePanel,
                "_nameText": configName,
                "_stepsPanel": stepsPanel,
                "_endingObjects": [ending],
                "_configNameText": configName,
                "_stepText": stepCount,
                "_endScreenAnimator": endAnimator,
                "_animator": screen.animator
            })
    }
}
