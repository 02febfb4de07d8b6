import QtQuick
import Engine
import Kit
import "../raillex"

// The final standings of a lap race, with quit and race again. Everything drops away before the screen leaves.
Screen {
    id: screen
    hideSeconds: 0.1

    readonly property real gone: resultAnimator.phase("Out", resultAnimator.state === "Deactivated" ? 1 : 0)

    Item {
        anchors.fill: parent
        opacity: 1 - screen.gone

        ScreenTitle {
            y: 70
            textKey: "Raillex_RaceMode_RaceResults"
        }
        Item {
            x: (parent.width - 1500) / 2
            y: 210
            width: 1500
            height: 50

            Label {
                x: 340
                width: 400
                textKey: "Raillex_RaceMode_Car"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
            Label {
                x: 780
                width: 240
                textKey: "Raillex_RaceMode_TopSpeed"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
            Label {
                x: 1040
                width: 220
                textKey: "Raillex_RaceMode_BestLap"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
            Label {
                x: 1280
                width: 180
                textKey: "Raillex_RaceMode_LapsDone"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
        }
        ScrollView {
            id: scroller
            x: (parent.width - 1500) / 2
            y: 270
            width: 1500
            height: 620
            showsThumb: false

            Item {
                id: rows
                objectName: "resultRows"
                width: 1500
                height: 0
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - Theme.gap
            spacing: Theme.gap

            Button {
                id: quit
                objectName: "QuitButton"
                width: 420
                secondary: true
                textKey: "Raillex_RaceMode_Quit"
                sound: ""
            }
            Button {
                id: again
                objectName: "PlayAgainButton"
                width: 520
                icon: "replay"
                textKey: "Raillex_RaceMode_RaceAgain"
                sound: ""
            }
        }
    }
    Component {
        id: row

        LapResultRow {
        }
    }
    Animator {
        id: resultAnimator
        objectName: "resultAnimator"
        states: [{
                "name": "Shown",
                "length": 0
            }, {
                "name": "Out",
                "length": 0.35
            }, {
                "name": "Deactivated",
                "length": 0
            }]
        transitions: [{
                "to": "Out",
                "trigger": "AnimateOut"
            }, {
                "from": "Out",
                "to": "Deactivated"
            }]
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "Raillex_LapMode_ResultScreenBehavior"
        fields: ({
                "_backgroundTag": "Physical",
                "_quitButton": quit,
                "_playAgainButton": again,
                "_itemTemplate": row,
                "_labelsContainer": rows,
                "_rowPitch": 112,
                "_resultAnimator": resultAnimator
            })
    }
}
