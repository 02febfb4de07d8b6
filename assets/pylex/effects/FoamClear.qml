import QtQuick
import QtQuick3D
import Kit3D

// The splash where the water blows a patch of foam away.
Node {
    Particles {
        rate: 70
        life: 0.4
        velocity: Qt.vector3d(0, -0.6, 0.4)
        spread: Qt.vector3d(0.6, 0.5, 0.4)
        startSize: 0.06
        endSize: 0.02
        startColor: "#9fe8ff"
    }
}
