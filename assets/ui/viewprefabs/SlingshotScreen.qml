import QtQuick
import Engine
import Kit
import "../arcade"

// The heads-up display of the portal's launch games: points, time left, the last launch's speed, and pop-ups of
// what each hit adds.
Screen {
    id: screen
    // Counts the pop-ups shown, for each to take the next place along the row.
    property int popUps: 0

    ArcadePanel {
        id: pointsPanel
        objectName: "pointsPanel"
        // Beside a desktop panel at the left edge, as the time left stands beside one at the right.
        x: Game.coverLeft > 0 ? Game.coverLeft + Theme.gap : Theme.margin
        y: Theme.topBarHeight + Theme.gap
        captionKey: "SLINGSHOT_Points"
        accent: Theme.gold
    }
    ArcadePanel {
        id: timerPanel
        objectName: "timerPanel"
        anchors.right: parent.right
        anchors.rightMargin: Game.coverRight > 0 ? Game.coverRight + Theme.gap : Theme.margin
        y: Theme.topBarHeight + Theme.gap
        captionKey: "SLINGSHOT_TimeLeft"
        accent: Theme.teal

        Heading {
            id: timeAdded
            objectName: "timeAdded"
            Scene.active: false
            anchors.top: parent.bottom
            anchors.topMargin: 8
            anchors.right: parent.right
            size: Theme.sizeHeading
            color: Theme.good
        }
    }
    // The tasks of the playspace, each with its progress and a tick once it is done. They stand in the lower right
    // corner, across from the launch speed, where they hide none of the targets in the field.
    Column {
        id: challengeRows
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: 14
        ChallengeRow {
            id: row0
        }
        ChallengeRow {
            id: row1
        }
        ChallengeRow {
            id: row2
        }
        ChallengeRow {
            id: row3
        }
    }
    component ChallengeRow: Item {
        id: row
        Scene.active: false
        width: 600
        height: 84
        Slant {
            Scene.sealed: true
            anchors.fill: parent
            color: Theme.alpha(Theme.panel, 0.85)
            borderColor: Theme.teal
            borderWidth: 3
        }
        Label {
            id: name
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 270
            size: Theme.sizeSmall
            color: Theme.text
            height: parent.height - 12
        }
        Heading {
            id: value
            anchors.right: parent.right
            anchors.rightMargin: 96
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeBody
            color: Theme.gold
        }
        Icon {
            id: tick
            Scene.active: false
            name: "check_circle"
            size: 52
            color: Theme.good
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
        }
        Behaviour {
            type: "ChallengeInfoContainer"
            fields: ({
                    "_nameText": name,
                    "_valueText": value,
                    "_completeMark": tick
                })
        }
    }
    ArcadePanel {
        id: speedPanel
        objectName: "speedPanel"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        captionKey: "SLINGSHOT_LaunchSpeed"
        accent: Theme.magenta
    }
    // Says what to do until the first car of a play is launched, between the launch speed and the challenge rows.
    Item {
        id: waitingForLaunch
        objectName: "waitingForLaunch"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 33
        width: 540
        height: 84
        opacity: 0.75 + 0.25 * Math.sin(Game.time * 4)
        Slant {
            Scene.sealed: true
            anchors.fill: parent
            color: Theme.alpha(Theme.panel, 0.9)
            borderColor: Theme.gold
            borderWidth: 3
        }
        Label {
            anchors.fill: parent
            anchors.margins: 12
            textKey: "SLINGSHOT_WaitingForLaunch"
            size: Theme.sizeBody
            centered: true
        }
    }
    // The reactor's charge: its glow between two gauges that flash as a bar is won or lost.
    Item {
        id: reactorPanel
        objectName: "reactorPanel"
        Scene.active: false
        // Beside a desktop panel it takes the middle of the room left, under the points, and no more than that room.
        readonly property bool covered: Game.coverLeft > 0 || Game.coverRight > 0
        x: Game.coverLeft + (parent.width - Game.coverLeft - Game.coverRight - width) / 2
        y: covered ? pointsPanel.y + pointsPanel.height + Theme.gap : Theme.topBarHeight + Theme.gap
        width: Math.min(1000, parent.width - Game.coverLeft - Game.coverRight - 2 * Theme.gap)
        height: 170
        Gauge {
            id: leftGauge
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            rotation: 180
        }
        Gauge {
            id: rightGauge
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
        Picture {
            id: glow
            objectName: "reactorGlow"
            anchors.centerIn: parent
            width: 170
            height: 170
            sprite: "ui/art/arcade/reactor_glow"
        }
        Label {
            id: multiplier
            objectName: "multiplier"
            anchors.centerIn: glow
            size: Theme.sizeHeading
            styled: true
            color: Theme.night
        }
    }

    component Gauge: Item {
        id: gauge
        property alias bar: bar
        property alias burst: burst
        width: 380
        height: 48
        Bar {
            id: bar
            anchors.fill: parent
            color: Theme.teal
        }
        Bar {
            id: burst
            anchors.fill: parent
            color: "#00ffffff"
            trackColor: "transparent"
        }
        Behaviour {
            type: "ReactorUIData"
            fields: ({
                    "_reactorCharge": bar,
                    "_blueBurstFade": burst,
                    "_orangeBurstFade": burst,
                    "_redBurstFade": burst,
                    "_invertFill": false
                })
        }
    }
    Item {
        id: additions
        objectName: "additions"
        x: pointsPanel.x + 40
        y: Theme.topBarHeight + Theme.gap + 250
    }
    Component {
        id: scorePop

        ScorePopUp {
            property int lane: 0
            // Pop-ups that rise together take turns along the row, so that none covers another.
            x: lane * 200
            onStarted: lane = screen.popUps++ % 3
        }
    }
    Behaviour {
        type: "SlingshotScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_currentPointsText": pointsPanel.valueItem,
                "_timeRemainingText": timerPanel.valueItem,
                "_timeAddedText": timeAdded,
                "_speedText": speedPanel.valueItem,
                "_waitingForLaunch": waitingForLaunch,
                "_timerContainer": timerPanel,
                "_pointsContainer": pointsPanel,
                "_reactorObject": reactorPanel,
                "_reactorUIGlow": glow,
                "_reactorUILeft": leftGauge,
                "_reactorUIRight": rightGauge,
                "_currentMultiplierText": multiplier,
                "_scoreAddition": scorePop,
                "_additionRoot": additions,
                "_challengeInfoContainers": [row0, row1, row2, row3]
            })
    }
}
