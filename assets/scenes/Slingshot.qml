import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "arcade"

// The slingshot playground: every car driven through the portal is thrown off the ramp, at a tower of crates, a ring
// or a star, one task after another and round again, with no clock and no score.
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

    // Cars wait for their launch at the top of the ramp, pointing up it.
    Node {
        id: carStart
        objectName: "CarStart"
        x: -0.6
        y: 2.9
        eulerRotation: Qt.vector3d(20, 90, 0)
    }

    // Fireworks when a task is done.
    Node {
        id: celebration
        objectName: "Celebration"
        Scene.active: false
        Particles {
            loop: false
            duration: 0.4
            burst: 120
            rate: 0
            life: 1.4
            x: -20
            y: 10
            velocity: Qt.vector3d(0, 3, 0)
            spread: Qt.vector3d(14, 10, 14)
            gravity: 4
            startSize: 0.6
            endSize: 0.1
            startColor: "#ffc531"
            endColor: "#00ff2e97"
        }
        Behaviour {
            type: "CelebrationAudio"
            fields: ({
                    "_audioEvent": "event:/Celebration/Win"
                })
        }
        Director {
            duration: 1.5
        }
    }

    Node {
        id: crates
        objectName: "CratesTask"
        CrateStack {
            id: tower
            x: -22
            tint: "#ffc531"
        }
        Behaviour {
            type: "BoxKnockDownObjective"
            fields: ({
                    "_targetsContainer": tower,
                    "_targetsHitBeforeReset": 3,
                    "celebrationTimeline": celebration
                })
        }
    }
    Node {
        id: ringTask
        objectName: "RingTask"
        Hoop {
            id: ring
            x: -11
            y: 4.4
            tint: "#19e3d0"
        }
        Behaviour {
            type: "HitTriggerAreaObjective"
            fields: ({
                    "_triggerObjectRoot": ring,
                    "_triggerAreas": [ring.trigger],
                    "_hitTriggerAreaObjectiveType": "Hoop",
                    "celebrationTimeline": celebration
                })
        }
    }
    Node {
        id: starTask
        objectName: "StarTask"
        JumpTarget {
            id: star
            x: -15
            y: 5
        }
        Behaviour {
            type: "HitTriggerAreaObjective"
            fields: ({
                    "_triggerObjectRoot": star,
                    "_triggerAreas": [star.trigger],
                    "_hitTriggerAreaObjectiveType": "HighJump",
                    "celebrationTimeline": celebration
                })
        }
    }

    Node {
        objectName: "SlingshotManager"
        Behaviour {
            type: "SlingshotManager"
            fields: ({
                    "_trackForward": [-1, 0, 0],
                    "_carStartLocator": carStart,
                    "_jumpStartLocator": launchLocator,
                    "_carTemplate": carShell,
                    "_speedScale": 8,
                    "_horizontalRange": 2,
                    "_objectives": [crates, ringTask, starTask]
                })
        }
    }
}
