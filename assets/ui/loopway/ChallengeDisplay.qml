import QtQuick
import Engine
import Kit
import "../speedtrap"

// The read-outs of one kind of running challenge. Each kind shows the parts that it needs.
Panel {
    id: display
    property string kind
    readonly property bool laps: ["LapCount", "LoopCount", "JumpCount", "CarCountLapCount", "LapCountPumpCount", "FuelRace"].indexOf(kind) >= 0
    readonly property bool timed: ["LoopCount", "JumpCount", "CarCountLapCount", "FranticLaunchCountTime", "HighRPMSolo", "LowRPMSolo"].indexOf(kind) >= 0
    readonly property bool revs: ["LaunchRPM", "DragAndBurn", "HighRPMSolo", "LowRPMSolo", "LaunchSpeedRPMLow", "LapCountPumpCount", "PumpCountSolo"].indexOf(kind) >= 0
    readonly property bool pumps: ["LapCountPumpCount", "PumpCountSolo"].indexOf(kind) >= 0
    readonly property bool averages: ["LapCountAverageTime", "LapCountAverageSpeed"].indexOf(kind) >= 0
    readonly property bool countsLoopsOrJumps: kind === "LoopCount" || kind === "JumpCount"
    readonly property bool launches: kind === "FranticLaunchCountTime"
    readonly property bool flash: kind === "DragAndBurn"

    component LapsLeftNumber: Heading {
        width: 140
        height: 90
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeTitle
        localised: false
    }

    width: 560
    height: column.height + 2 * Theme.gap

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        Row {
            visible: display.laps
            spacing: 0
            Label {
                id: lapsLabel
                width: 260
                height: 90
                textKey: ({
                        "LoopCount": "LOOPWAY_LoopsDriven",
                        "JumpCount": "LOOPWAY_JumpsDriven"
                    })[display.kind] || "LOOPWAY_LapsDriven"
                color: Theme.textSoft
            }
            // Two digits that meet in the middle, to read as one number.
            Heading {
                id: lapTens
                width: 70
                height: 90
                horizontalAlignment: Text.AlignRight
                text: "0"
                size: Theme.sizeTitle
            }
            Heading {
                id: lapOnes
                width: 70
                height: 90
                horizontalAlignment: Text.AlignLeft
                text: "0"
                size: Theme.sizeTitle
            }
        }
        Row {
            visible: display.kind === "FuelRace"
            spacing: 0
            Label {
                width: 260
                height: 90
                textKey: "LOOPWAY_LapsLeft"
                color: Theme.textSoft
            }
            // A drum of numbers that rolls down one lap at a time; only its middle shows.
            Item {
                width: 140
                height: 90
                clip: true

                Item {
                    id: lapsLeftDrum
                    width: parent.width
                    height: parent.height

                    LapsLeftNumber {
                        id: lapsLeftTwoAbove
                        objectName: "lapsLeftTwoAbove"
                        y: -180
                    }
                    LapsLeftNumber {
                        id: lapsLeftOneAbove
                        objectName: "lapsLeftOneAbove"
                        y: -90
                    }
                    LapsLeftNumber {
                        id: lapsLeft
                        objectName: "lapsLeft"
                        y: 0
                    }
                    LapsLeftNumber {
                        id: lapsLeftOneBelow
                        objectName: "lapsLeftOneBelow"
                        y: 90
                    }
                    LapsLeftNumber {
                        id: lapsLeftTwoBelow
                        objectName: "lapsLeftTwoBelow"
                        y: 180
                    }
                    Behaviour {
                        type: "ScrollingCounterController"
                        fields: ({
                                "TwoAboveText": lapsLeftTwoAbove,
                                "OneAboveText": lapsLeftOneAbove,
                                "CenterText": lapsLeft,
                                "OneBellowText": lapsLeftOneBelow,
                                "TwoBellowText": lapsLeftTwoBelow,
                                "ParentContainer": lapsLeftDrum,
                                "_currentNumber": 0,
                                "_targetNumber": 0
                            })
                    }
                }
            }
        }
        Row {
            visible: display.launches
            spacing: Theme.gapSmall
            Label {
                width: 260
                height: 90
                textKey: "LOOPWAY_CarsLaunched"
                color: Theme.textSoft
            }
            Heading {
                id: launchedCars
                width: 200
                height: 90
                text: "0/0"
                size: Theme.sizeTitle
            }
        }
        Row {
            visible: display.timed
            spacing: 0
            Label {
                width: 260
                height: 90
                textKey: "LOOPWAY_TimeLeft"
                color: Theme.textSoft
            }
            Heading {
                id: second1
                width: 44
                height: 90
                size: Theme.sizeTitle
                color: Theme.gold
            }
            Heading {
                id: second2
                width: 44
                height: 90
                size: Theme.sizeTitle
                color: Theme.gold
            }
            Heading {
                id: second3
                width: 44
                height: 90
                size: Theme.sizeTitle
                color: Theme.gold
            }
            Heading {
                width: 20
                height: 90
                text: "."
                size: Theme.sizeTitle
                color: Theme.gold
            }
            Heading {
                id: hundredth1
                width: 40
                height: 90
                size: Theme.sizeHeading
                color: Theme.gold
            }
            Heading {
                id: hundredth2
                width: 40
                height: 90
                size: Theme.sizeHeading
                color: Theme.gold
            }
        }
        Bar {
            id: timeBar
            visible: display.timed
            width: parent.width
            height: 18
            color: Theme.gold
        }
        Row {
            visible: display.pumps
            Label {
                width: 260
                height: 80
                textKey: "LOOPWAY_PumpsLeft"
                color: Theme.textSoft
            }
            Heading {
                id: pumpCount
                width: 200
                height: 80
                text: "0"
                size: Theme.sizeTitle
                color: Theme.magenta
            }
        }
        SpeedGauge {
            id: rpm
            visible: display.revs
            width: parent.width
            height: 200
            labelKey: "LOOPWAY_BoosterRevs"
            unitKey: "LOOPWAY_RevsUnit"
            maxValue: 5000
            accent: Theme.magenta
        }
        Row {
            visible: display.averages
            spacing: Theme.gap
            SpeedGauge {
                id: lastSpeed
                visible: display.kind === "LapCountAverageSpeed"
                width: 230
                height: 200
                labelKey: "LOOPWAY_LastSpeed"
                unitKey: "LOOPWAY_MPH"
                maxValue: 300
            }
            SpeedGauge {
                id: lastTime
                visible: display.kind === "LapCountAverageTime"
                width: 230
                height: 200
                labelKey: "LOOPWAY_LastTime"
                unitKey: "LOOPWAY_Secs"
                maxValue: 10
                format: "{0:0.00}"
                accent: Theme.gold
            }
            Column {
                width: 230
                Label {
                    width: parent.width
                    textKey: "LOOPWAY_Average"
                    color: Theme.textSoft
                }
                Heading {
                    id: averageSpeed
                    visible: display.kind === "LapCountAverageSpeed"
                    width: parent.width
                    height: 100
                    text: "0"
                    size: Theme.sizeTitle
                    color: Theme.teal
                }
                Heading {
                    id: averageTime
                    visible: display.kind === "LapCountAverageTime"
                    width: parent.width
                    height: 100
                    text: "0.00"
                    size: Theme.sizeTitle
                    color: Theme.gold
                }
            }
        }
        Panel {
            id: flashLamp
            visible: display.flash
            width: parent.width
            height: 90
            color: Theme.magenta

            Heading {
                anchors.centerIn: parent
                textKey: "LOOPWAY_LaunchNow"
                size: Theme.sizeSubheading
                color: Theme.textOnBright
            }
        }
    }
    Behaviour {
        type: "ChallengeViewRepresentationBehaviour"
        fields: ({
                "LapsLabel": display.countsLoopsOrJumps ? null : lapsLabel,
                "LapDigit1": lapTens,
                "LapDigit2": lapOnes,
                "RemainingLapsScrollingCount": lapsLeftDrum,
                "LaunchedCarsRemaining": launchedCars,
                "PumpCount": pumpCount,
                "TimeCounterSeconds": [second1, second2, second3],
                "TimeCounterMilliseconds": [hundredth1, hundredth2],
                "TimeRemainingImageSlider": [timeBar],
                "RPMSlider": rpm,
                "LastMeasuredSpeedSlider": lastSpeed,
                "LastMeasuredTimeSlider": lastTime,
                "AverageSpeedValue": averageSpeed,
                "AverageTimeValue": averageTime,
                "Flash": flashLamp,
                "ActiveFlash": Theme.magenta,
                "DeactivatedFlash": Theme.alpha(Theme.magenta, 0.15)
            })
    }
}
