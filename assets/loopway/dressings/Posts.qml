import QtQuick
import QtQuick3D
import Kit3D

// Little striped posts along the edge of the track.
Node {
    objectName: "Posts"

    Repeater3D {
        model: 3
        Node {
            position: Qt.vector3d(6.4, 0, -4 + index * 4)

            Mesh {
                mesh: "cylinder"
                position: Qt.vector3d(0, 1.2, 0)
                scale: Qt.vector3d(1.0, 2.4, 1.0)
                look: [{
                        "type": "Material",
                        "parameters": {
                            "color": "#ff7a1a"
                        }
                    }]
            }
            Mesh {
                mesh: "cylinder"
                position: Qt.vector3d(0, 1.4, 0)
                scale: Qt.vector3d(1.08, 0.4, 1.08)
                look: [{
                        "type": "Material",
                        "parameters": {
                            "color": "#ffffff"
                        }
                    }]
            }
            Mesh {
                mesh: "box"
                position: Qt.vector3d(0, 0.1, 0)
                scale: Qt.vector3d(1.8, 0.2, 1.8)
                look: [{
                        "type": "Material",
                        "parameters": {
                            "color": "#ff7a1a"
                        }
                    }]
            }
        }
    }
}
