import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The guided build's cameras: the main one, which follows the build's step cameras and its end sweep, and the
// view of the empty rug that it rests on before a track stands there.
Scene {
    Node {
        objectName: "RaillexScene"

        Camera {
            id: mainCamera
            objectName: "MainCamera"
            Scene.tag: "MainCamera"
            position: Qt.vector3d(10, 55, 50)
            eulerRotation.x: -40
            fieldOfView: 45
            nearClip: 0.5
            farClip: 1200
            backgroundColor: "#2a3358"

            Behaviour {
                type: "CameraBrain"
                fields: ({
                        "defaultBlendSeconds": 1
                    })
            }
        }
        Node {
            objectName: "RugView"
            position: Qt.vector3d(10, 55, 50)

            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 1,
                        "fieldOfView": 45,
                        "lookAt": rug
                    })
            }
        }
        Node {
            id: rug
            position: Qt.vector3d(10, 0, -18)
        }
        Behaviour {
            type: "RaillexSceneBehaviour"
            fields: ({
                    "_mainCam": mainCamera
                })
        }
    }
}
