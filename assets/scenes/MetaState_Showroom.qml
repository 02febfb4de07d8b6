import QtQuick
import QtQuick3D
import Kit3D

// The stage behind the front end's screens: the garage car on a mirrored turntable under a night sky.
Node {
    Sky {
        fogStart: 25
        fogEnd: 140
    }
    Camera {
        Scene.tag: "MainCamera"
        position: Qt.vector3d(0, 1.6, 6.5)
        eulerRotation.x: -8
        fieldOfView: 40
        effects: ({
                "bloom": {
                    "intensity": 1.5
                },
                "vignette": {
                    "intensity": 0.45
                }
            })

        Behaviour {
            type: "PostProcessCameraFX"
        }
    }
    Mesh {
        mesh: "plane"
        scale: Qt.vector3d(400, 1, 400)
        y: -0.05
        materials: Surface {
            color: "#0B1538"
        }
    }
    Node {
        objectName: "ShowroomFloorLogoParent"

        Mesh {
            mesh: "disc"
            scale: Qt.vector3d(7, 1, 7)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#16245A",
                        "mirror": 0.35
                    }
                }]
        }
    }
    Node {
        Scene.tag: "CarParent"
        objectName: "CarParent"
    }
}
