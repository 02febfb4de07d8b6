import QtQuick
import QtQuick3D
import Kit3D

// Thick foam: larger bubbles with a pink tint, over the plain foam once a patch is well covered.
Node {
    Particles {
        rate: 18
        life: 1.4
        area: Qt.vector3d(0.12, 0.12, 0.02)
        spread: Qt.vector3d(0.05, 0.05, 0.02)
        startSize: 0.14
        endSize: 0.22
        startColor: "#ffe6f6"
        endColor: "#00ffd0ee"
        blend: "alpha"
    }
}
