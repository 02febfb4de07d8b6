import QtQuick
import QtQuick3D
import Kit3D

// A bouncy ball that rolled up to the track.
Node {
    objectName: "Ball"

    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(7.3, 1.6, 0.5)
        scale: Qt.vector3d(3.2, 3.2, 3.2)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#ff5fa8"
                }
            }]
    }
    Mesh {
        mesh: "cylinder"
        position: Qt.vector3d(7.3, 1.6, 0.5)
        eulerRotation.z: 90
        scale: Qt.vector3d(3.3, 0.7, 3.3)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#fff3c4"
                }
            }]
    }
}
