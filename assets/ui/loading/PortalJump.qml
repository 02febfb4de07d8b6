import QtQuick
import Kit

// The key art: a car bursting out of the portal.
Roadway {
    Picture {
        id: portal

        x: -620
        y: -640
        width: 630
        height: 810
        sprite: "ui/art/brand/portal_back"
    }
    RacingCar {
        along: 290
        lane: 16
    }
    Picture {
        anchors.fill: portal
        sprite: "ui/art/brand/portal_front"
    }
}
