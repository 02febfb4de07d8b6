import QtQuick
import QtQuick3D
import Kit3D

// Toy building blocks stacked beside the track.
Node {
    objectName: "Blocks"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.2, 1.1, -2.0)
        eulerRotation.y: 12
        scale: Qt.vector3d(2.2, 2.2, 2.2)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#e8463c"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.4, 3.3, -1.8)
        eulerRotation.y: -20
        scale: Qt.vector3d(1.9, 2.2, 1.9)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#f6c744"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.6, 0.9, 1.8)
        eulerRotation.y: 35
        scale: Qt.vector3d(1.8, 1.8, 1.8)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#3fb6e8"
                }
            }]
    }
}
