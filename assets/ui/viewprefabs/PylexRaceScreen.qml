import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The race's heads-up: at the top, the line that asks for a car through the portal, from the start, and under it, once
// the first car has crossed, a bar that empties while no car is driven through; above each of the three lanes a board
// with the place and speed of the car that crosses the line there.
Screen {
    Item {
        id: timer
        objectName: "DriveThroughPrompt"
        // In the middle, or as near it as a desktop panel at either edge leaves room for, and never under the home
        // button at the top left.
        readonly property real leftBound: Game.coverLeft > 0 ? Game.coverLeft + 2 * Theme.gap : 300
        readonly property real rightBound: parent.width - Game.coverRight - 2 * Theme.gap
        x: Math.max(leftBound, Math.min((parent.width - width) / 2, rightBound - width))
        y: 190
        width: Math.max(400, Math.min(1000, rightBound - leftBound))
        // The bar's room opens as the bar comes in.
        height: 56 + 64 * timerBar.animator.shown
        opacity: prompt.shown

        PylexShowHide {
            id: prompt
            follows: true
        }

        Rectangle {
            Scene.sealed: true
            x: -Theme.gap
            y: -Theme.gapSmall
            width: parent.width + 2 * Theme.gap
            height: parent.height + 2 * Theme.gapSmall
            radius: Theme.radius
            color: "#C0091030"
            border.color: Theme.line
            border.width: 2
        }
        PylexText {
            width: parent.width
            height: 56
            centered: true
            font.family: Theme.headingFont
            size: Theme.sizeSubheading
            pylexLocId: "RACE_DRIVE_THROUGH"
        }
        PylexFillBar {
            id: timerBar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: parent.width
            tintBelow: 0.25
            animated: true
        }
    }
    PylexLaneBoard {
        id: board0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -310
        y: 370
    }
    PylexLaneBoard {
        id: board1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 0
        y: 370
    }
    PylexLaneBoard {
        id: board2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 310
        y: 370
    }
    Behaviour {
        type: "PylexRaceScreenViewBehaviour"
        fields: ({
                "_timerFillBarBehaviour": timerBar,
                "_promptShowHide": prompt,
                "_laneBoards": [{
                        "ShowHide": board0.animator,
                        "PlaceText": board0.placeText,
                        "SpeedText": board0.speedText,
                        "TheRestImage": board0.restImage
                    }, {
                        "ShowHide": board1.animator,
                        "PlaceText": board1.placeText,
                        "SpeedText": board1.speedText,
                        "TheRestImage": board1.restImage
                    }, {
                        "ShowHide": board2.animator,
                        "PlaceText": board2.placeText,
                        "SpeedText": board2.speedText,
                        "TheRestImage": board2.restImage
                    }]
            })
    }
}
