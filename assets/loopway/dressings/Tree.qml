import QtQuick
import QtQuick3D
import Kit3D

// A wooden toy tree from the play set.
Node {
    objectName: "Tree"

    Mesh {
        mesh: "cylinder"
        position: Qt.vector3d(7.0, 1.5, 0)
        scale: Qt.vector3d(0.8, 3.0, 0.8)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#9a6a3c"
                }
            }]
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(7.0, 4.6, 0)
        scale: Qt.vector3d(3.4, 3.9, 3.4)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#49b85a"
                }
            }]
    }
    Mesh {
        mesh: "cylinder"
        position: Qt.vector3d(7.0, 0.15, 0)
        scale: Qt.vector3d(2.4, 0.3, 2.4)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#d9b27a"
                }
            }]
    }
}
