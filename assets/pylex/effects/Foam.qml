import QtQuick
import QtQuick3D
import Kit3D

// A patch of car-wash foam: soft white bubbles that swell and drift.
Node {
    Particles {
        rate: 26
        life: 1.1
        area: Qt.vector3d(0.1, 0.1, 0.02)
        velocity: Qt.vector3d(0, 0.05, 0)
        spread: Qt.vector3d(0.06, 0.04, 0.02)
        startSize: 0.09
        endSize: 0.16
        startColor: "#f2f7ff"
        endColor: "#00d8e6ff"
        blend: "alpha"
    }
}
