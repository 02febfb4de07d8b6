import QtQuick
import Engine

// Shows that the game is waiting.
Item {
    id: spinner
    property color color: Theme.teal

    implicitWidth: 96
    implicitHeight: width
    rotation: visible ? Game.time * 300 % 360 : 0

    Repeater {
        model: 8

        Rectangle {
            x: (spinner.width - width) / 2 + 0.4 * spinner.width * Math.cos(index * Math.PI / 4)
            y: (spinner.height - height) / 2 + 0.4 * spinner.height * Math.sin(index * Math.PI / 4)
            width: spinner.width * (0.08 + index * 0.017)
            height: width
            radius: width / 2
            color: spinner.color
            opacity: (index + 1) / 8
        }
    }
    Behaviour {
        type: "Image"
    }
}
