import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The race's heads-up: at the top, the line that asks for a car through the portal, from the start, and under it, once
// the first car has crossed, a bar that empties while no car is driven through; above each of the three lanes a board
// with the place and speed of the car that crosses the line there.
Screen {
    id: screen
    // The boards keep over their lanes, lower down, below a desktop panel at either edge.
    readonly property real boardsY: Game.coverLeft > 0 || Game.coverRight > 0 ? Math.max(370, Game.coverBottom + Theme.gap) : 370

    PylexDriveThroughPrompt {
        id: driveThrough
    }
    PylexLaneBoard {
        id: board0
        objectName: "laneBoard0"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -310
        y: screen.boardsY
    }
    PylexLaneBoard {
        id: board1
        objectName: "laneBoard1"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 0
        y: screen.boardsY
    }
    PylexLaneBoard {
        id: board2
        objectName: "laneBoard2"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 310
        y: screen.boardsY
    }
    Behaviour {
        type: "PylexRaceScreenViewBehaviour"
        fields: ({
                "_timerFillBarBehaviour": driveThrough.bar,
                "_promptShowHide": driveThrough.showHide,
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
