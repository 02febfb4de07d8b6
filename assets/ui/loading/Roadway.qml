import QtQuick
import Engine
import Kit

// A rising track with streaks of light racing along it. Children are placed from its middle, with y 0 on the asphalt.
Item {
    id: roadway

    Scene.sealed: true
    x: parent.width / 2
    y: parent.height / 2 + 290
    rotation: -6

    Picture {
        x: -1600 - Game.time * 1500 % 260
        y: -60
        width: 3640
        height: 170
        sprite: "ui/art/brand/track_straight"
    }
    Repeater {
        model: 9

        Rectangle {
            x: 1500 - (Game.time * (1500 + index * 170) + index * 830) % 3400
            y: -90 - index * 37
            width: 160 + index % 3 * 130
            height: 4
            radius: 2
            color: index % 3 ? Theme.teal : Theme.text
            opacity: 0.3
        }
    }
}
