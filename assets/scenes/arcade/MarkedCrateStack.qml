import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A pyramid of six counted crates, three at the bottom, across the cars' way.
Node {
    id: stack
    property color tint: "#ffc531"
    readonly property color light: Qt.lighter(tint, 1.35)

    MarkedCrate {
        y: 0.6
        z: -1.25
        tint: stack.tint
    }
    MarkedCrate {
        y: 0.6
        tint: stack.light
    }
    MarkedCrate {
        y: 0.6
        z: 1.25
        tint: stack.tint
    }
    MarkedCrate {
        y: 1.81
        z: -0.625
        tint: stack.light
    }
    MarkedCrate {
        y: 1.81
        z: 0.625
        tint: stack.tint
    }
    MarkedCrate {
        y: 3.02
        tint: stack.light
    }
}
