import QtQuick
import QtQuick3D
import Kit3D

// The glint that runs along the roof of a freshly washed car.
Node {
    Particles {
        rate: 60
        life: 0.7
        spread: Qt.vector3d(0.3, 0.3, 0.3)
        startSize: 0.12
        endSize: 0.01
        startColor: "#fff3b0"
    }
}
