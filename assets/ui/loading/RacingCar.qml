import QtQuick
import Engine
import Kit

// A car at speed on a `Roadway`. `along` is where its middle is, and `lane` how far below the road's middle it drives.
Picture {
    property real along: 0
    property real lane: 0
    property real phase: 0

    x: along - width * 0.64 + 16 * Math.sin(Game.time * 1.7 + phase)
    y: lane - height * 0.92 + 1.5 * Math.sin(Game.time * 31 + phase)
    width: 1260
    height: width * 2 / 7
    sprite: "ui/art/brand/hero_car"
}
