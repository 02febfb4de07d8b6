import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The race's heads-up: a bar at the top that empties while no car is driven through the portal.
Screen {
    Item {
        id: timer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 1000
        height: 120
        opacity: timerBar.animator.shown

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
