import QtQuick
import Engine
import Kit

// The board above a lane of the race: the place of the car on the line, or a picture of the rest of the field, and
// its speed. It comes in and goes with the bool "Active" of its animator.
Item {
    id: board
    readonly property alias animator: showHide
    readonly property alias placeText: place
    readonly property alias speedText: speed
    readonly property alias restImage: rest

    width: 290
    height: 140
    opacity: showHide.shown
    scale: 0.7 + 0.3 * showHide.shown

    Card {
        anchors.fill: parent
    }
    Label {
        id: place
        x: Theme.gapSmall
        width: 110
        height: parent.height
        centered: true
        size: 110
        color: Theme.gold
    }
    Picture {
        id: rest
        x: Theme.gapSmall + 5
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 88
        sprite: "pylex/ui/art/race_the_rest"
    }
    Label {
        id: speed
        x: 125
        y: 14
        width: 150
        height: 70
        centered: true
        size: Theme.sizeHeading
        color: Theme.teal
    }
    PylexText {
        x: 125
        y: 84
        width: 150
        height: 40
        centered: true
        size: Theme.sizeBody
        color: Theme.textSoft
        pylexLocId: "RACE_SPEED_UNIT"
    }
    PylexShowHide {
        id: showHide
        follows: true
    }
}
