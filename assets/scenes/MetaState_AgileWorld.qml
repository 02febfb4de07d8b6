import QtQuick
import QtQuick3D
import Kit
import Kit3D
import "loopway"

// The world of agile mode: whatever track is built, its pieces lit as a circuit, on a play-room floor, with the
// portal's bridge, the track's manager, the booster's sound, a camera that frames the track and the glow that
// celebrates a won skill challenge.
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
                    "_database": "loopway/AgileDatabase",
                    "CurrentGameMode": "Agile",
                    "CameraRadius": 30,
                    "CameraZPos": 0
                })
        }
    }
    BoosterAudio {
    }
    Node {
        id: celebration
        objectName: "AgileCelebration"
        Scene.active: false

        Repeater3D {
            model: 3

            Mesh {
                mesh: "disc"
                y: -0.08 + index * 0.01
                scale: {
                    const grow = (win.time * 0.8 + index / 3) % 1;
                    return Qt.vector3d(40 + grow * 140, 1, 40 + grow * 140);
                }
                materials: Surface {
                    readonly property real fade: 0.5 * (1 - (win.time * 0.8 + index / 3) % 1)
                    color: index === 1 ? Qt.rgba(fade, 0.25 * fade, 0.64 * fade, 1) : Qt.rgba(0.13 * fade, 0.88 * fade, 0.78 * fade, 1)
                    blend: "add"
                    lit: false
                }
            }
        }
        Director {
            id: win
            duration: 1.25
            wrapMode: "Loop"
        }
    }
    Node {
        objectName: "AgileWorld"
        Behaviour {
            type: "AgileWorldBehaviour"
            fields: ({
                    "_winTimeline": win
                })
        }
    }
}
