import QtQuick
import Engine
import Kit
import "../raillex"

// How many laps the next race has. The panel slides up on its way in and drops away before the race opens.
Screen {
    id: screen
    hideSeconds: 0.1

    readonly property real slid: 1 - Theme.easeOut(panelAnimator.phase("AnimatingIn", panelAnimator.state === "Idle" ? 0 : 1)) + panelAnimator.phase("AnimatingOut", panelAnimator.state === "Deactivated" ? 1 : 0)

    ScreenTitle {
        textKey: "Raillex_RaceMode_Title"
    }
    Panel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 + 260 * screen.slid
        opacity: 1 - screen.slid
        width: 1040
        height: 560

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: parent.width - 2 * Theme.gap
            centered: true
            textKey: "Raillex_RaceMode_Laps"
            color: Theme.textSoft
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            spacing: 80

            HoldStepper {
                id: decrease
                anchors.verticalCenter: parent.verticalCenter
                view: screen
                side: "Decrease"
                icon: "remove"
            }
            Heading {
                id: laps
                objectName: "lapCount"
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                horizontalAlignment: Text.AlignHCenter
                size: Theme.sizeHero * 1.3
                color: Theme.gold
            }
            HoldStepper {
                id: increase
                anchors.verticalCenter: parent.verticalCenter
                view: screen
                side: "Increase"
                icon: "add"
            }
        }
        Button {
            id: race
            objectName: "RaceButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 44
            width: 520
            icon: "flag"
            textKey: "Raillex_RaceMode_StartRace"
            sound: "event:/UI/UI_Next_Button"
        }
    }
    Animator {
        id: panelAnimator
        objectName: "setupAnimator"
        states: [{
                "name": "Idle",
                "length": 0
            }, {
                "name": "AnimatingIn",
                "length": 0.35
            }, {
                "name": "Shown",
                "length": 0
            }, {
                "name": "AnimatingOut",
                "length": 0.3
            }, {
                "name": "Deactivated",
                "length": 0
            }]
        transitions: [{
                "from": "Idle",
                "to": "AnimatingIn",
                "trigger": "AnimateIn"
            }, {
                "from": "AnimatingIn",
                "to": "Shown"
            }, {
                "to": "AnimatingOut",
                "trigger": "AnimateOut"
            }, {
                "from": "AnimatingOut",
                "to": "Deactivated"
            }]
    }
    Behaviour {
        type: "Raillex_LapsModeSetupScreenBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_decreaseButtonActive": decrease.button,
                "_increaseButtonActive": increase.button,
                "_decreaseButtonDisabled": decrease.disabled,
                "_increaseButtonDisabled": increase.disabled,
                "_raceButton": race,
                "_lapsText": laps,
                "_animator": panelAnimator
            })
    }
}
