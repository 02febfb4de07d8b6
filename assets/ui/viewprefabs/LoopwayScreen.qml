import QtQuick
import Engine
import Kit
import "../loopway"
import "../backgrounds"

// The track-set campaign over the built track: build guidance, then the race's challenges one after another.
Screen {
    id: screen
    // What stands in the middle keeps to the middle of the room that a desktop panel at either edge leaves, no wider
    // than that room.
    readonly property real middleOffset: (Game.coverLeft - Game.coverRight) / 2
    readonly property real middleRoom: Math.max(600, width - Game.coverLeft - Game.coverRight - 2 * Theme.gap)

    // While the challenges run, the scene's camera rests and the track gives way to the track set's blueprint.
    Item {
        id: buildPart
        anchors.fill: parent
        Scene.active: false

        Backdrop {
            anchors.fill: parent
            motif: "blueprint"
            leftColor: Theme.blue
            rightColor: Theme.teal
            groundColor: Theme.panel
        }
    }
    Item {
        id: buildFull
        anchors.fill: parent

        Panel {
            x: Theme.margin
            y: parent.height - height - 2 * Theme.gap
            width: 470
            height: 220
            color: Theme.alpha(Theme.panel, 0.85)

            Heading {
                x: Theme.gap
                y: 20
                width: parent.width - 2 * Theme.gap
                textKey: "LOOPWAY_BuildTitle"
                size: Theme.sizeHeading
            }
            Label {
                x: Theme.gap
                y: 96
                width: parent.width - 2 * Theme.gap
                textKey: "LOOPWAY_BuildHint"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
        }
    }
    Panel {
        id: wrongPiece
        objectName: "WrongPiece"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 2 * Theme.gap
        width: 760
        height: 110
        color: Theme.alpha(Theme.bad, 0.9)
        Scene.active: false

        Heading {
            id: wrongPieceText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            size: Theme.sizeSubheading
        }
    }
    Panel {
        id: pressToContinue
        objectName: "PressToPlay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 2 * Theme.gap
        width: 760
        height: 110
        color: Theme.alpha(Theme.teal, 0.92)
        Scene.active: false

        Heading {
            anchors.centerIn: parent
            textKey: "LOOPWAY_TapToPlay"
            size: Theme.sizeSubheading
            color: Theme.textOnBright
            opacity: 0.75 + 0.25 * Math.sin(Game.time * 4)
        }
    }
    ChallengeCard {
        id: descriptor
        objectName: "ChallengeCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: screen.middleOffset
        width: Math.min(1100, screen.middleRoom)
        y: 150
    }
    // The cards of the cars that have played, up to the room there is; more scroll. The panel holds no more than
    // the cards shown, and is not there until one is.
    Panel {
        id: carListBackground
        x: Game.coverLeft > 0 ? Game.coverLeft + Theme.gap : Theme.margin
        y: 400
        width: 420
        height: Math.min(600, carList.height + 40)
        color: Theme.alpha(Theme.panel, 0.8)
        opacity: carList.height > 0 ? 1 : 0
        Scene.active: false
    }
    ScrollView {
        id: viewport
        x: carListBackground.x + 20
        y: carListBackground.y + 20
        width: carListBackground.width - 40
        height: 560
        horizontal: false

        Column {
            id: carList
            objectName: "ChallengeCars"
            width: viewport.width
            spacing: Theme.gapSmall
            Scene.active: false
        }
    }
    Item {
        id: challengeSpecific
        objectName: "ChallengeDisplays"
        // Its right edge, short of a desktop panel at the right edge.
        readonly property real rightEdge: parent.width - (Game.coverRight > 0 ? Game.coverRight + Theme.gap : Theme.margin)
        x: rightEdge - width
        y: 400
        width: 560
        height: 600
        // Drawn smaller where a desktop panel leaves too little room beside the car list.
        scale: Math.max(0.5, Math.min(1, (rightEdge - carListBackground.x - carListBackground.width - Theme.gap) / width))
        transformOrigin: Item.TopRight
        Scene.active: false

        ChallengeDisplay {
            id: dLapCount
            kind: "LapCount"
        }
        ChallengeDisplay {
            id: dLoopCount
            kind: "LoopCount"
        }
        ChallengeDisplay {
            id: dJumpCount
            kind: "JumpCount"
        }
        ChallengeDisplay {
            id: dSplit
            kind: "DoubleCarSplitTime"
        }
        ChallengeDisplay {
            id: dAverageTime
            kind: "LapCountAverageTime"
        }
        ChallengeDisplay {
            id: dAverageSpeed
            kind: "LapCountAverageSpeed"
        }
        ChallengeDisplay {
            id: dCarCount
            kind: "CarCountLapCount"
        }
        ChallengeDisplay {
            id: dLapPumps
            kind: "LapCountPumpCount"
        }
        ChallengeDisplay {
            id: dLaunchSpeed
            kind: "LaunchSpeed"
        }
        ChallengeDisplay {
            id: dLaunchRPM
            kind: "LaunchRPM"
        }
        ChallengeDisplay {
            id: dFrantic
            kind: "FranticLaunchCountTime"
        }
        ChallengeDisplay {
            id: dFuel
            kind: "FuelRace"
        }
        ChallengeDisplay {
            id: dDrag
            kind: "DragAndBurn"
        }
        ChallengeDisplay {
            id: dPumps
            kind: "PumpCountSolo"
        }
        ChallengeDisplay {
            id: dHigh
            kind: "HighRPMSolo"
        }
        ChallengeDisplay {
            id: dLow
            kind: "LowRPMSolo"
        }
        ChallengeDisplay {
            id: dLaunchLow
            kind: "LaunchSpeedRPMLow"
        }

        Panel {
            id: rpmWarning
            objectName: "RPMWarning"
            // Under the read-outs of the two challenges that warn, clear of the goal's card above them.
            y: Math.max(dHigh.height, dLow.height) + Theme.gap
            width: parent.width
            height: 110
            color: Theme.bad
            Scene.active: false

            Heading {
                anchors.centerIn: parent
                textKey: "LOOPWAY_RPMTooHigh"
                size: Theme.sizeSubheading
            }
        }
    }
    Panel {
        id: getReady
        objectName: "GetReady"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: screen.middleOffset
        // Narrow enough to stand between the car list and the challenge's display.
        width: 600
        height: 300
        blocks: true
        Scene.active: false

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            textKey: "LOOPWAY_GetReady"
            size: Theme.sizeHeading
        }
        Button {
            id: ready
            objectName: "ReadyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - Theme.gap
            width: 420
            textKey: "LOOPWAY_Ready"
        }
    }
    Item {
        id: countdown
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: screen.middleOffset
        width: 600
        height: 360
        Scene.active: false

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Item {
                width: 140
                height: 140
                Rectangle {
                    id: light3gray
                    anchors.fill: parent
                    radius: 70
                    color: Theme.disabled
                }
                Rectangle {
                    id: light3red
                    anchors.fill: parent
                    radius: 70
                    color: Theme.bad
                    Scene.active: false
                }
                Rectangle {
                    id: light3green
                    anchors.fill: parent
                    radius: 70
                    color: Theme.good
                    Scene.active: false
                }
            }
            Item {
                width: 140
                height: 140
                Rectangle {
                    id: light2gray
                    anchors.fill: parent
                    radius: 70
                    color: Theme.disabled
                }
                Rectangle {
                    id: light2red
                    anchors.fill: parent
                    radius: 70
                    color: Theme.bad
                    Scene.active: false
                }
                Rectangle {
                    id: light2green
                    anchors.fill: parent
                    radius: 70
                    color: Theme.good
                    Scene.active: false
                }
            }
            Item {
                width: 140
                height: 140
                Rectangle {
                    id: light1gray
                    anchors.fill: parent
                    radius: 70
                    color: Theme.disabled
                }
                Rectangle {
                    id: light1red
                    anchors.fill: parent
                    radius: 70
                    color: Theme.bad
                    Scene.active: false
                }
                Rectangle {
                    id: light1green
                    anchors.fill: parent
                    radius: 70
                    color: Theme.good
                    Scene.active: false
                }
            }
        }
        Heading {
            id: countdownText
            objectName: "CountdownText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            size: Theme.sizeHero
        }
    }
    Panel {
        id: retry
        objectName: "RetryScreen"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: screen.middleOffset
        y: 440
        width: 600
        height: 400
        blocks: true
        Scene.active: false

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            textKey: "LOOPWAY_TryAgain"
            size: Theme.sizeHeading
            color: Theme.magenta
        }
        Label {
            id: retryText
            objectName: "RetryText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: parent.width - 2 * Theme.margin
            centered: true
            color: Theme.textSoft
        }
        Button {
            id: start
            objectName: "StartChallenge"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - Theme.gap
            width: 480
            textKey: "LOOPWAY_Retry"
        }
    }
    Panel {
        id: completed
        objectName: "ChallengeComplete"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: screen.middleOffset
        width: Math.min(980, screen.middleRoom)
        height: 240
        color: Theme.alpha(Theme.good, 0.92)
        Scene.active: false

        Heading {
            anchors.centerIn: parent
            textKey: "LOOPWAY_ChallengeComplete"
            size: Theme.sizeTitle
            color: Theme.textOnBright
        }
    }
    Component {
        id: carItem

        TrackSetCarCard {
            width: viewport.width
        }
    }
    Behaviour {
        id: view
        // More than three cars scroll from the top; the panel fits fewer.
        property bool carListScrolls

        type: "LoopwayViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "StartChallengeButton": start,
                "BuildRenderFullScreen": buildFull,
                "BuildRenderPartScreen": buildPart,
                "ChallengeDescriptor": descriptor,
                "ChallengeCarListBackground": carListBackground,
                "ChallengeCarList": carList,
                "Viewport": viewport,
                "RetryScreen": retry,
                "RetryText": retryText,
                "ChallengeCompletedScreen": completed,
                "ChallengeSpecificScreen": challengeSpecific,
                "CarItemTemplate": carItem,
                "ChallengeScreens": [{
                        "Challenge": "LapCount",
                        "Screen": dLapCount
                    }, {
                        "Challenge": "LoopCount",
                        "Screen": dLoopCount
                    }, {
                        "Challenge": "JumpCount",
                        "Screen": dJumpCount
                    }, {
                        "Challenge": "DoubleCarSplitTime",
                        "Screen": dSplit
                    }, {
                        "Challenge": "LapCountAverageTime",
                        "Screen": dAverageTime
                    }, {
                        "Challenge": "LapCountAverageSpeed",
                        "Screen": dAverageSpeed
                    }, {
                        "Challenge": "CarCountLapCount",
                        "Screen": dCarCount
                    }, {
                        "Challenge": "LapCountPumpCount",
                        "Screen": dLapPumps
                    }, {
                        "Challenge": "LaunchSpeed",
                        "Screen": dLaunchSpeed
                    }, {
                        "Challenge": "LaunchRPM",
                        "Screen": dLaunchRPM
                    }, {
                        "Challenge": "FranticLaunchCountTime",
                        "Screen": dFrantic
                    }, {
                        "Challenge": "FuelRace",
                        "Screen": dFuel
                    }, {
                        "Challenge": "DragAndBurn",
                        "Screen": dDrag
                    }, {
                        "Challenge": "PumpCountSolo",
                        "Screen": dPumps
                    }, {
                        "Challenge": "HighRPMSolo",
                        "Screen": dHigh
                    }, {
                        "Challenge": "LowRPMSolo",
                        "Screen": dLow
                    }, {
                        "Challenge": "LaunchSpeedRPMLow",
                        "Screen": dLaunchLow
                    }],
                "WrongPieceFeedbackParent": wrongPiece,
                "WrongPieceMessageText": wrongPieceText,
                "PressToContinueParent": pressToContinue,
                "RPMWarning": rpmWarning,
                "ReadyButton": ready,
                "CountdownScreen": countdown,
                "CountdownLight3gray": light3gray,
                "CountdownLight3red": light3red,
                "CountdownLight3green": light3green,
                "CountdownLight2gray": light2gray,
                "CountdownLight2red": light2red,
                "CountdownLight2green": light2green,
                "CountdownLight1gray": light1gray,
                "CountdownLight1red": light1red,
                "CountdownLight1green": light1green,
                "GetReadyOverlay": getReady,
                "CountdownText": countdownText
            })
    }
}
