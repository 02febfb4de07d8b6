import QtQuick
import Engine
import Kit
import "../raillex"
import "../speedtrap"

// The lap race: the standings on the left, the last pass on the right, a prompt until the first car is through,
// and the winner's presentation at the end.
Screen {
    id: screen

    Item {
        id: race
        objectName: "raceDisplay"
        anchors.fill: parent

        ScreenTitle {
            id: header
            objectName: "lapHeader"
        }
        Item {
            id: rows
            objectName: "standings"
            x: Theme.margin
            y: 300
            // The standings take the width the speed panel leaves, keeping the gap they have in a 16:9 window, and
            // end short of a desktop panel at the right edge, which stands over the speed panel.
            width: Math.min(Math.max(1000, dash.x - x - 136), Game.coverRight > 0 ? parent.width - Game.coverRight - x - Theme.gap : Infinity)
            height: 0
        }
        Panel {
            id: dash
            x: parent.width - width - Theme.margin
            y: 300
            width: 640
            height: 600
            // Under a desktop panel at the right edge it would show only in part, below that panel.
            opacity: Game.coverRight > 0 ? 0 : 1

            SpeedGauge {
                id: speed
                objectName: "passSpeed"
                x: Theme.gapSmall
                y: Theme.gapSmall
                width: parent.width - 2 * Theme.gapSmall
                height: 230
                labelKey: "Raillex_RaceMode_Speed"
                unitKey: "LOOPWAY_MPH"
                maxValue: 300
                color: "transparent"
                border.width: 0
            }
            Label {
                x: Theme.gap
                y: 250
                textKey: "Raillex_RaceMode_LastLap"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
            Heading {
                id: lapTime
                objectName: "lapTime"
                x: Theme.gap
                y: 286
                width: Math.min(implicitWidth, parent.width - 2 * Theme.gap - lapUnit.width - Theme.gapSmall)
                size: Theme.sizeHeading
            }
            Label {
                id: lapUnit
                x: lapTime.x + lapTime.width + Theme.gapSmall
                anchors.baseline: lapTime.baseline
                textKey: "Abbreviation_Seconds"
                color: Theme.textSoft
                size: Theme.sizeSmall
            }
            Picture {
                id: lastCar
                objectName: "lastCar"
                x: Theme.gap
                y: 380
                width: parent.width - 2 * Theme.gap
                height: 190
            }
        }
        Button {
            id: endRace
            objectName: "EndRaceButton"
            x: parent.width - width - Theme.margin
            y: parent.height - height - Theme.gap
            width: 480
            icon: "sports_score"
            textKey: "Raillex_RaceMode_FinishRace"
            color: Theme.magenta
        }
    }
    Item {
        id: prompt
        objectName: "callToAction"
        x: Theme.margin
        y: 330
        width: rows.width
        height: 300
        opacity: 1 - promptAnimator.phase("Deactivating", promptAnimator.state === "Deactivated" ? 1 : 0)

        Panel {
            anchors.fill: parent
            border.color: Theme.teal
            border.width: 3

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "sensors"
                size: 120
                color: Theme.teal
            }
            Label {
                x: 190
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 230
                textKey: "Raillex_RaceMode_CTA"
                size: Theme.sizeSubheading
            }
        }
        Animator {
            id: promptAnimator
            states: [{
                    "name": "Shown",
                    "length": 0
                }, {
                    "name": "Deactivating",
                    "length": 0.3
                }, {
                    "name": "Deactivated",
                    "length": 0
                }]
            transitions: [{
                    "from": "Deactivating",
                    "to": "Deactivated"
                }]
        }
    }
    Item {
        id: winner
        objectName: "winnerPresentation"
        anchors.fill: parent
        Scene.active: false
        // A desktop panel over the window steps aside while this shows, for it to be read whole.
        Behaviour {
            type: "PanelsStepAside"
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            textKey: "Raillex_RaceMode_Winner"
            size: Theme.sizeHero
            color: Theme.gold
            scale: Theme.pop(winnerAnimator.phase("Presenting", 1) * 3)
        }
        Picture {
            id: winnerPicture
            objectName: "winnerPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            width: 900
            height: 440
        }
        Heading {
            id: winnerName
            objectName: "winnerName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 830
            width: 1400
            horizontalAlignment: Text.AlignHCenter
            size: Theme.sizeTitle
        }
        Animator {
            id: winnerAnimator
            states: [{
                    "name": "Presenting",
                    "length": 3
                }, {
                    "name": "Presented",
                    "length": 0
                }]
            transitions: [{
                    "from": "Presenting",
                    "to": "Presented"
                }]
        }
    }
    RaceCountdown {
        id: countdown
        objectName: "countdown"
        Scene.active: false
        anchors.centerIn: parent
    }
    Component {
        id: row

        LapRow {
        }
    }
    Behaviour {
        id: board
        type: "Raillex_LeaderboardViewBehavior"
        fields: ({
                "_itemTemplate": row,
                "_itemContainer": rows,
                "_rowPitch": 118,
                "_speedFiller": speed,
                "_lapTimeText": lapTime,
                "_carImage": lastCar,
                "_lapTitle": header
            })
    }
    Behaviour {
        type: "Raillex_LapModeScreenViewBehavior"
        fields: ({
                "_backgroundTag": "Physical",
                "_leaderBoard": board,
                "_countdown": countdown,
                "_callToAction": prompt,
                "_endGameAnimator": winnerAnimator,
                "_gameEndDelay": 2,
                "_endRaceButton": endRace,
                "_endRaceButtonB": endRace,
                "_winnerThumbnail": winnerPicture,
                "_winnerTextName": winnerName,
                "_raceScreenContainer": race,
                "_midRaceVOLapBuffer": 3,
                "_midRaceVOChanceInput": 120,
                "_midRaceVOChanceCap": 40
            })
    }
}
