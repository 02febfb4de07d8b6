import QtQuick
import Engine
import Kit
import "../speedtrap"

// Cars driven through the portal one after another, ranked by their best speed.
Screen {
    id: screen
    // With a desktop panel at the right edge, the board takes the left side, and the car and its dials go to the right,
    // the car under the panel.
    readonly property bool boardOnLeft: Game.coverRight > 0

    ScreenTitle {
        textKey: "SPEEDTRAP_Title"
    }
    Panel {
        id: carPanel
        x: screen.boardOnLeft ? parent.width - width - Theme.margin : Theme.margin
        y: 250
        width: 772
        height: 340

        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            visible: !carImage.visible
            centered: true
            textKey: "SPEEDTRAP_DriveThrough"
            color: Theme.textSoft
        }
        Picture {
            id: carImage
            objectName: "SpeedTrapCar"
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
        }
    }
    Row {
        id: dials
        x: carPanel.x
        // At the bottom, clear of the desktop panel, while the car stands under that.
        y: screen.boardOnLeft ? parent.height - height - Theme.gap : carPanel.y + carPanel.height + Theme.gap
        spacing: Theme.gap

        SpeedGauge {
            id: speedo
            objectName: "SpeedDial"
            labelKey: "SPEEDTRAP_Speed"
            unitKey: "SPEEDTRAP_Mph"
            maxValue: 500
        }
        SpeedGauge {
            id: timer
            objectName: "LapTimeDial"
            labelKey: "SPEEDTRAP_LapTime"
            unitKey: "SPEEDTRAP_Seconds"
            maxValue: 10
            format: "{0:0.00}"
            accent: Theme.gold
        }
    }
    Button {
        id: start
        objectName: "SpeedTrapStart"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: 772
        textKey: "SPEEDTRAP_Start"
    }
    Button {
        id: reset
        objectName: "SpeedTrapReset"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: 772
        textKey: "SPEEDTRAP_Reset"
        secondary: true
        Scene.active: false
    }
    Panel {
        id: board
        // Clear of a desktop panel at the left edge too.
        x: screen.boardOnLeft ? Theme.margin : Math.max(carPanel.x + carPanel.width + Theme.gap, Game.coverLeft + Theme.gap)
        y: 250
        width: (screen.boardOnLeft ? parent.width - Game.coverRight - Theme.gap : parent.width - Theme.margin) - x
        // Above the start button when that stands below it.
        height: (screen.boardOnLeft ? start.y : parent.height) - y - Theme.gap

        // The columns' titles, over the rows' columns as they spread.
        Item {
            id: titles
            readonly property real k: rows.width / 940

            x: scroller.x
            y: 20
            width: rows.width
            height: 40
            Repeater {
                model: [["SPEEDTRAP_Rank", 20, 110, false], ["SPEEDTRAP_Car", 150, 160, true], ["SPEEDTRAP_BestSpeed", 330, 250, false], ["SPEEDTRAP_Laps", 600, 120, true], ["SPEEDTRAP_BestLap", 740, 180, true]]

                Label {
                    x: modelData[1] * titles.k
                    width: modelData[2] * titles.k
                    centered: modelData[3]
                    textKey: modelData[0]
                    size: Theme.sizeSmall
                    color: Theme.textSoft
                }
            }
        }
        ScrollView {
            id: scroller
            x: Theme.gapSmall
            y: 76
            width: parent.width - 2 * Theme.gapSmall
            height: parent.height - y - Theme.gapSmall
            horizontal: false

            Item {
                id: rows
                objectName: "SpeedTrapRows"
                width: scroller.width
                height: 0
            }
        }
        Label {
            id: callToAction
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            centered: true
            textKey: "SPEEDTRAP_NoCars"
            color: Theme.textFaint
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.gapSmall
        }
        Behaviour {
            type: "SpeedtrapLeaderboard"
            fields: ({
                    "_itemTemplate": standing,
                    "_itemContainer": rows,
                    "_speedDials": footer,
                    "_callToActionText": callToAction,
                    "_motionCurve": [[0, 0, 0, 2], [1, 1, 0, 0]],
                    "_animationTime": 0.3
                })
        }
    }
    Component {
        id: standing

        SpeedTrapCarStanding {
            width: rows.width
        }
    }
    Behaviour {
        type: "SpeedTrapViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_leaderBoard": board,
                "SpeedoFiller": speedo,
                "TimerFiller": timer,
                "_carImage": carImage,
                "_startButton": start,
                "_resetButton": reset
            })
    }
}
