import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A pyramid of six crates, three at the bottom.
Node {
    id: stack
    property color tint: "#ffc531"
    // Lighter at the same saturation: a lighter colour by value turns grey under the sky.
    readonly property color light: Qt.hsla(tint.hslHue, tint.hslSaturation, Math.min(tint.hslLightness + 0.08, 0.8), 1)

    Crate {
        y: 0.6
        z: -1.25
        tint: stack.tint
    }
    Crate {
        y: 0.6
        tint: stack.light
    }
    Crate {
        y: 0.6
        z: 1.25
        tint: stack.tint
    }
    Crate {
        y: 1.81
        z: -0.625
        tint: stack.light
    }
    Crate {
        y: 1.81
        z: 0.625
        tint: stack.tint
    }
    Crate {
        y: 3.02
        tint: stack.light
    }
}
