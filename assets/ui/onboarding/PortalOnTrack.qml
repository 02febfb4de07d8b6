import QtQuick
import Engine
import Kit

// The portal standing over a straight piece of track, laid out for a stage 1400 wide and 470 high. What it is given
// passes between the portal's back and its front, as a car driving through it does.
Item {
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
    Picture {
        x: 550
        y: 30
        width: 300
        height: 390
        sprite: "ui/art/brand/portal_back"
    }
    Item {
        id: middle

        anchors.fill: parent
    }
    Picture {
        x: 590
        y: 30
        width: 300
        height: 390
        sprite: "ui/art/brand/portal_front"
    }
}
