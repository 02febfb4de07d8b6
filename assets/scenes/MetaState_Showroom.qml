import QtQuick
import QtQuick3D
import Kit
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

    // The hall's low hum, for as long as the front end shows the showroom.
    Node {
        objectName: "Ambience"

        Behaviour {
            type: "AudioManagerObjectEmitterBehaviour"
            fields: ({
                    "FmodEvent": "event:/Amb/Showroom"
                })
        }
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
        // The idle tour fades the interface out, but for a new car's ceremony, whose card and way on stay in view.
        Behaviour {
            type: "AttractCameraBehaviour"
            fields: ({
                    "_garageCamera": mainCamera,
                    "_attractCameraDelay": 8,
                    "_ceremonyAttractCameraDelay": 8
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

    // The cars stand on the stage's top.
    Node {
        objectName: "CarParent"
        Scene.tag: "CarParent"
        y: stage.top
    }

    Node {
        objectName: "ShowroomFloorLogoParent"

        Mesh {
            objectName: "DefaultFloorLogo"
            mesh: "plane"
            y: stage.top + 0.012
            scale: Qt.vector3d(7.5, 1, 7.5)
            depthBias: 50
            materials: Flare {
                picture: "scenes/showroom/floor_ring_sheet"
                color: Qt.rgba(1, 1, 1, 0.55 + 0.25 * Math.sin(Game.time * 1.4))
            }

            // The ring's dashes march round the car.
            Behaviour {
                type: "FlipBookUvBehaviour"
                fields: ({
                        "_rows": 2,
                        "_columns": 2,
                        "_cellSizeUV": [0.5, 0.5],
                        "_useStandardUVs": true,
                        "_topLeftToBottomRight": true,
                        "_timeOnCell": 0.16
                    })
            }
        }
    }

    Node {
        objectName: "CarScan"
        Scene.tag: "CarScan"
        y: stage.top

        Director {
            duration: 4.2
            tracks: [{
                    "type": "PoseTrack",
                    "target": carLocator,
                    "position": [[0, 0, 1.5, 0], [0.6, 0, 0, 0], [0.75, 0, 0.1, 0], [0.9, 0, 0, 0], [4.2, 0, 0, 0]],
                    "rotation": [[0, 0, -40, 0], [1.0, 0, 0, 0], [3.6, 0, 360, 0], [4.2, 0, 360, 0]]
                }, {
                    "type": "ActivationTrack",
                    "target": revealBurst,
                    "clips": [{
                            "start": 0.65,
                            "duration": 1.4
                        }]
                }, {
                    "type": "AudioManagerSoundTrack",
                    "clips": [{
                            "type": "AudioManagerSoundPlayable",
                            "start": 0,
                            "duration": 3,
                            "FmodEvent": "event:/Celebration/CarReveal"
                        }, {
                            "type": "AudioManagerSoundPlayable",
                            "start": 3,
                            "duration": 1.2,
                            "FmodEvent": "event:/Showroom/Rev"
                        }]
                }, {
                    "type": "CameraTrack",
                    "target": mainCamera,
                    "cuts": [{
                            "start": 0,
                            "camera": revealHigh
                        }, {
                            "start": 1.6,
                            "camera": revealLow,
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

    // The stage that the cars stand on is a mirror: they and the hall's beams stand in it upside down, blurred as its
    // roughness (`mirrorBlur`) says, least where they meet the stage.
    // It is an object of its own, as the reflection is a behaviour; the floor around it is pure decoration.
    Mesh {
        objectName: "Platform"
        mesh: "cylinder"
        y: stage.top / 2
        scale: Qt.vector3d(7.8, stage.top, 7.8)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#1b2452",
                    "gloss": 0.5,
                    "mirror": 0.55,
                    "mirrorBlur": 0.15
                }
            }]

        Behaviour {
            type: "PlaneReflection"
            fields: ({
                    "_reflectionPlaneOffset": stage.top / 2,
                    "_farPlaneFarClipDistance": 40,
                    "_clearColor": "#060a1f",
                    "_lowQualitySettings": {
                        "reflectionMapSize": "x256"
                    },
                    "_highQualitySettings": {
                        "reflectionMapSize": "x768",
                        "useLessSteps": false
                    }
                })
        }
    }

    Node {
        id: stage
        objectName: "Stage"
        Scene.sealed: true
        readonly property real top: 0.08

        Mesh {
            id: floor
            mesh: "disc"
            scale: Qt.vector3d(22, 1, 22)
            receivesShadows: true
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#10183a",
                        "gloss": 0.6
                    }
                }]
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
    }

    // A glowing band round the stage's edge, below its top, with lights running round it.
    Mesh {
        objectName: "StageRim"
        mesh: "cylinder"
        y: stage.top / 2 - 0.005
        scale: Qt.vector3d(8.1, stage.top - 0.01, 8.1)
        materials: Surface {
            color: "#19e3d0"
            picture: "scenes/showroom/rim_lights"
            lit: false
        }

        Behaviour {
            type: "ScrollingUvBehaviour"
            fields: ({
                    "_scrollSpeedU": 0.012,
                    "_scrollSpeedV": 0
                })
        }
    }

    // The showdown's set, far behind the stage: the two teams' prize cars nose to nose between their colours and
    // mascots. Its camera looks back towards the stage, so the left team stands at the greater x.
    Node {
        id: showdownSet
        objectName: "ShowdownSet"
        z: -60

        // The smoke behind the teams' cars costs a software renderer more than it gives.
        Behaviour {
            type: "ObjectVisibilityListBehaviour"
            fields: ({
                    "_objecstToHideAtLevelOne": [leftSmoke, rightSmoke]
                })
        }

        Node {
            id: showdownScene
            objectName: "ShowdownScene"
            Scene.active: false

            Camera {
                id: showdownCamera
                objectName: "ShowdownCamera"
                position: Qt.vector3d(0, 1.5, -14)
                // Level, so that heights on the screen are heights at a depth.
                eulerRotation.y: 180
                fieldOfView: 34
                nearClip: 0.3
                farClip: 60
                backgroundColor: "#060a1f"
                effects: ({
                        "bloom": {
                            "intensity": 1.1
                        },
                        "vignette": {
                            "intensity": 0.4
                        }
                    })

                Behaviour {
                    type: "PostProcessCameraFX"
                }
            }

            Node {
                id: leftCarLocator
                objectName: "LeftCarLocator"
                Scene.tag: "LeftCarLocator"
                x: 2.6
                eulerRotation.y: 90

                Mesh {
                    id: leftUnderglow
                    objectName: "LeftUnderglow"
                    mesh: "plane"
                    y: 0.02
                    scale: Qt.vector3d(2.6, 1, 5.4)
                    look: [{
                            "type": "Material",
                            "shader": "Flare",
                            "parameters": {
                                "picture": "scenes/showroom/floor_ring",
                                "color": "#19e3d0"
                            }
                        }]
                }
            }
            Node {
                id: rightCarLocator
                objectName: "RightCarLocator"
                Scene.tag: "RightCarLocator"
                x: -2.6
                eulerRotation.y: -90

                Mesh {
                    id: rightUnderglow
                    objectName: "RightUnderglow"
                    mesh: "plane"
                    y: 0.02
                    scale: Qt.vector3d(2.6, 1, 5.4)
                    look: [{
                            "type": "Material",
                            "shader": "Flare",
                            "parameters": {
                                "picture": "scenes/showroom/floor_ring",
                                "color": "#ff3ea5"
                            }
                        }]
                }
            }

            Node {
                id: leftMascotAnchor
                objectName: "LeftMascotAnchor"
                position: Qt.vector3d(7.4, 0, 4)

                Node {
                    id: leftMascot
                    objectName: "LeftMascot"
                    Scene.active: false

                    Mesh {
                        id: leftMascotPicture
                        objectName: "LeftMascotPicture"
                        mesh: "quad"
                        position: Qt.vector3d(-2.3, 0.6, 0)
                        eulerRotation.y: 180
                        scale: Qt.vector3d(4.2, 4.2, 1)
                        look: [{
                                "type": "Material",
                                "shader": "Surface",
                                "parameters": {
                                    "blend": "alpha",
                                    "lit": false
                                }
                            }]
                    }
                }
            }
            Node {
                id: rightMascotAnchor
                objectName: "RightMascotAnchor"
                position: Qt.vector3d(-7.4, 0, 4)

                Node {
                    id: rightMascot
                    objectName: "RightMascot"
                    Scene.active: false

                    Mesh {
                        id: rightMascotPicture
                        objectName: "RightMascotPicture"
                        mesh: "quad"
                        position: Qt.vector3d(2.3, 0.6, 0)
                        eulerRotation.y: 180
                        // Mirrored, so that both mascots look at the cars.
                        scale: Qt.vector3d(-4.2, 4.2, 1)
                        look: [{
                                "type": "Material",
                                "shader": "Surface",
                                "parameters": {
                                    "blend": "alpha",
                                    "lit": false
                                }
                            }]
                    }
                }
            }

            Particles {
                id: leftSmoke
                objectName: "LeftSmoke"
                position: Qt.vector3d(4.2, 0.15, 0)
                blend: "alpha"
                rate: 16
                life: 2.2
                area: Qt.vector3d(0.4, 0.05, 0.8)
                velocity: Qt.vector3d(1.1, 0.55, 0)
                spread: Qt.vector3d(0.4, 0.25, 0.3)
                startSize: 0.6
                endSize: 2.4
                startColor: Qt.rgba(0.78, 0.8, 0.92, 0.5)
            }
            Particles {
                id: rightSmoke
                objectName: "RightSmoke"
                position: Qt.vector3d(-4.2, 0.15, 0)
                blend: "alpha"
                rate: 16
                life: 2.2
                area: Qt.vector3d(0.4, 0.05, 0.8)
                velocity: Qt.vector3d(-1.1, 0.55, 0)
                spread: Qt.vector3d(0.4, 0.25, 0.3)
                startSize: 0.6
                endSize: 2.4
                startColor: Qt.rgba(0.78, 0.8, 0.92, 0.5)
            }

            // The teams' colours behind the cars, on a dark wall that hides the stage.
            Mesh {
                id: leftPanel
                objectName: "LeftTeamPanel"
                mesh: "quad"
                position: Qt.vector3d(9.25, 4.2, 9.5)
                eulerRotation.y: 180
                scale: Qt.vector3d(18.5, 11, 1)
                look: [{
                        "type": "Material",
                        "shader": "Flare",
                        "parameters": {
                            "picture": "scenes/showroom/showdown_panel",
                            "color": "#19e3d0"
                        }
                    }]
            }
            Mesh {
                id: rightPanel
                objectName: "RightTeamPanel"
                mesh: "quad"
                position: Qt.vector3d(-9.25, 4.2, 9.5)
                eulerRotation.y: 180
                scale: Qt.vector3d(-18.5, 11, 1)
                look: [{
                        "type": "Material",
                        "shader": "Flare",
                        "parameters": {
                            "picture": "scenes/showroom/showdown_panel",
                            "color": "#ff3ea5"
                        }
                    }]
            }
            Mesh {
                id: leftSunrise
                objectName: "LeftSunrise"
                mesh: "quad"
                position: Qt.vector3d(3.2, 1.4, 8)
                eulerRotation.y: 180
                scale: Qt.vector3d(9, 9, 1)
                look: [{
                        "type": "Material",
                        "shader": "Flare",
                        "parameters": {
                            "picture": "scenes/showroom/showdown_sunrise",
                            "color": "#7ff6ea"
                        }
                    }]
            }
            Mesh {
                id: rightSunrise
                objectName: "RightSunrise"
                mesh: "quad"
                position: Qt.vector3d(-3.2, 1.4, 8)
                eulerRotation.y: 180
                scale: Qt.vector3d(9, 9, 1)
                look: [{
                        "type": "Material",
                        "shader": "Flare",
                        "parameters": {
                            "picture": "scenes/showroom/showdown_sunrise",
                            "color": "#ff9fd2"
                        }
                    }]
            }

            Node {
                Scene.sealed: true

                // Lights the set from the camera's side while it shows; the stage's sky lights it from behind.
                Sky {
                    visible: showdownScene.visible
                    toSun: Qt.vector3d(0.45, 0.8, -0.55)
                    sunColor: "#c4caea"
                    ambientColor: "#47538a"
                    zenithColor: "#070b22"
                    horizonColor: "#4a2270"
                    groundColor: "#0b1028"
                    sunGlow: 0
                    fogStart: 30
                    fogEnd: 90
                }
            }

            Node {
                objectName: "ShowdownStage"
                Scene.sealed: true
                // The floor stands where the cars do, wherever the screen wants them.
                y: leftCarLocator.y

                Mesh {
                    mesh: "quad"
                    position: Qt.vector3d(0, 4, 10)
                    eulerRotation.y: 180
                    scale: Qt.vector3d(40, 16, 1)
                    materials: Surface {
                        color: "#0a0f2c"
                        lit: false
                    }
                }
                Mesh {
                    mesh: "disc"
                    scale: Qt.vector3d(34, 1, 34)
                    receivesShadows: true
                    materials: Surface {
                        color: "#141a42"
                        gloss: 0.55
                    }
                }
                Mesh {
                    mesh: "plane"
                    y: 0.015
                    scale: Qt.vector3d(2.6, 1, 2.6)
                    materials: Flare {
                        picture: "scenes/showroom/showdown_versus"
                        color: Qt.rgba(1, 0.86, 0.35, showdownLook.shown * (0.55 + 0.2 * Math.sin(Game.time * 3)))
                    }
                }
                Repeater3D {
                    model: 2
                    delegate: Mesh {
                        required property int index
                        mesh: "quad"
                        position: Qt.vector3d(index ? -3.6 : 3.6, 4.4, 1.2)
                        eulerRotation: Qt.vector3d(0, 180, index ? 14 : -14)
                        scale: Qt.vector3d(2.6, 9, 1)
                        materials: Flare {
                            picture: "scenes/showroom/light_beam"
                            color: Qt.rgba(1, 1, 1, 0.16 * showdownLook.shown)
                        }
                    }
                }
            }

            Animator {
                id: showdownLook
                // 0 while the set is out of sight, 1 once it has come in.
                readonly property real shown: state === "Shown" ? 1 : state === "Showing" ? progress : state === "Hiding" ? 1 - progress : 0

                states: [{
                        "name": "Hidden"
                    }, {
                        "name": "Showing",
                        "length": 0.6
                    }, {
                        "name": "Shown",
                        "loop": true
                    }, {
                        "name": "Hiding",
                        "length": 0.3
                    }]
                transitions: [{
                        "from": "Hidden",
                        "to": "Showing",
                        "when": {
                            "IsActivated": true
                        }
                    }, {
                        "from": "Showing",
                        "to": "Hiding",
                        "when": {
                            "IsActivated": false
                        }
                    }, {
                        "from": "Showing",
                        "to": "Shown"
                    }, {
                        "from": "Shown",
                        "to": "Hiding",
                        "when": {
                            "IsActivated": false
                        }
                    }, {
                        "from": "Hiding",
                        "to": "Showing",
                        "when": {
                            "IsActivated": true
                        }
                    }, {
                        "from": "Hiding",
                        "to": "Hidden"
                    }]
            }

            Director {
                id: showdownDirector
            }
        }

        Behaviour {
            type: "Showdown3DShowroomContainer"
            fields: ({
                    "_showdown3DSceneParent": showdownScene,
                    "_showdownCamera": showdownCamera,
                    "_mainCamera": mainCamera,
                    "_screenAnimator": showdownLook,
                    "_playableDirector": showdownDirector,
                    "_carDirector": showdownDirector,
                    "_carEntryPlayable": {
                        "type": "Timeline",
                        "duration": 1.6,
                        "tracks": [{
                                "type": "PoseTrack",
                                "name": "LeftCarTrack",
                                "position": [[0, 0, 0, -9], [1.05, 0, 0, 0.18], [1.35, 0, 0, 0], [1.6, 0, 0, 0]],
                                "rotation": [[0, 0, 0, 0], [0.95, 0, 0, 0], [1.15, 3, 0, 0], [1.45, 0, 0, 0], [1.6, 0, 0, 0]]
                            }, {
                                "type": "PoseTrack",
                                "name": "RightCarTrack",
                                "position": [[0, 0, 0, -9], [1.05, 0, 0, 0.18], [1.35, 0, 0, 0], [1.6, 0, 0, 0]],
                                "rotation": [[0, 0, 0, 0], [0.95, 0, 0, 0], [1.15, 3, 0, 0], [1.45, 0, 0, 0], [1.6, 0, 0, 0]]
                            }, {
                                "type": "PoseTrack",
                                "target": leftMascotPicture,
                                "scale": [[0, 0, 0, 1], [0.9, 0, 0, 1], [1.25, 4.6, 4.6, 1], [1.6, 4.2, 4.2, 1]]
                            }, {
                                "type": "PoseTrack",
                                "target": rightMascotPicture,
                                "scale": [[0, 0, 0, 1], [0.9, 0, 0, 1], [1.25, -4.6, 4.6, 1], [1.6, -4.2, 4.2, 1]]
                            }]
                    },
                    "_carLoopPlayable": {
                        "type": "Timeline",
                        "duration": 2.4,
                        "tracks": [{
                                "type": "PoseTrack",
                                "name": "LeftCarTrack",
                                "position": [[0, 0, 0, 0], [0.6, 0, 0.015, 0], [1.2, 0, 0, 0], [1.8, 0, 0.015, 0], [2.4, 0, 0, 0]],
                                "rotation": [[0, 0, 0, 0], [0.3, -0.5, 0, 0], [0.6, 0, 0, 0], [1.5, -0.5, 0, 0], [2.4, 0, 0, 0]]
                            }, {
                                "type": "PoseTrack",
                                "name": "RightCarTrack",
                                "position": [[0, 0, 0, 0], [0.6, 0, 0.015, 0], [1.2, 0, 0, 0], [1.8, 0, 0.015, 0], [2.4, 0, 0, 0]],
                                "rotation": [[0, 0, 0, 0], [0.9, -0.5, 0, 0], [1.2, 0, 0, 0], [2.1, -0.5, 0, 0], [2.4, 0, 0, 0]]
                            }, {
                                "type": "PoseTrack",
                                "target": leftMascotPicture,
                                "position": [[0, -2.3, 0.6, 0], [1.2, -2.3, 0.75, 0], [2.4, -2.3, 0.6, 0]]
                            }, {
                                "type": "PoseTrack",
                                "target": rightMascotPicture,
                                "position": [[0, 2.3, 0.75, 0], [1.2, 2.3, 0.6, 0], [2.4, 2.3, 0.75, 0]]
                            }]
                    },
                    "_leftTeamRepresentation": leftTeam,
                    "_rightTeamRepresentation": rightTeam,
                    "_cameraTruckBounds": 0.6,
                    "_leftMascotAnchor": leftMascotAnchor,
                    "_rightMascotAnchor": rightMascotAnchor,
                    "_leftCarLocator": leftCarLocator,
                    "_rightCarLocator": rightCarLocator,
                    "_leftCarSmoke": leftSmoke,
                    "_rightCarSmoke": rightSmoke,
                    "_noseGapAdjuster": -0.3
                })
        }
        Behaviour {
            id: leftTeam
            type: "ShowdownTeamRepresentationViewBehaviour"
            fields: ({
                    "_3DMascotRenderer": leftMascotPicture,
                    "_3DMascotObject": leftMascot,
                    "_3DBaseColoredRenderers": [leftPanel, leftUnderglow],
                    "_3DSunriseColoredRenderer": leftSunrise
                })
        }
        Behaviour {
            id: rightTeam
            type: "ShowdownTeamRepresentationViewBehaviour"
            fields: ({
                    "_3DMascotRenderer": rightMascotPicture,
                    "_3DMascotObject": rightMascot,
                    "_3DBaseColoredRenderers": [rightPanel, rightUnderglow],
                    "_3DSunriseColoredRenderer": rightSunrise
                })
        }
    }
}
