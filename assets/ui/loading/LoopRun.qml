import QtQuick
import Engine
import Kit

// A car going round and round a loop of the track set.
Item {
    Scene.sealed: true
    x: parent.width / 2 + 400
    y: parent.height / 2 - 20

    Picture {
        x: -2000
        y: -370
        width: 4000
        height: 760
        sprite: "ui/art/brand/track_loop"
    }
    Item {
        rotation: -Game.time * 200 % 360

        RacingCar {
            lane: 246
            width: 400
        }
    }
}
