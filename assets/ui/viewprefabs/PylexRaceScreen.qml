import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The race's heads-up: a bar at the top that empties while no car is driven through the portal.
Screen {
    Item {
        id: timer
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 1000
        height: 120
        opacity: timerBar.animator.shown

        PylexText {
            width: parent.width
            height: 56
            centered: true
            font.family: Theme.headingFont
            size: Theme.sizeSubheading
            pylexKey: "RACE_DRIVE_THROUGH"
        }
        PylexFillBar {
            id: timerBar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 1000
            tintBelow: 0.25
            animated: true
        }
    }
    Behaviour {
        type: "PylexRaceScreenViewBehaviour"
        fields: ({
                "_timerFillBarBehaviour": timerBar
            })
    }
}
