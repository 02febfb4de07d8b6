import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "arcade"

// The hoops arena: a car that leaves the portal is thrown off the ramp at three sets of glowing hoops, near, high
// and far, with crates to smash and a wall to stop it.
Scene {
    Sky {
        toSun: Qt.vector3d(0.5, 0.75, -0.45)
        sunColor: "#f4e6d2"
        ambientColor: "#40508a"
        zenithColor: "#0a1030"
        horizonColor: "#5a2a7e"
        groundColor: "#0b1236"
        fogStart: 60
        fogEnd: 160
    }

    Camera {
        id: mainCamera
        objectName: "MainCamera"
        Scene.tag: "MainCamera"
        position: Qt.vector3d(16, 9, -26)
        fieldOfView: 50
        nearClip: 0.3
        farClip: 400
        backgroundColor: "#0a1030"
        effects: ({
                "bloom": {
                    "intensity": 1.1
                },
                "vignette": {
                    "intensity": 0.3
                }
            })
        Behaviour {
            type: "CameraBrain"
            fields: ({
                    "defaultBlendSeconds": 1.2
                })
        }
    }
    Node {
        id: fieldCenter
        objectName: "FieldCenter"
        x: -18
        y: 4
    }
    Node {
        id: overview
        objectName: "OverviewCamera"
        position: Qt.vector3d(14, 10, -30)
        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 10,
                    "fieldOfView": 50,
                    "lookAt": fieldCenter
                })
        }
    }
    Node {
        id: followCamera
        objectName: "FollowCamera"
        Scene.active: false
        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 20,
                    "fieldOfView": 55,
                    "followOffset": [6, 4, -10],
                    "lookAt": fieldCenter
                })
        }
    }

    // The floor, lit in strips toward the wall.
    Mesh {
        objectName: "Collider Plane"
        mesh: "box"
        y: -0.5
        x: -30
        scale: Qt.vector3d(140, 1, 60)
        materials: Surface {
            color: "#141f52"
        }
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "friction": 0.9
                })
        }
    }
    OuterFloor {
    }
    Mesh {
        mesh: "plane"
        x: -30
        y: 0.02
        scale: Qt.vector3d(140, 1, 3)
        materials: Flare {
            color: Qt.rgba(0.1, 0.9, 0.82, 0.35)
        }
    }

    // The portal and the ramp that leads off it.
    Node {
        objectName: "Portal"
        x: 9
        Mesh {
            mesh: "box"
            y: 2
            z: -2.2
            scale: Qt.vector3d(1, 4, 0.6)
            materials: Surface {
                color: "#ff2e97"
                gloss: 0.6
            }
        }
        Mesh {
            mesh: "box"
            y: 2
            z: 2.2
            scale: Qt.vector3d(1, 4, 0.6)
            materials: Surface {
                color: "#ff2e97"
                gloss: 0.6
            }
        }
        Mesh {
            mesh: "box"
            y: 4.2
            scale: Qt.vector3d(1, 0.5, 5)
            materials: Surface {
                color: "#ff2e97"
                gloss: 0.6
            }
        }
        Node {
            id: portalGlow
            objectName: "PortalGlow"
            Scene.active: false
            Mesh {
                mesh: "quad"
                y: 2
                eulerRotation.y: 90
                scale: Qt.vector3d(4, 4, 1)
                materials: Flare {
                    picture: "scenes/arcade/hoop_ring"
                    color: "#19e3d0"
                }
            }
            Particles {
                loop: false
                duration: 0.3
                burst: 50
                rate: 0
                life: 0.6
                y: 1
                velocity: Qt.vector3d(-6, 2, 0)
                spread: Qt.vector3d(3, 3, 4)
                startSize: 0.4
                endSize: 0.1
                startColor: "#19e3d0"
            }
            Behaviour {
                type: "ScoreFlashBehaviour"
                fields: ({
                        "_seconds": 0.6
                    })
            }
        }
    }
    Mesh {
        objectName: "Ramp"
        mesh: "box"
        x: 3
        y: 0.9
        eulerRotation.z: -20
        scale: Qt.vector3d(8, 0.4, 3.4)
        materials: Surface {
            color: "#2f8cff"
            gloss: 0.4
        }
    }
    Node {
        id: startLocator
        objectName: "StartLocator"
        x: 7.5
        y: 0.8
        eulerRotation: Qt.vector3d(20, 90, 0)
    }
    Node {
        id: launchLocator
        objectName: "LaunchLocator"
        x: -0.6
        y: 2.9
    }

    // Near, high and far: 100, 250 and 500 points.
    Hoop {
        id: near1
        x: -9
        y: 4.6
        tint: "#19e3d0"
    }
    // On the camera's side of the first, so that neither hides the other.
    Hoop {
        id: near2
        x: -10.5
        y: 3.2
        z: -3.5
        tint: "#19e3d0"
    }
    Hoop {
        id: high1
        x: -19
        y: 6.6
        tint: "#ffc531"
    }
    Hoop {
        id: far1
        x: -33
        y: 8.6
        radius: 2.2
        tint: "#ff2e97"
    }

    CrateStack {
        x: -24
        z: 3
        tint: "#ffc531"
    }
    CrateStack {
        x: -42
        tint: "#19e3d0"
    }
    CrateStack {
        x: -50
        z: -4
        tint: "#ff2e97"
    }
    Mesh {
        objectName: "BackWall"
        mesh: "box"
        x: -75
        y: 6
        scale: Qt.vector3d(1, 12, 400)
        materials: Surface {
            color: "#22357e"
        }
        Behaviour {
            type: "BoxCollider"
        }
    }

    Component {
        id: carShell
        Node {
            objectName: "SlingshotCar"
            Behaviour {
                type: "Rigidbody"
                fields: ({
                        "mass": 1,
                        "drag": 0.08,
                        "angularDrag": 0.6
                    })
            }
            Behaviour {
                type: "BoxCollider"
                fields: ({
                        "center": [0, 0.45, 0],
                        "size": [1.4, 0.9, 3],
                        "friction": 0.8
                    })
            }
            Node {
                id: sparks
                objectName: "HitSparks"
                Scene.active: false
                Particles {
                    loop: false
                    duration: 0.2
                    burst: 30
                    rate: 0
                    life: 0.4
                    velocity: Qt.vector3d(0, 4, 0)
                    spread: Qt.vector3d(6, 3, 6)
                    gravity: 12
                    startSize: 0.35
                    endSize: 0.05
                    startColor: "#fff0b0"
                    endColor: "#00ff5a00"
                }
                Behaviour {
                    type: "ScoreFlashBehaviour"
                    fields: ({
                            "_seconds": 0.4
                        })
                }
            }
            Behaviour {
                type: "SlingshotCar"
                fields: ({
                        "_hitEffect": sparks
                    })
            }
        }
    }

    Node {
        id: introAnimation
        objectName: "IntroAnimation"
        Node {
            id: introCam
            objectName: "IntroCamera"
            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 30,
                        "fieldOfView": 50,
                        "lookAt": fieldCenter
                    })
            }
        }
        Director {
            duration: 3
            tracks: [{
                    "type": "PoseTrack",
                    "target": introCam,
                    "position": [[0, -70, 16, 30], [3, 14, 10, 30]]
                }]
        }
    }
    Node {
        id: endAnimation
        objectName: "EndAnimation"
        Node {
            id: endCam
            objectName: "EndCamera"
            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 30,
                        "fieldOfView": 45,
                        "lookAt": fieldCenter
                    })
            }
        }
        Director {
            duration: 2.5
            tracks: [{
                    "type": "PoseTrack",
                    "target": endCam,
                    "position": [[0, 14, 10, 30], [2.5, -10, 22, 26]]
                }]
        }
    }

    // Shift with D shows the launch figures over the play.
    Node {
        id: debugStats
        objectName: "DebugStats"
        Behaviour {
            type: "GameModeDebugStats"
        }
    }
    Node {
        id: hoopsGame
        objectName: "HoopsGame"

        Node {
            id: hoopsMode
            objectName: "HoopsGameMode"
            Behaviour {
                type: "GameModeBasketball"
                fields: ({
                        "_runCount": 0,
                        "_debugStats": debugStats,
                        "_launchParameters": {
                            "_carPrefab": carShell,
                            "_startLocator": startLocator,
                            "_launchLocator": launchLocator,
                            "_measuringLocator": launchLocator,
                            "_trackForward": [-1, 0, 0],
                            "_speedScale": 8,
                            "_horizontalRange": 2,
                            "_maximumActiveCars": 12,
                            "_launchEffect": portalGlow
                        },
                        "_hoops": [{
                                "_hoops": [near1, near2],
                                "_score": 100,
                                "_additionalTime": 5
                            }, {
                                "_hoops": [high1],
                                "_score": 250,
                                "_additionalTime": 5
                            }, {
                                "_hoops": [far1],
                                "_score": 500,
                                "_additionalTime": 3
                            }]
                    })
            }
        }
        Behaviour {
            type: "SlingshotSelector"
            fields: ({
                    "_mainCamera": overview,
                    "_followCamera": followCamera
                })
        }
        Behaviour {
            type: "PortalArcadeHoopsGameBehaviour"
            fields: ({
                    "_miniGameType": "Hoops",
                    "_hoopsGameMode": hoopsMode,
                    "_slingshotSelector": hoopsGame,
                    "_gameplayIntroAnimation": introAnimation,
                    "_gameplayEndAnimation": endAnimation,
                    "_mainCamera": mainCamera
                })
        }
    }
    Node {
        objectName: "PortalArcadeManager"
        Behaviour {
            type: "PortalArcadeGameManagerBehaviour"
            fields: ({
                    "_gameBehaviours": [hoopsGame]
                })
        }
    }
}
