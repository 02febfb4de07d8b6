import QtQuick
import QtQuick3D
import Kit
import Kit3D

// The AR showroom: the phone's AR session with its camera and the canvas of the car's card. The room itself is the
// phone's camera picture; the sky only lights the car and takes the colour of the AR lights.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.3, 0.9, 0.3)
        sunColor: lighting.sunColor
        ambientColor: lighting.ambientColor
        zenithColor: "#c8c2b6"
        horizonColor: "#b7ab98"
        groundColor: "#6d5846"
        dome: false
        sunGlow: 0
    }
    Node {
        objectName: "AR Lighting"

        Behaviour {
            id: lighting
            property color sunColor: "#8c877d"
            property color ambientColor: "#8a8f99"
            type: "ARSceneLighting"
        }
    }
    Node {
        objectName: "AR Session"

        Behaviour {
            type: "ARSession"
        }
        Behaviour {
            type: "ARPlaneManager"
        }
        Behaviour {
            type: "ARRaycastManager"
        }
        Behaviour {
            type: "ARReferencePointManager"
        }
        Camera {
            objectName: "AR Camera"
            Scene.tag: "MainCamera"
            fieldOfView: 60
            nearClip: 0.02
            farClip: 40
            backgroundColor: "#1c1b22"

            Behaviour {
                type: "ARCameraManager"
            }
        }
        Node {
            objectName: "Canvas"
        }
    }
    // The cards stand under the AR screen, so that its messages and the photo's flash cover them.
    Item {
        objectName: "ARWorldCards"
        z: -1
        width: 1920
        height: 1080
    }
}
