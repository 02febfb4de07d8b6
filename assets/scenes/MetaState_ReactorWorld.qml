import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "arcade"

// The reactor: a glowing core on a ring of bays. Every car driven through the portal lands in the next bay and
// charges the core, whose colour falls from blue through turquoise and yellow to red as it drains.
Scene {
    id: world
    readonly property var stateColours: ["#2f8cff", "#19e3d0", "#ffc531", "#ff4d5e"]
    readonly property color coreColour: stateColours[Math.max(0, Math.min(3, core.parameters.ReactorState || 0))]

    Sky {
        toSun: Qt.vector3d(-0.3, 0.9, 0.3)
        sunColor: "#9aa8d8"
        ambientColor: "#2a3468"
        zenithColor: "#04061a"
        horizonColor: "#1c1248"
        groundColor: "#070b24"
        fogStart: 40
        fogEnd: 120
    }
    Camera {
        id: mainCamera
        objectName: "MainCamera"
        Scene.tag: "MainCamera"
        position: Qt.vector3d(0, 14, 26)
        fieldOfView: 50
        farClip: 300
        backgroundColor: "#04061a"
        effects: ({
                "bloom": {
                    "intensity": 1.4
                },
                "vignette": {
                    "intensity": 0.35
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
        id: coreTarget
        objectName: "CoreTarget"
        y: 4
    }
    Node {
        id: overview
        objectName: "OverviewCamera"
        position: Qt.vector3d(0, 13, 24)
        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 10,
                    "fieldOfView": 50,
                    "lookAt": coreTarget
                })
        }
    }

    Mesh {
        objectName: "Collider Plane"
        mesh: "box"
        y: -0.5
        scale: Qt.vector3d(90, 1, 90)
        materials: Surface {
            color: "#0d1540"
        }
        Behaviour {
            type: "BoxCollider"
        }
    }
    Mesh {
        mesh: "disc"
        y: 0.03
        scale: Qt.vector3d(30, 1, 30)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(world.coreColour.r, world.coreColour.g, world.coreColour.b, 0.5)
        }
    }

    // The core itself, pulsing in the colour of its charge.
    Node {
        id: coreNode
        objectName: "ReactorCore"
        y: 4
        Mesh {
            mesh: "cylinder"
            y: -2.5
            scale: Qt.vector3d(3, 3, 3)
            materials: Surface {
                color: "#22357e"
                gloss: 0.6
            }
        }
        Mesh {
            mesh: "sphere"
            scale: Qt.vector3d(3.2, 3.2, 3.2).times(1 + 0.05 * Math.sin(Game.time * 4))
            materials: Surface {
                color: world.coreColour
                gloss: 0.8
            }
        }
        Mesh {
            mesh: "quad"
            scale: Qt.vector3d(11, 11, 1)
            eulerRotation.y: Game.time * 40
            materials: Flare {
                picture: "scenes/arcade/hoop_ring"
                color: world.coreColour
            }
        }
        Particles {
            rate: 40
            life: 1.6
            velocity: Qt.vector3d(0, 3, 0)
            spread: Qt.vector3d(3, 1, 3)
            startSize: 0.4
            endSize: 0.05
            startColor: world.coreColour
        }
        Animator {
            id: core
            states: [{
                    "name": "Running"
                }]
        }
        Node {
            id: environment
            Animator {
                id: surroundings
                states: [{
                        "name": "Running"
                    }]
            }
        }
    }

    ReactorBay {
        id: bay1
        x: 0
        z: -10
        tint: world.coreColour
    }
    ReactorBay {
        id: bay2
        x: 10
        z: 0
        tint: world.coreColour
    }
    ReactorBay {
        id: bay3
        x: 0
        z: 10
        tint: world.coreColour
    }
    ReactorBay {
        id: bay4
        x: -10
        z: 0
        tint: world.coreColour
    }
    Node {
        id: endCar
        objectName: "EndCarLocation"
        y: 8
        z: 4
    }
    Node {
        id: startLocator
        objectName: "StartLocator"
        z: 16
    }
    Node {
        id: chargeFlash
        objectName: "ChargeFlash"
        Scene.active: false
        Particles {
            loop: false
            duration: 0.3
            burst: 50
            rate: 0
            life: 0.8
            velocity: Qt.vector3d(0, 6, 0)
            spread: Qt.vector3d(4, 4, 4)
            startSize: 0.5
            endSize: 0.05
            startColor: world.coreColour
        }
        Behaviour {
            type: "ScoreFlashBehaviour"
            fields: ({
                    "_seconds": 0.8
                })
        }
    }

    Component {
        id: carShell
        Node {
            objectName: "SlingshotCar"
            Behaviour {
                type: "Rigidbody"
                fields: ({
                        "isKinematic": true
                    })
            }
            Behaviour {
                type: "BoxCollider"
                fields: ({
                        "center": [0, 0.45, 0],
                        "size": [1.4, 0.9, 3]
                    })
            }
            Behaviour {
                type: "SlingshotCar"
            }
        }
    }

    Node {
        id: introAnimation
        objectName: "IntroAnimation"
        Node {
            id: introCam
            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 30,
                        "fieldOfView": 50,
                        "lookAt": coreTarget
                    })
            }
        }
        Director {
            duration: 3
            tracks: [{
                    "type": "PoseTrack",
                    "target": introCam,
                    "position": [[0, 20, 30, 20], [3, 0, 13, -24]]
                }]
        }
    }
    Node {
        id: endAnimation
        objectName: "EndAnimation"
        Node {
            id: endCam
            Behaviour {
                type: "VirtualCamera"
                fields: ({
                        "priority": 30,
                        "fieldOfView": 40,
                        "lookAt": endCar
                    })
            }
        }
        Director {
            duration: 3
            tracks: [{
                    "type": "PoseTrack",
                    "target": endCam,
                    "position": [[0, 0, 13, -24], [3, 8, 10, -14]]
                }]
        }
    }

    Node {
        id: reactorTuning
        objectName: "ReactorTuning"
        // The bays fill round the ring from the one nearest the camera, so that the first car is not hidden behind
        // the core.
        Behaviour {
            type: "ReactorBehaviour"
            fields: ({
                    "_reactorAnimator": core,
                    "_environmentReactorAnimator": surroundings,
                    "_reactorCars": [bay3, bay2, bay1, bay4],
                    "_endCarLocation": endCar,
                    "_reactorMinDificultyCurve": [[0, 0.012], [1, 0.035]],
                    "_reactorMaxDificultyCurve": [[0, 0.025], [1, 0.07]],
                    "_minLapTimeSeconds": 2,
                    "_maxLapTimeSeconds": 8,
                    "_difficultyCurveDuration": 90,
                    "_carAddTime": 0.08,
                    "_scoreInterval": 2,
                    "StateHigh": {
                        "_carScanAnimationState": "Anim_ReactorCarScan_HighSuccess",
                        "_statePercent": 0.75,
                        "_intervalScore": 10,
                        "_launchScore": 25,
                        "_stateColor": "#2f8cff",
                        "_difficultyMultiplier": 1,
                        "_audioParamMin": 0,
                        "_audioParamMax": 20
                    },
                    "StateNeutral": {
                        "_carScanAnimationState": "Anim_ReactorCarScan_NeutralSuccess",
                        "_statePercent": 0.5,
                        "_intervalScore": 8,
                        "_launchScore": 50,
                        "_stateColor": "#19e3d0",
                        "_difficultyMultiplier": 1.2,
                        "_audioParamMin": 20,
                        "_audioParamMax": 50
                    },
                    "StateLow": {
                        "_carScanAnimationState": "Anim_ReactorCarScan_LowSuccess",
                        "_statePercent": 0.25,
                        "_intervalScore": 6,
                        "_launchScore": 75,
                        "_stateColor": "#ffc531",
                        "_difficultyMultiplier": 1.4,
                        "_audioParamMin": 50,
                        "_audioParamMax": 80
                    },
                    "StateCritical": {
                        "_carScanAnimationState": "Anim_ReactorCarScan_CriticalSuccess",
                        "_statePercent": 0,
                        "_intervalScore": 4,
                        "_launchScore": 100,
                        "_stateColor": "#ff4d5e",
                        "_difficultyMultiplier": 1.6,
                        "_audioParamMin": 80,
                        "_audioParamMax": 120
                    }
                })
        }
    }

    // Shift with D shows the launch figures over the play.
    Node {
        id: debugStats
        objectName: "DebugStats"
        Behaviour {
            type: "ReactorDebugStats"
        }
    }
    Node {
        id: reactorGame
        objectName: "ReactorGame"
        Node {
            id: reactorLogic
            objectName: "ReactorLogic"
            Behaviour {
                type: "ReactorGameLogic"
                fields: ({
                        "_reactorBehaviour": reactorTuning,
                        "_debugStats": debugStats,
                        "_launchParameters": {
                            "_carPrefab": carShell,
                            "_startLocator": startLocator,
                            "_launchEffect": chargeFlash,
                            "_maximumActiveCars": 8
                        }
                    })
            }
        }
        Behaviour {
            type: "PortalArcadeReactorGameBehaviour"
            fields: ({
                    "_miniGameType": "Reactor",
                    "_reactor": reactorLogic,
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
                    "_gameBehaviours": [reactorGame]
                })
        }
    }
}
