import QtQuick
import QtQuick3D
import Kit
import Kit3D
import "loopway"

// The world of free play: the built track on a play-room floor, its pieces growing in as they are laid, the portal's
// bridge, the track's manager, the booster's sound and a camera that frames whatever has been built.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.3, 0.9, 0.35)
        sunColor: "#fff1dc"
        ambientColor: "#6b6f8a"
        zenithColor: "#2a3358"
        horizonColor: "#8d7d9e"
        groundColor: "#3a2f3a"
        fogStart: 400
        fogEnd: 900
    }
    Camera {
        id: trackCamera
        objectName: "TrackCamera"
        position: Qt.vector3d(0, 90, 70)
        eulerRotation.x: -52
        fieldOfView: 45
    }
    Mesh {
        objectName: "Floor"
        mesh: "plane"
        y: -0.2
        scale: Qt.vector3d(1600, 1, 1600)
        materials: Surface {
            color: "#b98a5e"
        }
    }
    Mesh {
        objectName: "Rug"
        mesh: "disc"
        y: -0.1
        scale: Qt.vector3d(150, 1, 150)
        materials: Surface {
            color: "#35508f"
        }
    }
    Node {
        objectName: "PortalOutput"
        Behaviour {
            type: "LoopwayPortalOutput"
        }
    }
    Node {
        objectName: "LoopwayManager"
        Behaviour {
            type: "LoopwayManagerBehaviour"
            fields: ({
                    "viewCamera": trackCamera,
                    "_database": "loopway/FreePlayDatabase",
                    "CurrentGameMode": "FreePlay",
                    "CameraRadius": 22,
                    "CameraZPos": -0.018
                })
        }
    }
    BoosterAudio {
    }
}
