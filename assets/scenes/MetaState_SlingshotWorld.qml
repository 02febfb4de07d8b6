import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "arcade"

// The marathon arena: a car that leaves the portal is thrown off the ramp into one playspace after another, each with
// crates to topple, rings to fly through or a star to jump to, against the clock.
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

    // Fireworks over the field when a playspace is cleared.
    Node {
        id: celebration
        objectName: "Celebration"
        Scene.active: false
        Node {
            id: fireworks
            x: -20
            y: 10
            Particles {
                loop: false
                duration: 0.4
                burst: 140
                rate: 0
                life: 1.6
                velocity: Qt.vector3d(0, 3, 0)
                spread: Qt.vector3d(14, 10, 14)
                gravity: 4
                startSize: 0.6
                endSize: 0.1
                startColor: "#ffc531"
                endColor: "#00ff2e97"
            }
            Particles {
                loop: false
                duration: 0.4
                burst: 100
                rate: 0
                life: 1.4
                x: -10
                y: 2
                velocity: Qt.vector3d(0, 2, 0)
                spread: Qt.vector3d(10, 8, 10)
                gravity: 4
                startSize: 0.5
                endSize: 0.1
                startColor: "#19e3d0"
                endColor: "#00ffffff"
            }
        }
        Behaviour {
            type: "CelebrationAudio"
            fields: ({
                    "_audioEvent": "event:/Celebration/Win"
                })
        }
        Behaviour {
            type: "CelebrationAudioManager"
        }
        Director {
            duration: 1.8
            tracks: [{
                    "type": "ActivationTrack",
                    "target": fireworks,
                    "clips": [{
                            "start": 0,
                            "duration": 1.8
                        }]
                }]
        }
    }

    // Shift with D shows the launch figures over the play.
    Node {
        id: debugStats
        objectName: "DebugStats"
        Behaviour {
            type: "MarathonDebugStats"
        }
    }
    Node {
        id: slingshotGame
        objectName: "SlingshotGame"

        Node {
            id: marathon
            objectName: "Marathon"
            Behaviour {
                type: "MarathonManager"
                fields: ({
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
                        "_challengeTitles": {
                            "_boxes": "Marathon_Challenge_Boxes",
                            "_distance": "Marathon_Challenge_Distance",
                            "_height": "Marathon_Challenge_Height",
                            "_highJump": "Marathon_Challenge_HighJump",
                            "_hoops": "Marathon_Challenge_Hoops",
                            "_speed": "Marathon_Challenge_Speed"
                        },
                        "_celebrationTimeline": celebration,
                        "_debugStats": debugStats
                    })
            }
        }
        Behaviour {
            type: "PortalArcadeSlingshotGameBehaviour"
            fields: ({
                    "_miniGameType": "Slingshot",
                    "_marathonManager": marathon,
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
                    "_gameBehaviours": [slingshotGame]
                })
        }
    }
}
