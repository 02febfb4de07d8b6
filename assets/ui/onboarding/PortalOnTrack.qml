import QtQuick
import Engine
import Kit
import "../widgets"

// The portal standing over a straight piece of track, laid out for a stage 1400 wide and 470 high. What it is given
// passes between the portal's back and its front, as a car driving through it does.
Item {
    id: stage
    default property alias between: middle.data

    anchors.fill: parent

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 120
        width: parent.width
        height: 64
        sprite: "ui/art/brand/track_straight"
        fillMode: Image.PreserveAspectCrop
    }
    Portal {
        id: portal

        x: 550
        y: 30

        // What passes through is laid out on the stage.
        Item {
            id: middle

            x: -portal.x
            y: -portal.y
            width: stage.width
            height: stage.height
        }
    }
}
