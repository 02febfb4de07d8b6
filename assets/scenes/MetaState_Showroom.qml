import QtQuick
import QtQuick3D
import Kit3D

// The showroom behind the front end: the player's car on a lit stage over a mirror floor, an orbit camera that the
// player drags, a tour for when they are idle, the reveal of a new car and the showdown's nose-to-nose set.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.35, 0.85, 0.4)
        sunColor: "#b9c3e6"
        ambientColor: "#3d4a78"
        zenithColor: "#060a1f"
        horizonColor: "#3a1a5e"
        groundColor: "#0a0e24"
        sunGlow: 0
        fogStart: 18
        fogEnd: 70
    }

    Node {
        id: boom
        objectName: "Boom"

        Director {
            duration: 18
            wrapMode: "Loop"
            tracks: [{
                    "type": "PoseTrack",
                    "name": "Boom",
                    "rotation": [[0, 0, 0, 0], [9, 0, 180, 0], [18, 0, 360, 0]]
                }, {
                    "type": "PoseTrack",
                    "name": "Camera",
                    "position": [[0, 0, 1.3, -6.8], [4.5, 0, 0.7, -5.4], [9, 0, 1.8, -7.2], [13.5, 0, 0.9, -5.8], [18, 0, 1.3, -6.8]],
                    "rotation": [[0, 8, 0, 0], [4.5, 2, 0, 0], [9, 12, 0, 0], [13.5, 4, 0, 0], [18, 8, 0, 0]]
                }]
        }
        Camera {
            id: mainCamera
            objectName: "MainCamera"
            Scene.tag: "MainCamera"
            position: Qt.vector3d(0, 1.6, 7)
            fieldOfView: 38
            nearClip: 0.2
            farClip: 200
            backgroundColor: "#060a1f"
            effects: ({
                    "bloom": {
                        "intensity": 1.2
                    },
                    "vignette": {
                        "intensity": 0.35
                    }
                })

            Behaviour {
                type: "CameraBrain"
                fields: ({
                        "defaultBlendSeconds": 0.8
                    })
            }
            Behaviour {
                type: "PostProcessCameraFX"
            }
        }
    }

    Node {
        id: orbit
        objectName: "OrbitCamera"

        Behaviour {
            type: "FreeLookCamera"
            fields: ({
                    "priority": 10,
                    "fieldOfView": 38,
                    "follow": target,
                    "lookAt": target,
                    "xAxis": {
                        "value": 35,
                        "speed": 220,
                        "glide": 0.35
                    },
                    "yAxis": {
                        "value": 0.4,
                        "speed": 1.6,
                        "glide": 0.35
                    },
                    "orbits": [[0.15, 6.4], [1.4, 6.8], [4.4, 4.8]]
                })
        }
        Behaviour {
            type: "DragToDollycamFreeLookAxes"
            fields: ({
                    "_axesSesitivity": [1, 1, 1],
                    "_defaultFreeLookValues": [35, 0.4]
                })
        }
        Behaviour {
            type: "AttractCameraBehaviour"
            fields: ({
                    "_garageCamera": mainCamera,
                    "_attractCameraDelay": 8
                })
        }
    }
    Node {
        id: target
        objectName: "CameraTarget"
        y: 0.55

        Behaviour {
            type: "GarageCameraTarget"
            fields: ({
                    "_freeLookCamera": orbit
                })
        }
    }

    Node {
        objectName: "CarParent"
        Scene.tag: "CarParent"
    }

    Node {
        objectName: "ShowroomFloorLogoParent"

        Mesh {
            objectName: "DefaultFloorLogo"
            mesh: "plane"
            y: 0.012
            scale: Qt.vector3d(7.5, 1, 7.5)
            depthBias: 50
            materials: Flare {
                picture: "scenes/showroom/floor_ring"
                color: Qt.rgba(1, 1, 1, 0.55 + 0.25 * Math.sin(Game.time * 1.4))
            }
        }
    }

    Node {
        objectName: "CarScan"
        Scene.tag: "CarScan"

        Director {
            duration: 4.2
            tracks: [{
                    "type": "PoseTrack",
                    "target": carLocator,
                    "position": [[0, 0, 2.6, 0], [0.7, 0, 0, 0], [0.85, 0, 0.12, 0], [1.0, 0, 0, 0], [4.2, 0, 0, 0]],
                    "rotation": [[0, 0, -40, 0], [1.0, 0, 0, 0], [3.6, 0, 360, 0], [4.2, 0, 360, 0]]
                }, {
                    "type": "ActivationTrack",
                    "target": revealBurst,
                    "clips": [{
                            "start": 0.65,
                            "duration": 1.4
                        }]
                }, {
                    "type": "CameraTrack",
                    "target": mainCamera,
                    "cuts": [{
                            "start": 0,
                            "camera": revealLow
                        }, {
                            "start": 2.2,
                            "camera": revealHigh,
                            "blend": 1.2
                        }, {
                            "start": 3.8,
                            "blend": 0.6
                        }]
                }]
        }
        Node {
            id: carLocator
            objectName: "CarLocator"

            Node {
                objectName: "wheels"
            }
        }
        Node {
            id: revealLow
            objectName: "RevealLow"
            position: Qt.vector3d(3.6, 0.45, 4.4)

            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 0,
                        "fieldOfView": 42,
                        "lookAt": target
                    })
            }
        }
        Node {
            id: revealHigh
            objectName: "RevealHigh"
            position: Qt.vector3d(-4.2, 2.4, 5.2)

            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 0,
                        "fieldOfView": 36,
                        "lookAt": target
                    })
            }
        }
        Particles {
            id: revealBurst
            Scene.active: false
            y: 0.1
            loop: false
            duration: 0.2
            burst: 90
            rate: 0
            life: 1.3
            velocity: Qt.vector3d(0, 3.2, 0)
            spread: Qt.vector3d(4, 2, 4)
            gravity: 3
            startSize: 0.12
            startColor: "#19e3d0"
        }
    }

    Node {
        objectName: "Stage"
        Scene.sealed: true

        Mesh {
            id: floor
            mesh: "disc"
            scale: Qt.vector3d(22, 1, 22)
            receivesShadows: true
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#10183a",
                        "gloss": 0.6,
                        "mirror": 0.45
                    }
                }]

            Behaviour {
                type: "PlaneReflection"
                fields: ({
                        "_farPlaneFarClipDistance": 40,
                        "_lowQualitySettings": {
                            "reflectionMapSize": "x384"
                        }
                    })
            }
        }
        Mesh {
            mesh: "cylinder"
            y: 0.04
            scale: Qt.vector3d(7.8, 0.08, 7.8)
            materials: Surface {
                color: "#1b2452"
                gloss: 0.5
            }
        }
        Repeater3D {
            model: 10
            delegate: Node {
                required property int index
                readonly property real angle: index * 36 + 18
                eulerRotation.y: angle

                Mesh {
                    mesh: "quad"
                    position: Qt.vector3d(0, 4, -15)
                    scale: Qt.vector3d(1.2, 9, 1)
                    materials: Flare {
                        picture: "scenes/showroom/light_beam"
                        color: index % 2 ? "#ff3ea5" : "#19e3d0"
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 0.1, -15)
                    scale: Qt.vector3d(1.6, 0.2, 0.6)
                    materials: Surface {
                        color: index % 2 ? "#ff3ea5" : "#19e3d0"
                        lit: false
                    }
                }
            }
        }
        Mesh {
            // A glowing band round the stage's edge, below its top.
            mesh: "cylinder"
            y: 0.035
            scale: Qt.vector3d(8.1, 0.07, 8.1)
            materials: Surface {
                color: "#19e3d0"
                lit: false
            }
        }
    }

    Node {
        objectName: "ShowdownSet"
        z: -60

        Node {
            objectName: "LeftCarLocator"
            Scene.tag: "LeftCarLocator"
            x: -2.6
            eulerRotation.y: 90
        }
        Node {
            objectName: "RightCarLocator"
            Scene.tag: "RightCarLocator"
            x: 2.6
            eulerRotation.y: -90
        }
        Mesh {
            mesh: "disc"
            Scene.sealed: true
            scale: Qt.vector3d(16, 1, 16)
            materials: Surface {
                color: "#1a1036"
                gloss: 0.4
            }
        }
    }
}
