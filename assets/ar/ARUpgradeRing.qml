import QtQuick
import QtQuick3D
import Kit3D

// The ring of light that rises round the car before an upgrade shows on it.
Node {
    readonly property real rise: Math.min(1, (Game.time % 1.2) / 1.2)

    Scene.sealed: true
    Mesh {
        mesh: "cylinder"
        y: 0.02 + 0.06 * rise
        scale: Qt.vector3d(0.14, 0.004, 0.14)
        materials: Surface {
            color: Qt.rgba(0.2, 0.95, 0.9, 0.6 * (1 - rise))
            lit: false
            blend: "add"
        }
    }
}
