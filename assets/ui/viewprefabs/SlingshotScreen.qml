import QtQuick
import Engine
import Kit
import "../arcade"

// The heads-up display of the portal's launch games: points, time left, the last launch's speed, and pop-ups of
// what each hit adds.
Screen {
    id: screen

    ArcadePanel {
        id: pointsPanel
        objectName: "pointsPanel"
        x: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        captionKey: "SLINGSHOT_Points"
        accent: Theme.gold
    }
    ArcadePanel {
        id: timerPanel
        objectName: "timerPanel"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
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
    ArcadePanel {
        id: speedPanel
        objectName: "speedPanel"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        captionKey: "SLINGSHOT_LaunchSpeed"
        accent: Theme.magenta
    }
    Item {
        id: additions
        objectName: "additions"
        x: Theme.margin + 440
        y: Theme.topBarHeight + Theme.gap + 40
    }
    Component {
        id: scorePop

        Heading {
            size: Theme.sizeTitle
            color: Theme.gold
            opacity: Math.max(0, 1 - (Game.time - born) / 1.6)
            y: -90 * Math.min(1, (Game.time - born) / 1.2)
            property real born: Game.time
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
                "_timerContainer": timerPanel,
                "_scoreAddition": scorePop,
                "_additionRoot": additions
            })
    }
}
