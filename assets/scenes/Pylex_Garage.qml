import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "../pylex/ui"

// The garage play-set experience's scene: a neon garage, a race strip and a dinosaur's canyon, each a sub-scene on a
// render layer of its own with its own camera, and beside them the experience's message box, its messages, its
// voice-over source, its mixer and its string tables.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.3, 0.85, 0.45)
        sunColor: "#aab6e6"
        ambientColor: "#46508a"
        zenithColor: "#060a1f"
        horizonColor: "#341a5e"
        groundColor: "#0a0e24"
        sunGlow: 0
        fogStart: 30
        fogEnd: 90
    }

    // The dinosaur's hide.
    component Skin: Surface {
        color: "#52e87a"
        gloss: 0.25
    }
    component DarkSkin: Surface {
        color: "#36b85c"
        gloss: 0.2
    }
    component Neon: Mesh {
        property color glow: Theme.teal
        mesh: "box"
        materials: Surface {
            color: glow
            lit: false
        }
    }
    // The welcome sign's tubes: a frame of four and three diamonds in a row. Dark, they take the hall's light; shining,
    // they light themselves.
    component SignTubes: Node {
        id: tubes
        property color frameColour: "#2a3470"
        property color diamondColour: "#2a3470"
        property bool shining: false
        Repeater3D {
            model: 4
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: index < 2 ? Qt.vector3d(0, index ? 0.6 : -0.6, 0) : Qt.vector3d(index === 3 ? 3.6 : -3.6, 0, 0)
                scale: index < 2 ? Qt.vector3d(7.3, 0.1, 0.08) : Qt.vector3d(0.1, 1.3, 0.08)
                materials: Surface {
                    color: tubes.frameColour
                    lit: !tubes.shining
                }
            }
        }
        Repeater3D {
            model: 3
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: Qt.vector3d((index - 1) * 1.6, 0, 0)
                eulerRotation.z: 45
                scale: Qt.vector3d(0.6, 0.6, 0.06)
                materials: Surface {
                    color: tubes.diamondColour
                    lit: !tubes.shining
                }
            }
        }
    }

    Node {
        id: garage
        objectName: "GarageSubScene"
        Scene.active: false

        Camera {
            id: garageCamera
            position: Qt.vector3d(0, 3.2, 9.5)
            eulerRotation.x: -12
            fieldOfView: 50
            backgroundColor: "#060a1f"
        }
        // The floor, the back wall and the two side walls of the garage.
        Mesh {
            mesh: "box"
            y: -0.05
            scale: Qt.vector3d(26, 0.1, 20)
            materials: Surface {
                color: "#131c46"
                gloss: 0.4
            }
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0, 5, -8)
            scale: Qt.vector3d(26, 10, 0.4)
            materials: Surface {
                color: "#1b2a66"
            }
        }
        Repeater3D {
            model: 2
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: Qt.vector3d(index ? 12 : -12, 5, 0)
                scale: Qt.vector3d(0.4, 10, 20)
                materials: Surface {
                    color: "#17235a"
                }
            }
        }
        // The collection wall's upper shelves, above its bays.
        Repeater3D {
            model: 6
            delegate: Node {
                required property int index
                position: Qt.vector3d((index % 6 - 2.5) * 3.2, 4.6, -7.6)
                Mesh {
                    mesh: "box"
                    scale: Qt.vector3d(2.8, 0.12, 1.2)
                    materials: Surface {
                        color: "#2a3d8f"
                    }
                }
                Neon {
                    y: 0.08
                    z: 0.62
                    scale: Qt.vector3d(2.8, 0.05, 0.05)
                    glow: index % 2 ? Theme.magenta : Theme.teal
                }
            }
        }
        // The turntable in the middle, where the car stands: a low disc, which the car's placeholder stands on.
        Mesh {
            objectName: "Turntable"
            mesh: "cylinder"
            y: 0.02
            scale: Qt.vector3d(5.2, 0.04, 5.2)
            materials: Surface {
                color: "#22357e"
                gloss: 0.6
            }
        }
        Mesh {
            mesh: "cylinder"
            y: 0.015
            scale: Qt.vector3d(5.5, 0.03, 5.5)
            materials: Surface {
                color: Theme.teal
                lit: false
            }
        }
        // The car wash's arch at the left and the wheel change's lift at the right, with their robot arms.
        Node {
            position: Qt.vector3d(-7.5, 0, -2)
            Repeater3D {
                model: 2
                delegate: Mesh {
                    required property int index
                    mesh: "box"
                    position: Qt.vector3d(index ? 1.6 : -1.6, 2.2, 0)
                    scale: Qt.vector3d(0.4, 4.4, 0.6)
                    materials: Surface {
                        color: "#2f8cff"
                    }
                }
            }
            Mesh {
                mesh: "box"
                y: 4.5
                scale: Qt.vector3d(3.8, 0.4, 0.8)
                materials: Surface {
                    color: "#2f8cff"
                }
            }
            Neon {
                y: 4.2
                z: 0.42
                scale: Qt.vector3d(3.4, 0.08, 0.05)
                glow: Theme.teal
            }
        }
        Node {
            position: Qt.vector3d(7.5, 0, -2)
            Mesh {
                mesh: "box"
                y: 0.3
                scale: Qt.vector3d(3.6, 0.6, 2.4)
                materials: Surface {
                    color: "#ff8a2a"
                }
            }
            Mesh {
                mesh: "box"
                position: Qt.vector3d(0, 2.5, -1)
                scale: Qt.vector3d(0.5, 5, 0.5)
                materials: Surface {
                    color: "#ffc531"
                }
            }
            Neon {
                position: Qt.vector3d(0, 0.62, 1.22)
                scale: Qt.vector3d(3.6, 0.06, 0.05)
                glow: Theme.magenta
            }
        }
        // The welcome sign above the shelves: its tubes stay dark until the intro lights them.
        SignTubes {
            position: Qt.vector3d(0, 6.6, -7.7)
        }
        // Ceiling strips.
        Repeater3D {
            model: 4
            delegate: Neon {
                required property int index
                position: Qt.vector3d((index - 1.5) * 5, 9.6, -1)
                scale: Qt.vector3d(0.2, 0.1, 14)
                glow: index % 2 ? Theme.magenta : Theme.teal
            }
        }
        Behaviour {
            id: garageSubScene
            type: "PylexSubSceneBehaviour"
            fields: ({
                    "_camera": garageCamera,
                    "_renderlayerName": "PylexGarage"
                })
        }
        // The car in the middle: transitions move the mover; the car takes the placeholder's place on the jack.
        Node {
            id: carMover
            eulerRotation.y: 90
            Node {
                id: carJack
                Node {
                    id: carPlaceholder
                    objectName: "CarRoot"
                    y: 0.04
                }
                Behaviour {
                    type: "PylexCarWheelsControllerBehaviour"
                }
            }
        }
        Node {
            id: jackLift
            objectName: "JackLift"
            Mesh {
                mesh: "box"
                y: 0.07
                scale: Qt.vector3d(1.6, 0.06, 0.9)
                materials: Surface {
                    color: "#ffc531"
                    gloss: 0.4
                }
            }
        }
        Node {
            id: mainSlot
            Behaviour {
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [carPlaceholder]
                    })
            }
        }
        Node {
            id: carTransitions
            // What the car in the middle sounds like as it moves; an electric car's engine swaps its own in.
            Behaviour {
                id: carAudio
                type: "AudioSource"
                fields: ({
                        "mixer": "pylex/audio/PylexMixer",
                        "outputAudioMixerGroup": "GarageSFX"
                    })
            }
            Behaviour {
                id: carDriveInSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/CarDriveIn"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: carDriveOutSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/CarDriveOut"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: carSpinOutSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/CarSpinOut"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: carSpinInSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/CarSpinIn"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: jackRaiseSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/JackRaise"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: jackLowerSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/JackLower"],
                        "_audioSource": carAudio
                    })
            }
            Behaviour {
                id: jackThrowSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/JackThrow"],
                        "_audioSource": carAudio
                    })
            }
            Node {
                id: tFancyExitEntry0
                Scene.active: false
                Director {
                    duration: 0.9
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.3, 0, 0.9, 0], [0.9, 0, 9, 0]],
                            "rotation": [[0, 0, -90, 0], [0.9, 0, 450, 0]]
                        }]
                }
            }
            Node {
                id: tFancyExitEntry1
                Scene.active: false
                Director {
                    duration: 1.2
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 9, 0], [0.9, 0, 0.4, 0], [1.2, 0, 0, 0]],
                            "rotation": [[0, 0, -630, 0], [1.2, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tFirstTimeEntry0
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tSimpleEntry0
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tEnter0
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tSimpleExit0
                Scene.active: false
                Director {
                    duration: 1.3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.5, -1.5, 0, 0], [1.3, -15, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tExit0
                Scene.active: false
                Director {
                    duration: 1.3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.5, -1.5, 0, 0], [1.3, -15, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tExitEnter0
                Scene.active: false
                Director {
                    duration: 1.3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.5, -1.5, 0, 0], [1.3, -15, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tExitEnter1
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tRaiseJack0
                Scene.active: false
                Director {
                    duration: 1.0
                    wrapMode: "Hold"
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.9, 0, 1.1, 0], [1.0, 0, 1.1, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 0, 0], [0.9, 0, 1.1, 0], [1.0, 0, 1.1, 0]]
                        }]
                }
            }
            Node {
                id: tJackLowerAndExit0
                Scene.active: false
                Director {
                    duration: 0.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]]
                        }]
                }
            }
            Node {
                id: tJackLowerAndExit1
                Scene.active: false
                Director {
                    duration: 1.3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.5, -1.5, 0, 0], [1.3, -15, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tJackThrowAndLower0
                Scene.active: false
                Director {
                    duration: 0.9
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 1.1, 0], [0.35, -1.5, 2.4, 0], [0.9, -15, 0.2, 0]],
                            "rotation": [[0, 0, -90, 0], [0.35, 0, -90, -25], [0.9, 0, -90, -160]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]]
                        }]
                }
            }
            Node {
                id: tJackLowerAndExitEnter0
                Scene.active: false
                Director {
                    duration: 0.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]]
                        }]
                }
            }
            Node {
                id: tJackLowerAndExitEnter1
                Scene.active: false
                Director {
                    duration: 1.3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 0, 0], [0.5, -1.5, 0, 0], [1.3, -15, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tJackLowerAndExitEnter2
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tJackThrowAndLowerAndEnter0
                Scene.active: false
                Director {
                    duration: 0.9
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 1.1, 0], [0.35, -1.5, 2.4, 0], [0.9, -15, 0.2, 0]],
                            "rotation": [[0, 0, -90, 0], [0.35, 0, -90, -25], [0.9, 0, -90, -160]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]]
                        }]
                }
            }
            Node {
                id: tJackThrowAndLowerAndEnter1
                Scene.active: false
                Director {
                    duration: 1.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 14, 0, 0], [1.0, 2.2, 0, 0], [1.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }]
                }
            }
            Node {
                id: tLowerJack0
                Scene.active: false
                Director {
                    duration: 0.6
                    tracks: [{
                            "type": "PoseTrack",
                            "target": carMover,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]],
                            "rotation": [[0, 0, -90, 0], [1.6, 0, -90, 0]]
                        }, {
                            "type": "PoseTrack",
                            "target": jackLift,
                            "position": [[0, 0, 1.1, 0], [0.6, 0, 0, 0]]
                        }]
                }
            }
        }
        Node {
            id: hubTimelines
            Node {
                id: introEntry
                Director {
                    duration: 3.5
                    tracks: [{
                            "type": "PoseTrack",
                            "target": garageCamera,
                            "position": [[0, 0, 7, -18], [3.5, 0, 3.6, -10.5]],
                            "rotation": [[0, 12, 0, 0], [3.5, 12, 0, 0]]
                        }]
                }
            }
            Node {
                id: introExit
                Director {
                    duration: 0.4
                }
            }
            Node {
                id: collectionEntry
                Director {
                    duration: 1.0
                    tracks: [{
                            "type": "PoseTrack",
                            "target": garageCamera,
                            "position": [[0, 0, 3.6, -10.5], [1.0, 0, 3.2, -9.5]],
                            "rotation": [[0, 12, 0, 0], [1.0, 12, 0, 0]]
                        }]
                }
            }
            Node {
                id: collectionExit
                Director {
                    duration: 0.4
                }
            }
            Node {
                id: carWashEntry
                Director {
                    duration: 1.0
                    tracks: [{
                            "type": "PoseTrack",
                            "target": garageCamera,
                            "position": [[0, 0, 3.2, -9.5], [1.0, -0.6, 2.4, -6.2]],
                            "rotation": [[0, 12, 0, 0], [1.0, 12, 0, 0]]
                        }]
                }
            }
            Node {
                id: carWashExit
                Director {
                    duration: 0.4
                }
            }
            // Up to the car raised on the jack, with its roof clear of the heads-up bar.
            Node {
                id: wheelChangeEntry
                Director {
                    duration: 1.0
                    tracks: [{
                            "type": "PoseTrack",
                            "target": garageCamera,
                            "position": [[0, 0, 3.2, -9.5], [1.0, 0.6, 1.9, -6.4]],
                            "rotation": [[0, 12, 0, 0], [1.0, 4, 0, 0]]
                        }]
                }
            }
            Node {
                id: wheelChangeExit
                Director {
                    duration: 0.4
                }
            }
        }
        Node {
            id: introHub
            // Once the garage has opened, the welcome sign buzzes into light, flickering.
            Node {
                id: ambientSignOn
                objectName: "AmbientSignOn"
                Scene.active: false
                position: Qt.vector3d(0, 6.6, -7.62)
                readonly property real t: ambientSignOnClips.time
                readonly property real lit: t < 0.9 ? (Math.floor(t * 14) % 3 === 1 ? 0.15 : 1) : t > 1.4 ? (1.6 - t) * 5 : 1
                // From the dark tube's colour to the lit one.
                function glowing(r, g, b) {
                    return Qt.rgba(0.165 + (r - 0.165) * lit, 0.204 + (g - 0.204) * lit, 0.439 + (b - 0.439) * lit, 1);
                }
                SignTubes {
                    shining: true
                    frameColour: ambientSignOn.glowing(0.1, 0.89, 0.82)
                    diamondColour: ambientSignOn.glowing(1, 0.18, 0.59)
                }
                Clips {
                    id: ambientSignOnClips
                    clips: [{
                            "name": "SignOn",
                            "duration": 1.6
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/NeonBuzz"
                        })
                }
            }
            Behaviour {
                id: introAmbient
                type: "AnimLauncher"
                fields: ({
                        "_animationObjects": [{
                                "animatedObject": ambientSignOn,
                                "animation": ambientSignOnClips
                            }],
                        "_playAnimationAfterMin": 0.2,
                        "_playAnimationAfterMax": 0.3
                    })
            }
            Behaviour {
                id: introBehaviour
                type: "PylexIntroHubBehaviour"
                fields: ({
                        "_ambientAnimLauncherList": [introAmbient]
                    })
            }
        }
        Node {
            id: collectionHub
            Node {
                id: bay0
                position: Qt.vector3d(-8.0, 0.9, -7.0)
                readonly property real open: bay0Doors.state === "Anim_HubContainerOpen" ? bay0Doors.progress : bay0Doors.state === "Anim_HubContainerClose" ? 1 - bay0Doors.progress : 0
                Node {
                    Node {
                        id: bay0Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay0.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay0.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#1f3f8f"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay0.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.teal
                }
                Animator {
                    id: bay0Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay0Car]
                        })
                }
            }
            Node {
                id: bay1
                position: Qt.vector3d(-4.800000000000001, 0.9, -7.0)
                readonly property real open: bay1Doors.state === "Anim_HubContainerOpen" ? bay1Doors.progress : bay1Doors.state === "Anim_HubContainerClose" ? 1 - bay1Doors.progress : 0
                Node {
                    Node {
                        id: bay1Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay1.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay1.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#3a2a86"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay1.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.magenta
                }
                Animator {
                    id: bay1Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay1Car]
                        })
                }
            }
            Node {
                id: bay2
                position: Qt.vector3d(-1.6, 0.9, -7.0)
                readonly property real open: bay2Doors.state === "Anim_HubContainerOpen" ? bay2Doors.progress : bay2Doors.state === "Anim_HubContainerClose" ? 1 - bay2Doors.progress : 0
                Node {
                    Node {
                        id: bay2Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay2.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay2.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#1f3f8f"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay2.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.teal
                }
                Animator {
                    id: bay2Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay2Car]
                        })
                }
            }
            Node {
                id: bay3
                position: Qt.vector3d(1.6, 0.9, -7.0)
                readonly property real open: bay3Doors.state === "Anim_HubContainerOpen" ? bay3Doors.progress : bay3Doors.state === "Anim_HubContainerClose" ? 1 - bay3Doors.progress : 0
                Node {
                    Node {
                        id: bay3Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay3.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay3.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#3a2a86"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay3.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.magenta
                }
                Animator {
                    id: bay3Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay3Car]
                        })
                }
            }
            Node {
                id: bay4
                position: Qt.vector3d(4.800000000000001, 0.9, -7.0)
                readonly property real open: bay4Doors.state === "Anim_HubContainerOpen" ? bay4Doors.progress : bay4Doors.state === "Anim_HubContainerClose" ? 1 - bay4Doors.progress : 0
                Node {
                    Node {
                        id: bay4Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay4.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay4.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#1f3f8f"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay4.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.teal
                }
                Animator {
                    id: bay4Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay4Car]
                        })
                }
            }
            Node {
                id: bay5
                position: Qt.vector3d(8.0, 0.9, -7.0)
                readonly property real open: bay5Doors.state === "Anim_HubContainerOpen" ? bay5Doors.progress : bay5Doors.state === "Anim_HubContainerClose" ? 1 - bay5Doors.progress : 0
                Node {
                    Node {
                        id: bay5Car
                        objectName: "CarRoot"
                        y: 0.1
                        eulerRotation.y: -25
                        scale: Qt.vector3d(0.75, 0.75, 0.75)
                    }
                }
                Mesh {
                    mesh: "box"
                    position: Qt.vector3d(0, 1.0 + 0.95 * bay5.open, 0.75)
                    scale: Qt.vector3d(2.8, 2.0 * (1 - bay5.open) + 0.1, 0.08)
                    materials: Surface {
                        color: "#3a2a86"
                        gloss: 0.3
                    }
                }
                Neon {
                    position: Qt.vector3d(0, 0.05 + 2.0 * (1 - bay5.open), 0.8)
                    scale: Qt.vector3d(2.8, 0.06, 0.05)
                    glow: Theme.magenta
                }
                Animator {
                    id: bay5Doors
                    states: [{
                            "name": "Anim_HubContainerClose",
                            "length": 0.7
                        }, {
                            "name": "Anim_HubContainerOpen",
                            "length": 0.9
                        }]
                }
                Behaviour {
                    type: "PylexCarRootReplaceBehaviour"
                    fields: ({
                            "_carRootObjectList": [bay5Car]
                        })
                }
            }
            Node {
                id: attractSweep
                Scene.active: false
                Neon {
                    id: sweepBar
                    y: 5.2
                    z: -7.2
                    scale: Qt.vector3d(0.25, 5, 0.1)
                    glow: Theme.gold
                }
                Director {
                    duration: 3
                    tracks: [{
                            "type": "PoseTrack",
                            "target": sweepBar,
                            "position": [[0, -10, 5.2, 7.2], [3, 10, 5.2, 7.2]]
                        }]
                }
            }
            Node {
                id: attractCar
                Scene.active: false
                Repeater3D {
                    model: 3
                    delegate: Mesh {
                        required property int index
                        mesh: "cylinder"
                        y: 0.1
                        readonly property real t: (attractCarDirector.time / 2.4 + index / 3) % 1
                        scale: Qt.vector3d(3 + 4 * t, 0.02, 3 + 4 * t)
                        materials: Surface {
                            color: Qt.rgba(0.2, 0.9, 0.95, 0.5 * (1 - t))
                            blend: "alpha"
                            lit: false
                        }
                    }
                }
                Director {
                    id: attractCarDirector
                    duration: 2.4
                }
            }
            Node {
                id: attractEmpty
                Scene.active: false
                Mesh {
                    mesh: "cylinder"
                    y: 2.5
                    scale: Qt.vector3d(2.2, 5, 2.2)
                    materials: Surface {
                        color: Qt.rgba(1, 0.3, 0.7, 0.18)
                        blend: "alpha"
                        lit: false
                    }
                }
                Director {
                    duration: 2.5
                }
            }
            Node {
                id: attractBay
                Scene.active: false
                Neon {
                    position: Qt.vector3d(-8, 3.2, -6.1)
                    scale: Qt.vector3d(2.9, 0.08, 0.08)
                    glow: Theme.gold
                }
                Director {
                    duration: 2
                }
            }
            Behaviour {
                id: bayAudio
                type: "AudioSource"
                fields: ({
                        "mixer": "pylex/audio/PylexMixer",
                        "outputAudioMixerGroup": "GarageSFX"
                    })
            }
            // What each attract timeline of the idle collection plays as it starts.
            Behaviour {
                id: attractAudio
                type: "AudioSource"
                fields: ({
                        "mixer": "pylex/audio/PylexMixer",
                        "outputAudioMixerGroup": "GarageSFX"
                    })
            }
            Behaviour {
                id: attractSweepSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/AttractSweep"],
                        "_audioSource": attractAudio
                    })
            }
            Behaviour {
                id: attractCarSound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/AttractPulse"],
                        "_audioSource": attractAudio
                    })
            }
            Behaviour {
                id: attractEmptySound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/AttractBeam"],
                        "_audioSource": attractAudio
                    })
            }
            Behaviour {
                id: attractBaySound
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/AttractBay"],
                        "_audioSource": attractAudio
                    })
            }
            // Now and then while the player is here: a delivery drone hums across above the shelves, its light
            // blinking, or a shelf's strip stutters and crackles.
            Node {
                id: ambientDrone
                objectName: "AmbientDrone"
                Scene.active: false
                readonly property real t: ambientDroneClips.time / 4.0
                position: Qt.vector3d(-14 + 28 * t, 5.0 + 0.15 * Math.sin(t * 18), -4)
                eulerRotation.z: -6 * Math.sin(t * 9)
                scale: Qt.vector3d(1.5, 1.5, 1.5)
                Mesh {
                    mesh: "box"
                    scale: Qt.vector3d(0.7, 0.16, 0.5)
                    materials: Surface {
                        color: "#c8d2f5"
                        gloss: 0.6
                    }
                }
                Repeater3D {
                    model: 4
                    delegate: Node {
                        required property int index
                        position: Qt.vector3d(index % 2 ? 0.5 : -0.5, 0.12, index < 2 ? 0.35 : -0.35)
                        Mesh {
                            mesh: "cylinder"
                            scale: Qt.vector3d(0.5, 0.02, 0.5)
                            materials: Surface {
                                color: Qt.rgba(0.7, 0.8, 1, 0.45)
                                blend: "alpha"
                                lit: false
                            }
                        }
                    }
                }
                Neon {
                    y: -0.12
                    scale: Qt.vector3d(0.14, 0.1, 0.14)
                    glow: Math.floor(ambientDroneClips.time * 4) % 2 ? Theme.bad : "#3a1020"
                }
                Clips {
                    id: ambientDroneClips
                    clips: [{
                            "name": "DroneFlyBy",
                            "duration": 4.0
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/DroneWhirr"
                        })
                }
            }
            Node {
                id: ambientShelfFlicker
                objectName: "AmbientShelfFlicker"
                Scene.active: false
                readonly property real t: ambientShelfFlickerClips.time
                Neon {
                    position: Qt.vector3d(4.8, 4.68, -6.97)
                    scale: Qt.vector3d(2.8, 0.07, 0.06)
                    glow: [0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1][Math.min(13, Math.floor(ambientShelfFlickerClips.time * 10))] ? "#fff3b0" : "#0b0f28"
                }
                // A few sparks falling from the stuttering strip.
                Repeater3D {
                    model: 4
                    delegate: Mesh {
                        required property int index
                        readonly property real fall: Math.max(0, ambientShelfFlicker.t - 0.2 - index * 0.15)
                        visible: fall > 0 && fall < 0.8
                        mesh: "sphere"
                        position: Qt.vector3d(4.2 + index * 0.4 + fall * (index % 2 ? 0.5 : -0.5), 4.6 - 4.9 * fall * fall, -6.9 + fall * 0.6)
                        scale: Qt.vector3d(0.07, 0.07, 0.07)
                        materials: Surface {
                            color: Theme.gold
                            lit: false
                        }
                    }
                }
                Clips {
                    id: ambientShelfFlickerClips
                    clips: [{
                            "name": "ShelfFlicker",
                            "duration": 1.4
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/NeonZap"
                        })
                }
            }
            Behaviour {
                id: collectionAmbient
                type: "AnimLauncher"
                fields: ({
                        "_animationObjects": [{
                                "animatedObject": ambientDrone,
                                "animation": ambientDroneClips
                            }, {
                                "animatedObject": ambientShelfFlicker,
                                "animation": ambientShelfFlickerClips
                            }],
                        "_playAnimationAfterMin": 3,
                        "_playAnimationAfterMax": 7
                    })
            }
            // Its bays fill from the middle of the wall outwards, where neither the gantry nor the jack hides them.
            Behaviour {
                id: collectionBehaviour
                type: "PylexCollectionBehaviour"
                fields: ({
                        "_ambientAnimLauncherList": [collectionAmbient],
                        "_attractAnimationDataList": [{
                                "Focus": "",
                                "PlayerableDirectorData": {
                                    "ControlActiveOfObject": attractSweep,
                                    "PlayableDirector": attractSweep,
                                    "AudioListBehaviourToPlayOnStart": attractSweepSound
                                }
                            }, {
                                "Focus": "c1",
                                "PlayerableDirectorData": {
                                    "ControlActiveOfObject": attractCar,
                                    "PlayableDirector": attractCar,
                                    "AudioListBehaviourToPlayOnStart": attractCarSound
                                }
                            }, {
                                "Focus": "e1",
                                "PlayerableDirectorData": {
                                    "ControlActiveOfObject": attractEmpty,
                                    "PlayableDirector": attractEmpty,
                                    "AudioListBehaviourToPlayOnStart": attractEmptySound
                                }
                            }, {
                                "Focus": "b1",
                                "PlayerableDirectorData": {
                                    "ControlActiveOfObject": attractBay,
                                    "PlayableDirector": attractBay,
                                    "AudioListBehaviourToPlayOnStart": attractBaySound
                                }
                            }],
                        "_carBayList": [{
                                "CarRootReplaceBehaviour": bay2,
                                "BayAnimator": bay2
                            }, {
                                "CarRootReplaceBehaviour": bay3,
                                "BayAnimator": bay3
                            }, {
                                "CarRootReplaceBehaviour": bay1,
                                "BayAnimator": bay1
                            }, {
                                "CarRootReplaceBehaviour": bay4,
                                "BayAnimator": bay4
                            }, {
                                "CarRootReplaceBehaviour": bay0,
                                "BayAnimator": bay0
                            }, {
                                "CarRootReplaceBehaviour": bay5,
                                "BayAnimator": bay5
                            }],
                        "_bayOpenAudioClip": "pylex/audio/clips/BayOpen",
                        "_bayCloseAudioClip": "pylex/audio/clips/BayClose",
                        "_audioSource": bayAudio
                    })
            }
        }
        // The car wash sits at the world's origin around the car, whose length runs along x.
        Node {
            id: washHub
            Scene.active: false
            Node {
                id: foamDrop
                y: 0.02
                Mesh {
                    mesh: "cylinder"
                    scale: Qt.vector3d(2.4, 0.03, 1.2)
                    materials: Surface {
                        color: "#e6f0ff"
                        gloss: 0.8
                    }
                }
            }
            Node {
                id: waterArm
                position: Qt.vector3d(-2.73, 0, 1.9)
                readonly property bool spraying: waterAnim.current.length > 1 && waterAnim.current[1].state !== "SprayIdle"
                readonly property real shown: waterAnim.state === "Entry" ? waterAnim.progress : waterAnim.state === "Exit" ? 1 - waterAnim.progress : 1
                Mesh {
                    mesh: "cylinder"
                    y: 1.1
                    scale: Qt.vector3d(0.5, 2.2, 0.5)
                    materials: Surface {
                        color: "#2f8cff"
                        gloss: 0.5
                    }
                }
                Node {
                    id: waterBase
                    y: 2.2 * waterArm.shown + 0.4
                    Mesh {
                        mesh: "sphere"
                        scale: Qt.vector3d(0.5, 0.5, 0.5)
                        materials: Surface {
                            color: "#ffc531"
                        }
                    }
                    Node {
                        id: waterExtend1
                        Mesh {
                            mesh: "box"
                            z: -1.485
                            scale: Qt.vector3d(0.2, 0.2, 2.97)
                            materials: Surface {
                                color: "#dfe6ff"
                                gloss: 0.6
                            }
                        }
                        Node {
                            id: waterExtend2
                            z: -2.97
                            Mesh {
                                mesh: "box"
                                z: -1.185
                                scale: Qt.vector3d(0.16, 0.16, 2.37)
                                materials: Surface {
                                    color: "#dfe6ff"
                                    gloss: 0.6
                                }
                            }
                            Node {
                                id: waterExtend3
                                z: -2.37
                                Mesh {
                                    mesh: "cylinder"
                                    y: -0.18
                                    scale: Qt.vector3d(0.16, 0.36, 0.16)
                                    materials: Surface {
                                        color: "#2ee6f0"
                                        lit: false
                                    }
                                }
                                Mesh {
                                    mesh: "cone"
                                    y: -0.75
                                    eulerRotation.x: 180
                                    scale: Qt.vector3d(waterArm.spraying ? 0.5 : 0.001, waterArm.spraying ? 0.8 : 0.001, waterArm.spraying ? 0.5 : 0.001)
                                    materials: Surface {
                                        color: Qt.rgba(0.55, 0.9, 1, 0.45)
                                        blend: "alpha"
                                        lit: false
                                    }
                                }
                                Node {
                                    id: waterAim
                                    y: -0.4
                                }
                                Node {
                                    id: waterHand
                                    y: -0.3
                                }
                            }
                        }
                    }
                }
                Animator {
                    id: waterAnim
                    states: [{
                            "name": "Exit",
                            "length": 0.6
                        }, {
                            "name": "Entry",
                            "length": 0.8
                        }, {
                            "name": "Idle",
                            "length": 0.5,
                            "loop": true
                        }]
                    transitions: [{
                            "from": "Entry",
                            "to": "Idle"
                        }]
                    moreLayers: [{
                            "states": [{
                                    "name": "SprayIdle",
                                    "loop": true
                                }, {
                                    "name": "SprayLoop01",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop02",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop03",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop04",
                                    "length": 0.6,
                                    "loop": true
                                }]
                        }, {
                            "states": [{
                                    "name": "SprayTapIdle",
                                    "length": 0.2,
                                    "loop": true
                                }, {
                                    "name": "SprayTapOn",
                                    "length": 0.2
                                }, {
                                    "name": "SprayTapOff",
                                    "length": 0.2
                                }]
                        }]
                }
                Behaviour {
                    type: "PylexRobotArmBehaviour"
                    fields: ({
                            "_name": "water",
                            "_rootObject": waterBase,
                            "_handAttachLocator": waterHand,
                            "_handAimLocator": waterAim,
                            "_animator": waterArm,
                            "_jointDataList": [{
                                    "Id": "RotateArm",
                                    "Transform": waterBase
                                }, {
                                    "Id": "ExtendRotation1",
                                    "Transform": waterExtend1
                                }, {
                                    "Id": "ExtendRotation2",
                                    "Transform": waterExtend2
                                }, {
                                    "Id": "ExtendRotation3",
                                    "Transform": waterExtend3
                                }]
                        })
                }
            }
            Node {
                id: foamArm
                position: Qt.vector3d(2.73, 0, 1.9)
                readonly property bool spraying: foamAnim.current.length > 1 && foamAnim.current[1].state !== "SprayIdle"
                readonly property real shown: foamAnim.state === "Entry" ? foamAnim.progress : foamAnim.state === "Exit" ? 1 - foamAnim.progress : 1
                Mesh {
                    mesh: "cylinder"
                    y: 1.1
                    scale: Qt.vector3d(0.5, 2.2, 0.5)
                    materials: Surface {
                        color: "#2f8cff"
                        gloss: 0.5
                    }
                }
                Node {
                    id: foamBase
                    y: 2.2 * foamArm.shown + 0.4
                    Mesh {
                        mesh: "sphere"
                        scale: Qt.vector3d(0.5, 0.5, 0.5)
                        materials: Surface {
                            color: "#ffc531"
                        }
                    }
                    Node {
                        id: foamExtend1
                        Mesh {
                            mesh: "box"
                            z: -1.485
                            scale: Qt.vector3d(0.2, 0.2, 2.97)
                            materials: Surface {
                                color: "#dfe6ff"
                                gloss: 0.6
                            }
                        }
                        Node {
                            id: foamExtend2
                            z: -2.97
                            Mesh {
                                mesh: "box"
                                z: -1.185
                                scale: Qt.vector3d(0.16, 0.16, 2.37)
                                materials: Surface {
                                    color: "#dfe6ff"
                                    gloss: 0.6
                                }
                            }
                            Node {
                                id: foamExtend3
                                z: -2.37
                                Mesh {
                                    mesh: "cylinder"
                                    y: -0.18
                                    scale: Qt.vector3d(0.16, 0.36, 0.16)
                                    materials: Surface {
                                        color: "#ff4fb3"
                                        lit: false
                                    }
                                }
                                Mesh {
                                    mesh: "cone"
                                    y: -0.75
                                    eulerRotation.x: 180
                                    scale: Qt.vector3d(foamArm.spraying ? 0.5 : 0.001, foamArm.spraying ? 0.8 : 0.001, foamArm.spraying ? 0.5 : 0.001)
                                    materials: Surface {
                                        color: Qt.rgba(1, 0.85, 0.95, 0.6)
                                        blend: "alpha"
                                        lit: false
                                    }
                                }
                                Node {
                                    id: foamAim
                                    y: -0.4
                                }
                                Node {
                                    id: foamHand
                                    y: -0.3
                                }
                            }
                        }
                    }
                }
                Animator {
                    id: foamAnim
                    states: [{
                            "name": "Exit",
                            "length": 0.6
                        }, {
                            "name": "Entry",
                            "length": 0.8
                        }, {
                            "name": "Idle",
                            "length": 0.5,
                            "loop": true
                        }]
                    transitions: [{
                            "from": "Entry",
                            "to": "Idle"
                        }]
                    moreLayers: [{
                            "states": [{
                                    "name": "SprayIdle",
                                    "loop": true
                                }, {
                                    "name": "SprayLoop01",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop02",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop03",
                                    "length": 0.6,
                                    "loop": true
                                }, {
                                    "name": "SprayLoop04",
                                    "length": 0.6,
                                    "loop": true
                                }]
                        }, {
                            "states": [{
                                    "name": "SprayTapIdle",
                                    "length": 0.2,
                                    "loop": true
                                }, {
                                    "name": "SprayTapOn",
                                    "length": 0.2
                                }, {
                                    "name": "SprayTapOff",
                                    "length": 0.2
                                }]
                        }]
                }
                Behaviour {
                    type: "PylexRobotArmBehaviour"
                    fields: ({
                            "_name": "foam",
                            "_rootObject": foamBase,
                            "_handAttachLocator": foamHand,
                            "_handAimLocator": foamAim,
                            "_animator": foamArm,
                            "_jointDataList": [{
                                    "Id": "RotateArm",
                                    "Transform": foamBase
                                }, {
                                    "Id": "ExtendRotation1",
                                    "Transform": foamExtend1
                                }, {
                                    "Id": "ExtendRotation2",
                                    "Transform": foamExtend2
                                }, {
                                    "Id": "ExtendRotation3",
                                    "Transform": foamExtend3
                                }]
                        })
                }
            }
            // Now and then while the player is here: soap bubbles drift up behind the car and pop, or water drips
            // from the rinse pipe above and rings on the floor.
            Node {
                id: ambientBubbles
                objectName: "AmbientBubbles"
                Scene.active: false
                readonly property real t: ambientBubblesClips.time
                Repeater3D {
                    model: 6
                    delegate: Mesh {
                        required property int index
                        readonly property real rise: Math.max(0, ambientBubbles.t - index * 0.25)
                        readonly property real size: 0.26 + 0.06 * (index % 3)
                        // Each pops a little later than the one before.
                        readonly property bool whole: rise > 0 && rise < 1.2 + 0.12 * index
                        visible: whole
                        mesh: "sphere"
                        position: Qt.vector3d(-3.2 + index * 1.1 + 0.25 * Math.sin(rise * 5 + index), 0.3 + 1.5 * rise, 2.0 + 0.4 * (index % 2))
                        scale: Qt.vector3d(size, size, size)
                        materials: Surface {
                            color: Qt.rgba(0.85, 0.97, 1, 0.45)
                            blend: "alpha"
                            lit: false
                        }
                        // The shine on its skin.
                        Mesh {
                            mesh: "sphere"
                            position: Qt.vector3d(-0.22, 0.22, 0.4)
                            scale: Qt.vector3d(0.28, 0.28, 0.1)
                            materials: Surface {
                                color: "white"
                                lit: false
                            }
                        }
                    }
                }
                Clips {
                    id: ambientBubblesClips
                    clips: [{
                            "name": "BubblesDrift",
                            "duration": 3.2
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/BubblePops"
                        })
                }
            }
            Node {
                id: ambientDrips
                objectName: "AmbientDrips"
                Scene.active: false
                readonly property real t: ambientDripsClips.time
                Repeater3D {
                    model: 3
                    delegate: Node {
                        required property int index
                        readonly property real fall: ambientDrips.t - index * 0.7
                        position: Qt.vector3d([-1.4, 1.2, -0.3][index], 0, [1.6, 1.3, 1.9][index])
                        Mesh {
                            visible: parent.fall > 0 && parent.fall < 0.775
                            mesh: "sphere"
                            y: 3.6 - 6 * parent.fall * parent.fall
                            scale: Qt.vector3d(0.14, 0.24, 0.14)
                            materials: Surface {
                                color: "#bfe9ff"
                                lit: false
                            }
                        }
                        // The ring that it leaves on the floor.
                        Mesh {
                            id: ring
                            readonly property real spread: Math.max(0, parent.fall - 0.775)
                            visible: spread > 0 && spread < 0.6
                            mesh: "cylinder"
                            y: 0.03
                            scale: Qt.vector3d(0.3 + 1.8 * spread, 0.01, 0.3 + 1.8 * spread)
                            materials: Surface {
                                color: Qt.rgba(0.75, 0.92, 1, 0.8 * (1 - ring.spread / 0.6))
                                blend: "alpha"
                                lit: false
                            }
                        }
                    }
                }
                Clips {
                    id: ambientDripsClips
                    clips: [{
                            "name": "Drips",
                            "duration": 2.8
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/Drips"
                        })
                }
            }
            Behaviour {
                id: carWashAmbient
                type: "AnimLauncher"
                fields: ({
                        "_animationObjects": [{
                                "animatedObject": ambientBubbles,
                                "animation": ambientBubblesClips
                            }, {
                                "animatedObject": ambientDrips,
                                "animation": ambientDripsClips
                            }],
                        "_playAnimationAfterMin": 2.5,
                        "_playAnimationAfterMax": 5
                    })
            }
            Behaviour {
                id: carWashBehaviour
                type: "PylexCarWashBehaviour"
                fields: ({
                        "_ambientAnimLauncherList": [carWashAmbient],
                        "_armDataList": [{
                                "RobotArmBehaviour": waterArm,
                                "ClosestArmLayoutData": {
                                    "Rotation1": -52.8,
                                    "Rotation2": 169.8,
                                    "Rotation3": -121.0,
                                    "BaseToEndLength": 0.75
                                },
                                "FurthestArmLayoutdata": {
                                    "Rotation1": -23.2,
                                    "Rotation2": 59.5,
                                    "Rotation3": -46.9,
                                    "BaseToEndLength": 4.71
                                },
                                "LoopingAudioClip": "pylex/audio/clips/WaterArmLoop",
                                "StoppingAudioClip": "pylex/audio/clips/WaterArmStop"
                            }, {
                                "RobotArmBehaviour": foamArm,
                                "ClosestArmLayoutData": {
                                    "Rotation1": -40.0,
                                    "Rotation2": 155.5,
                                    "Rotation3": -108.0,
                                    "BaseToEndLength": 1.2
                                },
                                "FurthestArmLayoutdata": {
                                    "Rotation1": -29.5,
                                    "Rotation2": 58.4,
                                    "Rotation3": -36.3,
                                    "BaseToEndLength": 4.71
                                },
                                "LoopingAudioClip": "pylex/audio/clips/FoamArmLoop",
                                "StoppingAudioClip": "pylex/audio/clips/FoamArmStop"
                            }],
                        "_foamLayerDataList": [{
                                "FoamLevel": 0.05,
                                "ParticleTemplate": "pylex/effects/Foam",
                                "ShapeRadius": 0.06
                            }, {
                                "FoamLevel": 0.55,
                                "ParticleTemplate": "pylex/effects/FoamRich",
                                "ShapeRadius": 0.08
                            }, {
                                "FoamLevel": 0.9,
                                "ShapeRadius": 0.12
                            }],
                        "_foamClearTemplate": "pylex/effects/FoamClear",
                        "_sparkleTemplate": "pylex/effects/Sparkle",
                        "_foamDropObject": foamDrop,
                        "_audioMixer": "pylex/audio/PylexMixer",
                        "_audioMixerGroup": "GarageSFX",
                        "_bubblesLoopAudioClip": "pylex/audio/clips/BubblesLoop",
                        "_bubblesStoppingAudioClip": "pylex/audio/clips/BubblesStop",
                        "_rinseVOIdList": {
                            "IdList": ["CarWashRinse"]
                        },
                        "_foamVOIdList": {
                            "IdList": ["CarWashFoam"]
                        },
                        "_cleaningVOIdList": {
                            "IdList": ["CarWashCleaning"]
                        },
                        "_enterModeVOIdList": {
                            "IdList": ["CarWashEnter"]
                        },
                        "_exitModeVOIdList": {
                            "IdList": ["CarWashExit"]
                        },
                        "_promptPlayVOIdList": {
                            "IdList": ["CarWashPrompt"]
                        },
                        "_idleVOIdList": {
                            "IdList": ["CarWashIdle"]
                        }
                    })
            }
        }
        Node {
            id: wheelHub
            Scene.active: false
            Node {
                id: frontArmArm
                position: Qt.vector3d(-0.9, 0, 2.6)
                readonly property string phaseName: frontArmAnim.state
                // How far the arm reaches towards the car: out to take or fit a wheel, back while it holds one.
                readonly property real reach: phaseName === "Wheel_Reach" || phaseName === "Wheel_Replace" ? frontArmAnim.progress : phaseName === "Wheel_Remove" || phaseName === "Wheel_Idle_Replaced" ? 1 : phaseName === "Wheel_Removed_And_Waiting" ? 0.35 : phaseName === "Wheel_Throw" || phaseName === "Wheel_Throw_New" ? 0.35 * (1 - frontArmAnim.progress) : 0
                readonly property real swing: phaseName === "Wheel_Throw" || phaseName === "Wheel_Throw_New" ? Math.sin(frontArmAnim.progress * Math.PI) : 0
                readonly property real shown: phaseName === "Wheel_Entry" ? frontArmAnim.progress : phaseName === "Wheel_Exit" ? 1 - frontArmAnim.progress : phaseName === "" ? 0 : 1
                Mesh {
                    mesh: "box"
                    y: 0.05
                    scale: Qt.vector3d(1.0, 0.1, 1.0)
                    materials: Surface {
                        color: "#ff8a2a"
                    }
                }
                Node {
                    id: frontArmRoot
                    Mesh {
                        mesh: "cylinder"
                        y: 0.45
                        scale: Qt.vector3d(0.3, 0.9 * frontArmArm.shown + 0.05, 0.3)
                        materials: Surface {
                            color: "#ffc531"
                        }
                    }
                    Node {
                        y: 0.9
                        eulerRotation.y: 70 * frontArmArm.swing * (-0.9 < 0 ? -1 : 1)
                        Mesh {
                            mesh: "box"
                            z: -0.45 - 0.6 * frontArmArm.reach
                            scale: Qt.vector3d(0.16, 0.16, 0.9 + 1.2 * frontArmArm.reach)
                            materials: Surface {
                                color: "#dfe6ff"
                                gloss: 0.6
                            }
                        }
                        Node {
                            id: frontArmHand
                            z: -0.95 - 1.2 * frontArmArm.reach
                            Mesh {
                                mesh: "box"
                                scale: Qt.vector3d(0.34, 0.34, 0.12)
                                materials: Surface {
                                    color: "#ff4fb3"
                                    lit: false
                                }
                            }
                        }
                        Node {
                            id: frontArmAim
                            z: -2.15
                        }
                    }
                    Node {
                        id: frontArmClick
                        Scene.active: false
                        y: 0.9
                        z: -2.2
                        Particles {
                            rate: 120
                            life: 0.35
                            spread: Qt.vector3d(1.4, 1.4, 1.4)
                            startSize: 0.08
                            endSize: 0.01
                            startColor: "#ffe36b"
                        }
                    }
                }
                Animator {
                    id: frontArmAnim
                    states: [{
                            "name": "Wheel_Exit",
                            "length": 0.6
                        }, {
                            "name": "Wheel_Entry",
                            "length": 0.8
                        }, {
                            "name": "Idle_Ready",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Reach",
                            "length": 0.5
                        }, {
                            "name": "Wheel_Remove",
                            "length": 0.4
                        }, {
                            "name": "Wheel_Removed_And_Waiting",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Throw",
                            "length": 0.6
                        }, {
                            "name": "Wheel_PickUpNew",
                            "length": 0.6
                        }, {
                            "name": "Wheel_Idle_Ready_New",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Replace",
                            "length": 0.5
                        }, {
                            "name": "Wheel_Idle_Replaced",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Throw_New",
                            "length": 0.6
                        }]
                    transitions: [{
                            "from": "Wheel_Entry",
                            "to": "Idle_Ready"
                        }, {
                            "from": "Wheel_Reach",
                            "to": "Wheel_Remove"
                        }, {
                            "from": "Wheel_PickUpNew",
                            "to": "Wheel_Idle_Ready_New"
                        }, {
                            "from": "Wheel_Replace",
                            "to": "Wheel_Idle_Replaced"
                        }]
                }
                Behaviour {
                    type: "PylexRobotArmBehaviour"
                    fields: ({
                            "_name": "frontArm",
                            "_rootObject": frontArmRoot,
                            "_handAttachLocator": frontArmHand,
                            "_handAimLocator": frontArmAim,
                            "_animator": frontArmArm
                        })
                }
            }
            Node {
                id: rearArmArm
                position: Qt.vector3d(0.9, 0, 2.6)
                readonly property string phaseName: rearArmAnim.state
                // How far the arm reaches towards the car: out to take or fit a wheel, back while it holds one.
                readonly property real reach: phaseName === "Wheel_Reach" || phaseName === "Wheel_Replace" ? rearArmAnim.progress : phaseName === "Wheel_Remove" || phaseName === "Wheel_Idle_Replaced" ? 1 : phaseName === "Wheel_Removed_And_Waiting" ? 0.35 : phaseName === "Wheel_Throw" || phaseName === "Wheel_Throw_New" ? 0.35 * (1 - rearArmAnim.progress) : 0
                readonly property real swing: phaseName === "Wheel_Throw" || phaseName === "Wheel_Throw_New" ? Math.sin(rearArmAnim.progress * Math.PI) : 0
                readonly property real shown: phaseName === "Wheel_Entry" ? rearArmAnim.progress : phaseName === "Wheel_Exit" ? 1 - rearArmAnim.progress : phaseName === "" ? 0 : 1
                Mesh {
                    mesh: "box"
                    y: 0.05
                    scale: Qt.vector3d(1.0, 0.1, 1.0)
                    materials: Surface {
                        color: "#ff8a2a"
                    }
                }
                Node {
                    id: rearArmRoot
                    Mesh {
                        mesh: "cylinder"
                        y: 0.45
                        scale: Qt.vector3d(0.3, 0.9 * rearArmArm.shown + 0.05, 0.3)
                        materials: Surface {
                            color: "#ffc531"
                        }
                    }
                    Node {
                        y: 0.9
                        eulerRotation.y: 70 * rearArmArm.swing * (0.9 < 0 ? -1 : 1)
                        Mesh {
                            mesh: "box"
                            z: -0.45 - 0.6 * rearArmArm.reach
                            scale: Qt.vector3d(0.16, 0.16, 0.9 + 1.2 * rearArmArm.reach)
                            materials: Surface {
                                color: "#dfe6ff"
                                gloss: 0.6
                            }
                        }
                        Node {
                            id: rearArmHand
                            z: -0.95 - 1.2 * rearArmArm.reach
                            Mesh {
                                mesh: "box"
                                scale: Qt.vector3d(0.34, 0.34, 0.12)
                                materials: Surface {
                                    color: "#ff4fb3"
                                    lit: false
                                }
                            }
                        }
                        Node {
                            id: rearArmAim
                            z: -2.15
                        }
                    }
                    Node {
                        id: rearArmClick
                        Scene.active: false
                        y: 0.9
                        z: -2.2
                        Particles {
                            rate: 120
                            life: 0.35
                            spread: Qt.vector3d(1.4, 1.4, 1.4)
                            startSize: 0.08
                            endSize: 0.01
                            startColor: "#ffe36b"
                        }
                    }
                }
                Animator {
                    id: rearArmAnim
                    states: [{
                            "name": "Wheel_Exit",
                            "length": 0.6
                        }, {
                            "name": "Wheel_Entry",
                            "length": 0.8
                        }, {
                            "name": "Idle_Ready",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Reach",
                            "length": 0.5
                        }, {
                            "name": "Wheel_Remove",
                            "length": 0.4
                        }, {
                            "name": "Wheel_Removed_And_Waiting",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Throw",
                            "length": 0.6
                        }, {
                            "name": "Wheel_PickUpNew",
                            "length": 0.6
                        }, {
                            "name": "Wheel_Idle_Ready_New",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Replace",
                            "length": 0.5
                        }, {
                            "name": "Wheel_Idle_Replaced",
                            "length": 0.4,
                            "loop": true
                        }, {
                            "name": "Wheel_Throw_New",
                            "length": 0.6
                        }]
                    transitions: [{
                            "from": "Wheel_Entry",
                            "to": "Idle_Ready"
                        }, {
                            "from": "Wheel_Reach",
                            "to": "Wheel_Remove"
                        }, {
                            "from": "Wheel_PickUpNew",
                            "to": "Wheel_Idle_Ready_New"
                        }, {
                            "from": "Wheel_Replace",
                            "to": "Wheel_Idle_Replaced"
                        }]
                }
                Behaviour {
                    type: "PylexRobotArmBehaviour"
                    fields: ({
                            "_name": "rearArm",
                            "_rootObject": rearArmRoot,
                            "_handAttachLocator": rearArmHand,
                            "_handAimLocator": rearArmAim,
                            "_animator": rearArmArm
                        })
                }
            }
            // The front arm's wrench while it reaches for or fits a wheel, and its swing as it throws one away.
            Behaviour {
                id: frontArmAudio
                type: "AudioSource"
                fields: ({
                        "mixer": "pylex/audio/PylexMixer",
                        "outputAudioMixerGroup": "GarageSFX"
                    })
            }
            Behaviour {
                id: frontArmFitting
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/WheelFitting"],
                        "_audioSource": frontArmAudio
                    })
            }
            Behaviour {
                id: frontArmThrow
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/WheelThrow"],
                        "_audioSource": frontArmAudio
                    })
            }
            // The rear arm's wrench while it reaches for or fits a wheel, and its swing as it throws one away.
            Behaviour {
                id: rearArmAudio
                type: "AudioSource"
                fields: ({
                        "mixer": "pylex/audio/PylexMixer",
                        "outputAudioMixerGroup": "GarageSFX"
                    })
            }
            Behaviour {
                id: rearArmFitting
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/WheelFitting"],
                        "_audioSource": rearArmAudio
                    })
            }
            Behaviour {
                id: rearArmThrow
                type: "PylexAudioListBehaviour"
                fields: ({
                        "_audioClipList": ["pylex/audio/clips/WheelThrow"],
                        "_audioSource": rearArmAudio
                    })
            }
            // Now and then while the player is here: a spare tyre rolls across the back of the garage, or a wrench
            // slides off the lift and clatters on the floor.
            Node {
                id: ambientTyreRoll
                objectName: "AmbientTyreRoll"
                Scene.active: false
                readonly property real along: -10 + 20 * ambientTyreRollClips.time / 3.5
                position: Qt.vector3d(along, 0.45, -4.2)
                // Rolling without slipping: a turn for every 2.8 units.
                eulerRotation.z: -along / 0.45 * 180 / Math.PI
                Mesh {
                    mesh: "cylinder"
                    eulerRotation.x: 90
                    scale: Qt.vector3d(0.9, 0.3, 0.9)
                    materials: Surface {
                        color: "#15151c"
                        gloss: 0.2
                    }
                }
                Mesh {
                    mesh: "cylinder"
                    z: 0.155
                    eulerRotation.x: 90
                    scale: Qt.vector3d(0.5, 0.02, 0.5)
                    materials: Surface {
                        color: "#aab4cc"
                        gloss: 0.7
                    }
                }
                Mesh {
                    mesh: "box"
                    z: 0.17
                    scale: Qt.vector3d(0.46, 0.08, 0.02)
                    materials: Surface {
                        color: Theme.orange
                        lit: false
                    }
                }
                Clips {
                    id: ambientTyreRollClips
                    clips: [{
                            "name": "TyreRoll",
                            "duration": 3.5
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/TyreRoll"
                        })
                }
            }
            Node {
                id: ambientWrench
                objectName: "AmbientWrench"
                Scene.active: false
                readonly property real t: ambientWrenchClips.time
                readonly property real lift: t < 0.45 ? 2.4 * (1 - t * t / 0.2025) : t < 0.85 ? 1.2 * (t - 0.45) / 0.4 * (1 - (t - 0.45) / 0.4) : t < 1.05 ? 0.32 * (t - 0.85) / 0.2 * (1 - (t - 0.85) / 0.2) : 0
                position: Qt.vector3d(3.6 + 0.5 * Math.min(t, 1.05), 0.05 + lift, 1.3)
                eulerRotation.z: t < 0.45 ? -520 * t : t < 1.05 ? -234 - 160 * (t - 0.45) : -330
                Mesh {
                    mesh: "box"
                    scale: Qt.vector3d(0.7, 0.07, 0.04)
                    materials: Surface {
                        color: "#c9d1e6"
                        gloss: 0.8
                    }
                }
                Repeater3D {
                    model: 2
                    delegate: Mesh {
                        required property int index
                        mesh: "box"
                        x: index ? 0.38 : -0.38
                        scale: Qt.vector3d(0.14, 0.18, 0.05)
                        materials: Surface {
                            color: "#c9d1e6"
                            gloss: 0.8
                        }
                    }
                }
                Clips {
                    id: ambientWrenchClips
                    clips: [{
                            "name": "WrenchDrop",
                            "duration": 1.6
                        }]
                }
                Behaviour {
                    type: "AudioManagerObjectEmitterBehaviour"
                    fields: ({
                            "FmodEvent": "event:/Pylex/Amb/WrenchClatter"
                        })
                }
            }
            Behaviour {
                id: wheelChangeAmbient
                type: "AnimLauncher"
                fields: ({
                        "_animationObjects": [{
                                "animatedObject": ambientTyreRoll,
                                "animation": ambientTyreRollClips
                            }, {
                                "animatedObject": ambientWrench,
                                "animation": ambientWrenchClips
                            }],
                        "_playAnimationAfterMin": 2.5,
                        "_playAnimationAfterMax": 5
                    })
            }
            Behaviour {
                id: wheelChangeBehaviour
                type: "PylexWheelChangeBehaviour"
                fields: ({
                        "_ambientAnimLauncherList": [wheelChangeAmbient],
                        "_leftRobotArmBehaviour": frontArmArm,
                        "_rightRobotArmBehaviour": rearArmArm,
                        "_leftArmClickObject": frontArmClick,
                        "_rightArmClickObject": rearArmClick,
                        "_leftArmAudioSource": frontArmAudio,
                        "_rightArmAudioSource": rearArmAudio,
                        "_leftFittingWheelAudioListBehaviour": frontArmFitting,
                        "_rightFittingWheelAudioListBehaviour": rearArmFitting,
                        "_leftThrowWheelAudioListBehaviour": frontArmThrow,
                        "_rightThrowWheelAudioListBehaviour": rearArmThrow,
                        "_leftAbortAudioClip": "pylex/audio/clips/WheelAbort",
                        "_rightAbortAudioClip": "pylex/audio/clips/WheelAbort",
                        "_leftRetractAudioClip": "pylex/audio/clips/WheelRetract",
                        "_rightRetractAudioClip": "pylex/audio/clips/WheelRetract",
                        "_removedWheelVOIdList": {
                            "IdList": ["WheelRemoved"]
                        },
                        "_attachedWheelVOIdList": {
                            "IdList": ["WheelAttached"]
                        },
                        "_enterModeVOIdList": {
                            "IdList": ["WheelChangeEnter"]
                        },
                        "_exitModeVOIdList": {
                            "IdList": ["WheelChangeExit"]
                        },
                        "_promptPlayVOIdList": {
                            "IdList": ["WheelChangePrompt"]
                        },
                        "_idleVOIdList": {
                            "IdList": ["WheelChangeIdle"]
                        }
                    })
            }
        }
        Behaviour {
            type: "PylexGarageGameModeBehaviour"
            fields: ({
                    "_introBehaviour": introBehaviour,
                    "_collectionBehaviour": collectionBehaviour,
                    "_wheelChangeBehaviour": wheelChangeBehaviour,
                    "_carWashBehaviour": carWashBehaviour,
                    "_mainCarRootReplaceBehaviour": mainSlot,
                    "_jackLift": jackLift,
                    "_carTransitionAnimationList": [{
                            "Name": "FancyExitEntry",
                            "SwapInCarAnimationIndex": 1,
                            "RequestHideUI": true,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tFancyExitEntry0,
                                    "PlayableDirector": tFancyExitEntry0,
                                    "AudioListBehaviourToPlayOnStart": carSpinOutSound
                                }],
                            "RandomSelectSecondCarAnimation": [{
                                    "ControlActiveOfObject": tFancyExitEntry1,
                                    "PlayableDirector": tFancyExitEntry1,
                                    "AudioListBehaviourToPlayOnStart": carSpinInSound
                                }]
                        }, {
                            "Name": "FirstTimeEntry",
                            "SwapInCarAnimationIndex": 0,
                            "RequestHideUI": true,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tFirstTimeEntry0,
                                    "PlayableDirector": tFirstTimeEntry0,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "SimpleEntry",
                            "SwapInCarAnimationIndex": 0,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tSimpleEntry0,
                                    "PlayableDirector": tSimpleEntry0,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "Enter",
                            "SwapInCarAnimationIndex": 0,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tEnter0,
                                    "PlayableDirector": tEnter0,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "SimpleExit",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tSimpleExit0,
                                    "PlayableDirector": tSimpleExit0,
                                    "AudioListBehaviourToPlayOnStart": carDriveOutSound
                                }]
                        }, {
                            "Name": "Exit",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tExit0,
                                    "PlayableDirector": tExit0,
                                    "AudioListBehaviourToPlayOnStart": carDriveOutSound
                                }]
                        }, {
                            "Name": "ExitEnter",
                            "SwapInCarAnimationIndex": 1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tExitEnter0,
                                    "PlayableDirector": tExitEnter0,
                                    "AudioListBehaviourToPlayOnStart": carDriveOutSound
                                }],
                            "RandomSelectSecondCarAnimation": [{
                                    "ControlActiveOfObject": tExitEnter1,
                                    "PlayableDirector": tExitEnter1,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "RaiseJack",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tRaiseJack0,
                                    "PlayableDirector": tRaiseJack0,
                                    "AudioListBehaviourToPlayOnStart": jackRaiseSound
                                }]
                        }, {
                            "Name": "JackLowerAndExit",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tJackLowerAndExit0,
                                    "PlayableDirector": tJackLowerAndExit0,
                                    "AudioListBehaviourToPlayOnStart": jackLowerSound
                                }],
                            "RandomSelectSecondCarAnimation": [{
                                    "ControlActiveOfObject": tJackLowerAndExit1,
                                    "PlayableDirector": tJackLowerAndExit1,
                                    "AudioListBehaviourToPlayOnStart": carDriveOutSound
                                }]
                        }, {
                            "Name": "JackThrowAndLower",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tJackThrowAndLower0,
                                    "PlayableDirector": tJackThrowAndLower0,
                                    "AudioListBehaviourToPlayOnStart": jackThrowSound
                                }]
                        }, {
                            "Name": "JackLowerAndExitEnter",
                            "SwapInCarAnimationIndex": 2,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tJackLowerAndExitEnter0,
                                    "PlayableDirector": tJackLowerAndExitEnter0,
                                    "AudioListBehaviourToPlayOnStart": jackLowerSound
                                }],
                            "RandomSelectSecondCarAnimation": [{
                                    "ControlActiveOfObject": tJackLowerAndExitEnter1,
                                    "PlayableDirector": tJackLowerAndExitEnter1,
                                    "AudioListBehaviourToPlayOnStart": carDriveOutSound
                                }],
                            "RandomSelectThirdCarAnimation": [{
                                    "ControlActiveOfObject": tJackLowerAndExitEnter2,
                                    "PlayableDirector": tJackLowerAndExitEnter2,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "JackThrowAndLowerAndEnter",
                            "SwapInCarAnimationIndex": 1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tJackThrowAndLowerAndEnter0,
                                    "PlayableDirector": tJackThrowAndLowerAndEnter0,
                                    "AudioListBehaviourToPlayOnStart": jackThrowSound
                                }],
                            "RandomSelectSecondCarAnimation": [{
                                    "ControlActiveOfObject": tJackThrowAndLowerAndEnter1,
                                    "PlayableDirector": tJackThrowAndLowerAndEnter1,
                                    "AudioListBehaviourToPlayOnStart": carDriveInSound
                                }]
                        }, {
                            "Name": "LowerJack",
                            "SwapInCarAnimationIndex": -1,
                            "RequestHideUI": false,
                            "RandomSelectFirstAnimation": [{
                                    "ControlActiveOfObject": tLowerJack0,
                                    "PlayableDirector": tLowerJack0,
                                    "AudioListBehaviourToPlayOnStart": jackLowerSound
                                }]
                        }],
                    "_combustionToElectricCarAudioSwapList": {
                        "_swapAudioClipsList": [{
                                "AudioClip1": "pylex/audio/clips/CarDriveIn",
                                "AudioClip2": "pylex/audio/clips/CarDriveInElectric"
                            }, {
                                "AudioClip1": "pylex/audio/clips/CarDriveOut",
                                "AudioClip2": "pylex/audio/clips/CarDriveOutElectric"
                            }]
                    },
                    "_hubDataList": [{
                            "Id": "Intro",
                            "EntryPlayableDirector": introEntry,
                            "ExitPlayableDirector": introExit
                        }, {
                            "Id": "Collection",
                            "EntryPlayableDirector": collectionEntry,
                            "ExitPlayableDirector": collectionExit
                        }, {
                            "Id": "CarWash",
                            "RootObject": washHub,
                            "EntryPlayableDirector": carWashEntry,
                            "ExitPlayableDirector": carWashExit
                        }, {
                            "Id": "WheelChange",
                            "RootObject": wheelHub,
                            "EntryPlayableDirector": wheelChangeEntry,
                            "ExitPlayableDirector": wheelChangeExit
                        }],
                    "_collectionFirstSeenCarScanVOIdList": {
                        "IdList": ["CollectionFirstSeen"]
                    },
                    "_collectionSeenBeforeCarScanVOList": {
                        "IdList": ["CollectionSeenBefore"]
                    },
                    "_wheelChangeCarScanVOList": {
                        "IdList": ["WheelChangeCarScan"]
                    },
                    "_carWashCarScanVOList": {
                        "IdList": ["CarWashCarScan"]
                    }
                })
        }
    }

    Node {
        id: race
        objectName: "RaceSubScene"
        Scene.active: false

        Camera {
            id: raceCamera
            position: Qt.vector3d(0, 4, 12)
            eulerRotation.x: -14
            fieldOfView: 55
            backgroundColor: "#060a1f"
        }
        Mesh {
            mesh: "box"
            y: -0.05
            // Wide enough that a wide window sees no corner of it.
            scale: Qt.vector3d(160, 0.1, 40)
            materials: Surface {
                color: "#0e1535"
            }
        }
        // Three lanes of the race strip, with a chequered finish line across them.
        Repeater3D {
            model: 3
            delegate: Node {
                required property int index
                x: (index - 1) * 3.4
                Mesh {
                    mesh: "box"
                    y: 0.02
                    scale: Qt.vector3d(3, 0.04, 40)
                    materials: Surface {
                        color: "#22357e"
                        gloss: 0.3
                    }
                }
                Neon {
                    x: 1.55
                    y: 0.05
                    scale: Qt.vector3d(0.06, 0.02, 40)
                    glow: index % 2 ? Theme.magenta : Theme.teal
                }
            }
        }
        Repeater3D {
            model: 20
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: Qt.vector3d(-5.1 + (index % 10) * 1.02 + 0.51, 0.06, -2 + Math.floor(index / 10) * 0.5)
                scale: Qt.vector3d(0.51, 0.02, 0.5)
                materials: Surface {
                    color: (index + Math.floor(index / 10)) % 2 ? "white" : "#060a1f"
                    lit: false
                }
            }
        }
        // The finish gantry.
        Repeater3D {
            model: 2
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: Qt.vector3d(index ? 5.6 : -5.6, 2.5, -2)
                scale: Qt.vector3d(0.4, 5, 0.4)
                materials: Surface {
                    color: "#ff2e97"
                }
            }
        }
        Neon {
            position: Qt.vector3d(0, 5, -2)
            scale: Qt.vector3d(11.6, 0.5, 0.4)
            glow: Theme.gold
        }
        Behaviour {
            id: raceSubScene
            type: "PylexSubSceneBehaviour"
            fields: ({
                    "_camera": raceCamera,
                    "_renderlayerName": "PylexRace"
                })
        }
        // The start scene: the gantry's lights chase while the race waits, flash as the first car comes, and hold
        // the start lights until then.
        Node {
            id: introIdle
            Scene.active: false
            Repeater3D {
                model: 5
                delegate: Neon {
                    required property int index
                    position: Qt.vector3d((index - 2) * 2.2, 4.2, -1.78)
                    scale: Qt.vector3d(1.6, 0.3, 0.05)
                    glow: Math.floor(introIdleDirector.time * 5) % 5 === index ? Theme.gold : Theme.violet
                }
            }
            Director {
                id: introIdleDirector
                duration: 2
                wrapMode: "Loop"
            }
        }
        Node {
            id: introFinish
            Scene.active: false
            Neon {
                position: Qt.vector3d(0, 2.5, -2.1)
                scale: Qt.vector3d(11 * (1 - introFinishDirector.time), 5 * (1 - introFinishDirector.time), 0.05)
                glow: Theme.teal
            }
            Director {
                id: introFinishDirector
                duration: 1
            }
        }
        Node {
            id: introReset
            Scene.active: false
            Repeater3D {
                model: 3
                delegate: Mesh {
                    required property int index
                    mesh: "sphere"
                    position: Qt.vector3d((index - 1) * 1.2, 3.5, -1.75)
                    scale: Qt.vector3d(0.7, 0.7, 0.7)
                    materials: Surface {
                        color: Theme.bad
                        lit: false
                    }
                }
            }
            Director {
                duration: 0.5
                wrapMode: "Hold"
            }
        }
        Node {
            id: cross0
            Scene.active: false
            Node {
                id: cross0Mover
                Node {
                    id: cross0Car
                    objectName: "CarRoot"
                }
            }
            Director {
                duration: 1.8
                tracks: [{
                        "type": "PoseTrack",
                        "target": cross0Mover,
                        "position": [[0, -3.4, 0, -18], [1.2, -3.4, 0, -1.5], [1.8, -3.4, 0, 0.6]],
                        "rotation": [[0, 0, 180, 0], [1.8, 0, 180, 0]]
                    }]
            }
            Behaviour {
                id: cross0Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [cross0Car]
                    })
            }
        }
        Node {
            id: outro0
            Scene.active: false
            Node {
                id: outro0Mover
                // Speeds the car up as it leaves, on top of its way off the strip.
                Node {
                    id: outro0Boost
                    Node {
                        id: outro0Car
                        objectName: "CarRoot"
                    }
                }
            }
            Behaviour {
                id: outro0Push
                type: "PylexAdditiveTransformBehaviour"
                fields: ({
                        "_rootObject": outro0Boost,
                        "_localTranslationVeclocity": [0, 0, -3]
                    })
            }
            Director {
                duration: 1.1
                tracks: [{
                        "type": "PoseTrack",
                        "target": outro0Mover,
                        "position": [[0, -3.4, 0, 0.6], [0.4, -3.4, 0, 1.2], [1.1, -5.9, 0, 9]],
                        "rotation": [[0, 0, 180, 0], [1.1, 0, 150, 0]]
                    }]
            }
            Behaviour {
                id: outro0Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [outro0Car]
                    })
            }
        }
        Node {
            id: cross1
            Scene.active: false
            Node {
                id: cross1Mover
                Node {
                    id: cross1Car
                    objectName: "CarRoot"
                }
            }
            Director {
                duration: 1.8
                tracks: [{
                        "type": "PoseTrack",
                        "target": cross1Mover,
                        "position": [[0, 0, 0, -18], [1.2, 0, 0, -1.5], [1.8, 0, 0, 0.6]],
                        "rotation": [[0, 0, 180, 0], [1.8, 0, 180, 0]]
                    }]
            }
            Behaviour {
                id: cross1Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [cross1Car]
                    })
            }
        }
        Node {
            id: outro1
            Scene.active: false
            Node {
                id: outro1Mover
                // Speeds the car up as it leaves, on top of its way off the strip.
                Node {
                    id: outro1Boost
                    Node {
                        id: outro1Car
                        objectName: "CarRoot"
                    }
                }
            }
            Behaviour {
                id: outro1Push
                type: "PylexAdditiveTransformBehaviour"
                fields: ({
                        "_rootObject": outro1Boost,
                        "_localTranslationVeclocity": [0, 0, -3]
                    })
            }
            Director {
                duration: 1.1
                tracks: [{
                        "type": "PoseTrack",
                        "target": outro1Mover,
                        "position": [[0, 0, 0, 0.6], [0.4, 0, 0, 1.2], [1.1, 0.0, 0, 9]],
                        "rotation": [[0, 0, 180, 0], [1.1, 0, 180, 0]]
                    }]
            }
            Behaviour {
                id: outro1Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [outro1Car]
                    })
            }
        }
        Node {
            id: cross2
            Scene.active: false
            Node {
                id: cross2Mover
                Node {
                    id: cross2Car
                    objectName: "CarRoot"
                }
            }
            Director {
                duration: 1.8
                tracks: [{
                        "type": "PoseTrack",
                        "target": cross2Mover,
                        "position": [[0, 3.4, 0, -18], [1.2, 3.4, 0, -1.5], [1.8, 3.4, 0, 0.6]],
                        "rotation": [[0, 0, 180, 0], [1.8, 0, 180, 0]]
                    }]
            }
            Behaviour {
                id: cross2Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [cross2Car]
                    })
            }
        }
        Node {
            id: outro2
            Scene.active: false
            Node {
                id: outro2Mover
                // Speeds the car up as it leaves, on top of its way off the strip.
                Node {
                    id: outro2Boost
                    Node {
                        id: outro2Car
                        objectName: "CarRoot"
                    }
                }
            }
            Behaviour {
                id: outro2Push
                type: "PylexAdditiveTransformBehaviour"
                fields: ({
                        "_rootObject": outro2Boost,
                        "_localTranslationVeclocity": [0, 0, -3]
                    })
            }
            Director {
                duration: 1.1
                tracks: [{
                        "type": "PoseTrack",
                        "target": outro2Mover,
                        "position": [[0, 3.4, 0, 0.6], [0.4, 3.4, 0, 1.2], [1.1, 5.9, 0, 9]],
                        "rotation": [[0, 0, 180, 0], [1.1, 0, 210, 0]]
                    }]
            }
            Behaviour {
                id: outro2Slot
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [outro2Car]
                    })
            }
        }
        Behaviour {
            id: raceMusic
            type: "AudioSource"
            fields: ({
                    "mixer": "pylex/audio/PylexMixer",
                    "outputAudioMixerGroup": "Music"
                })
        }
        Behaviour {
            type: "PylexRaceGameModeBehaviour"
            fields: ({
                    "_musicAudioSource": raceMusic,
                    "_musicDataList": [{
                            "Intro": "pylex/audio/clips/RaceIntro",
                            "Main": "pylex/audio/clips/RaceMain",
                            "Ending": "pylex/audio/clips/RaceEnding"
                        }],
                    "_carCrossLineAnimationList": [{
                            "PlayableDirector": cross0,
                            "CarRootReplaceBehaviour": cross0,
                            "OutroPlayableDirector": outro0,
                            "OutroCarRootReplaceBehaviour": outro0,
                            "AdditiveTransformBehaviour": outro0Push
                        }, {
                            "PlayableDirector": cross1,
                            "CarRootReplaceBehaviour": cross1,
                            "OutroPlayableDirector": outro1,
                            "OutroCarRootReplaceBehaviour": outro1,
                            "AdditiveTransformBehaviour": outro1Push
                        }, {
                            "PlayableDirector": cross2,
                            "CarRootReplaceBehaviour": cross2,
                            "OutroPlayableDirector": outro2,
                            "OutroCarRootReplaceBehaviour": outro2,
                            "AdditiveTransformBehaviour": outro2Push
                        }],
                    "_introIdlePlayableDirector": introIdle,
                    "_introFinishPlayableDirector": introFinish,
                    "_introResetPlayableDirector": introReset,
                    "_carPositionVOIdListList": [{
                            "IdList": ["RaceFirstPlace"]
                        }, {
                            "IdList": ["RaceSecondPlace"]
                        }, {
                            "IdList": ["RaceThirdPlace"]
                        }],
                    "_raceFollowersVOIdList": {
                        "IdList": ["RaceFollower"]
                    },
                    "_enterModeVOIdList": {
                        "IdList": ["RaceEnter"]
                    },
                    "_instructionsVOIdList": {
                        "IdList": ["RaceInstructions"]
                    },
                    "_exitModeVOIdList": {
                        "IdList": ["RaceExit"]
                    },
                    "_promptPlayVOIdList": {
                        "IdList": ["RacePrompt"]
                    }
                })
        }
    }

    Node {
        id: dino
        objectName: "DinoSubScene"
        Scene.active: false

        Camera {
            id: dinoCamera
            // Low enough that the dinosaur's head stands below the heads-up bar.
            position: Qt.vector3d(0, 5.5, 12.5)
            eulerRotation.x: -3
            fieldOfView: 55
            backgroundColor: "#1a0a24"
        }
        Mesh {
            mesh: "box"
            y: -0.05
            // Wide enough that a wide window sees no corner of it.
            scale: Qt.vector3d(160, 0.1, 40)
            materials: Surface {
                color: "#3a2030"
            }
        }
        // The canyon's rocks.
        Repeater3D {
            model: 8
            delegate: Mesh {
                required property int index
                mesh: "box"
                position: Qt.vector3d((index % 2 ? 1 : -1) * (9 + index), 2 + index % 3, -4 - index * 1.5)
                eulerRotation.y: index * 23
                scale: Qt.vector3d(3 + index % 3, 4 + index % 4 * 2, 3)
                materials: Surface {
                    color: index % 2 ? "#6b3a3a" : "#5a2f40"
                }
            }
        }
        // The dinosaur: a heavy body with a pale belly, a neck and a head with a snapping jaw and glowing eyes, neon
        // spikes along its back, a long tail, small arms and two stout legs. It turns towards the cars that come at it.
        Node {
            id: dinoBody
            position: Qt.vector3d(0, 0, -5)
            Node {
                eulerRotation.y: -28
                Mesh {
                    mesh: "sphere"
                    position: Qt.vector3d(0, 3.2, 0)
                    eulerRotation.z: 14
                    scale: Qt.vector3d(4.6, 3.0, 2.7)
                    materials: Skin {
                    }
                }
                Mesh {
                    mesh: "sphere"
                    position: Qt.vector3d(0.5, 2.9, 0.35)
                    eulerRotation.z: 14
                    scale: Qt.vector3d(3.4, 2.3, 2.2)
                    materials: Surface {
                        color: "#b8f5c8"
                        gloss: 0.15
                    }
                }
                Mesh {
                    mesh: "cylinder"
                    position: Qt.vector3d(2.1, 4.5, 0)
                    eulerRotation.z: -38
                    scale: Qt.vector3d(1.4, 2.2, 1.3)
                    materials: Skin {
                    }
                }
                Node {
                    id: dinoHead
                    position: Qt.vector3d(3.0, 5.8, 0)
                    Mesh {
                        mesh: "sphere"
                        scale: Qt.vector3d(2.3, 1.6, 1.7)
                        materials: Skin {
                        }
                    }
                    Mesh {
                        mesh: "box"
                        position: Qt.vector3d(1.15, -0.15, 0)
                        scale: Qt.vector3d(1.5, 0.75, 1.25)
                        materials: Skin {
                        }
                    }
                    // The lower jaw, open a little, with a row of teeth.
                    Mesh {
                        mesh: "box"
                        position: Qt.vector3d(0.95, -0.75, 0)
                        eulerRotation.z: -10
                        scale: Qt.vector3d(1.6, 0.35, 1.1)
                        materials: DarkSkin {
                        }
                    }
                    Repeater3D {
                        model: 4
                        delegate: Mesh {
                            required property int index
                            mesh: "cone"
                            position: Qt.vector3d(0.65 + index * 0.35, -0.62 - index * 0.05, 0.45)
                            eulerRotation.x: 180
                            scale: Qt.vector3d(0.18, 0.3, 0.18)
                            materials: Surface {
                                color: "#fff6e0"
                            }
                        }
                    }
                    Repeater3D {
                        model: 2
                        delegate: Node {
                            required property int index
                            position: Qt.vector3d(0.45, 0.45, index ? 0.72 : -0.72)
                            Mesh {
                                mesh: "sphere"
                                scale: Qt.vector3d(0.5, 0.5, 0.35)
                                materials: Surface {
                                    color: Theme.gold
                                    lit: false
                                }
                            }
                            Mesh {
                                mesh: "sphere"
                                position: Qt.vector3d(0.12, 0, index ? 0.12 : -0.12)
                                scale: Qt.vector3d(0.22, 0.3, 0.18)
                                materials: Surface {
                                    color: "#101018"
                                }
                            }
                        }
                    }
                }
                // Spikes along the back, glowing like the garage's neon.
                Repeater3D {
                    model: 5
                    delegate: Mesh {
                        required property int index
                        mesh: "cone"
                        position: Qt.vector3d(-2.2 + index * 0.95, 4.15 + index * 0.25 - (index === 4 ? 0.2 : 0), 0)
                        eulerRotation.z: 10
                        scale: Qt.vector3d(0.55, 1.0 - Math.abs(index - 2) * 0.15, 0.35)
                        materials: Surface {
                            color: index % 2 ? Theme.teal : Theme.magenta
                            lit: false
                        }
                    }
                }
                Mesh {
                    mesh: "cone"
                    position: Qt.vector3d(-4.2, 2.6, 0)
                    eulerRotation.z: 104
                    scale: Qt.vector3d(1.7, 4.6, 1.5)
                    materials: Skin {
                    }
                }
                Repeater3D {
                    model: 2
                    delegate: Mesh {
                        required property int index
                        mesh: "cylinder"
                        position: Qt.vector3d(2.0, 3.1, index ? 1.1 : -1.1)
                        eulerRotation.z: -135
                        scale: Qt.vector3d(0.3, 0.8, 0.3)
                        materials: DarkSkin {
                        }
                    }
                }
                Repeater3D {
                    model: 2
                    delegate: Node {
                        required property int index
                        position: Qt.vector3d(index ? 0.9 : -0.5, 0, index ? 0.9 : -0.9)
                        Mesh {
                            mesh: "cylinder"
                            y: 1.0
                            scale: Qt.vector3d(1.1, 2.0, 1.1)
                            materials: DarkSkin {
                            }
                        }
                        Mesh {
                            mesh: "box"
                            position: Qt.vector3d(0.35, 0.18, 0)
                            scale: Qt.vector3d(1.7, 0.36, 1.2)
                            materials: DarkSkin {
                            }
                        }
                    }
                }
            }
        }
        Behaviour {
            id: dinoSubScene
            type: "PylexSubSceneBehaviour"
            fields: ({
                    "_camera": dinoCamera,
                    "_renderlayerName": "PylexDino"
                })
        }
        Node {
            id: dinoIdleBreathe
            Scene.active: false
            Director {
                duration: 3
                tracks: [{
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [1.5, 0, 0.25, 5], [3, 0, 0, 5]],
                        "rotation": [[0, 0, 0, 0], [3, 0, 0, 0]]
                    }]
            }
        }
        Node {
            id: dinoIdleLook
            Scene.active: false
            Director {
                duration: 3
                tracks: [{
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [3, 0, 0, 5]],
                        "rotation": [[0, 0, 0, 0], [1, 0, -18, 0], [2, 0, 18, 0], [3, 0, 0, 0]]
                    }]
            }
        }
        Node {
            id: dinoIntros
            Behaviour {
                id: dinoIntroPlayables
                type: "PylexRandomPlayablesBehaviour"
                fields: ({
                        "_playableDirectorList": [dinoIdleBreathe, dinoIdleLook],
                        "_playNewWhenFinished": true,
                        "_playNewMinDelay": 0,
                        "_playNewMaxDelay": 0.5,
                        "_controlSetActiveOnObject": true
                    })
            }
        }
        Node {
            id: hit0
            Scene.active: false
            Node {
                id: hit0Mover
                Node {
                    id: hit0Car
                    objectName: "CarRoot"
                }
            }
            Node {
                position: Qt.vector3d(-1.2, 2.4, -4.2)
                Particles {
                    burst: 40
                    rate: 0
                    life: 0.5
                    spread: Qt.vector3d(3, 3, 3)
                    startSize: 0.3
                    endSize: 0.05
                    startColor: Theme.gold
                }
            }
            Director {
                duration: 1.6
                tracks: [{
                        "type": "PoseTrack",
                        "target": hit0Mover,
                        "position": [[0, -12, 0, -2], [0.7, -1.6, 0, 3.2], [1.0, -1.0, 0, 3.6], [1.6, -7.199999999999999, 0, -3]],
                        "rotation": [[0, 0, 90, 0], [0.7, 0, 60, 0], [1.6, 0, -110, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [0.7, 0, 0, 5], [0.85, -0.6, 0.5, 5.6], [1.6, 0, 0, 5]],
                        "rotation": [[0, 0, 0, 0], [0.7, 0, 0, 0], [0.85, 0, 14, -10], [1.6, 0, 0, 0]]
                    }]
            }
            Behaviour {
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [hit0Car]
                    })
            }
        }
        Node {
            id: hit1
            Scene.active: false
            Node {
                id: hit1Mover
                Node {
                    id: hit1Car
                    objectName: "CarRoot"
                }
            }
            Node {
                position: Qt.vector3d(1.2, 2.4, -4.2)
                Particles {
                    burst: 40
                    rate: 0
                    life: 0.5
                    spread: Qt.vector3d(3, 3, 3)
                    startSize: 0.3
                    endSize: 0.05
                    startColor: Theme.gold
                }
            }
            Director {
                duration: 1.6
                tracks: [{
                        "type": "PoseTrack",
                        "target": hit1Mover,
                        "position": [[0, 12, 0, -2], [0.7, 1.6, 0, 3.2], [1.0, 1.0, 0, 3.6], [1.6, 7.199999999999999, 0, -3]],
                        "rotation": [[0, 0, -90, 0], [0.7, 0, -60, 0], [1.6, 0, 110, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [0.7, 0, 0, 5], [0.85, 0.6, 0.5, 5.6], [1.6, 0, 0, 5]],
                        "rotation": [[0, 0, 0, 0], [0.7, 0, 0, 0], [0.85, 0, -14, 10], [1.6, 0, 0, 0]]
                    }]
            }
            Behaviour {
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [hit1Car]
                    })
            }
        }
        Node {
            id: dinoOutro0
            Scene.active: false
            Node {
                id: out0Mover0
                Node {
                    id: out0Car0
                    objectName: "CarRoot"
                }
            }
            Node {
                id: out0Mover1
                Node {
                    id: out0Car1
                    objectName: "CarRoot"
                }
            }
            Node {
                id: out0Mover2
                Node {
                    id: out0Car2
                    objectName: "CarRoot"
                }
            }
            Director {
                duration: 5.6
                tracks: [{
                        "type": "PoseTrack",
                        "target": out0Mover0,
                        "position": [[0, -3, 0, -14], [1.2, -2.1, 0, 2.8], [1.6, -1.9, 0, 3.4], [3.2, -6.6000000000000005, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [3.2, 0, 150, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": out0Mover1,
                        "position": [[0, 0, 0, -14], [1.3499999999999999, 0.0, 0, 2.8], [1.75, 0.0, 0, 3.4], [3.2, 0.0, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [3.2, 0, 180, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": out0Mover2,
                        "position": [[0, 3, 0, -14], [1.5, 2.1, 0, 2.8], [1.9, 1.9, 0, 3.4], [3.2, 6.6000000000000005, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [3.2, 0, 210, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [1.6, 0, 0, 5], [2.4, 0, -0.6, 6], [5.6, 0, -0.6, 6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [2.4, 0, 0, 80], [5.6, 0, 0, 80]]
                    }]
            }
            Behaviour {
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [out0Car0, out0Car1, out0Car2]
                    })
            }
        }
        Node {
            id: dinoOutro1
            Scene.active: false
            Node {
                id: out1Mover0
                Node {
                    id: out1Car0
                    objectName: "CarRoot"
                }
            }
            Node {
                id: out1Mover1
                Node {
                    id: out1Car1
                    objectName: "CarRoot"
                }
            }
            Node {
                id: out1Mover2
                Node {
                    id: out1Car2
                    objectName: "CarRoot"
                }
            }
            Director {
                duration: 8.6
                tracks: [{
                        "type": "PoseTrack",
                        "target": out1Mover0,
                        "position": [[0, -3, 0, -14], [1.2, -2.1, 0, 2.8], [1.6, -1.9, 0, 3.4], [6.2, -6.6000000000000005, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [6.2, 0, 150, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": out1Mover1,
                        "position": [[0, 0, 0, -14], [1.3499999999999999, 0.0, 0, 2.8], [1.75, 0.0, 0, 3.4], [6.2, 0.0, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [6.2, 0, 180, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": out1Mover2,
                        "position": [[0, 3, 0, -14], [1.5, 2.1, 0, 2.8], [1.9, 1.9, 0, 3.4], [6.2, 6.6000000000000005, 0, -6]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [6.2, 0, 210, 0]]
                    }, {
                        "type": "PoseTrack",
                        "target": dinoBody,
                        "position": [[0, 0, 0, 5], [1.6, 0, 0, 5], [2.4, 0, -0.6, 6], [7.0, 0, -0.6, 6], [8.0, 0, 0.4, 5], [8.6, 0, 0, 5]],
                        "rotation": [[0, 0, 0, 0], [1.6, 0, 0, 0], [2.4, 0, 0, 80], [7.0, 0, 0, 80], [8.0, 0, 0, -6], [8.6, 0, 0, 0]]
                    }]
            }
            Behaviour {
                type: "PylexCarRootReplaceBehaviour"
                fields: ({
                        "_carRootObjectList": [out1Car0, out1Car1, out1Car2]
                    })
            }
        }
        Node {
            id: dinoOutros
            Behaviour {
                id: dinoOutroPlayables
                type: "PylexRandomPlayablesBehaviour"
                fields: ({
                        "_playableDirectorList": [dinoOutro0, dinoOutro1],
                        "_controlSetActiveOnObject": true
                    })
            }
        }
        Behaviour {
            id: dinoMusic
            type: "AudioSource"
            fields: ({
                    "mixer": "pylex/audio/PylexMixer",
                    "outputAudioMixerGroup": "Music"
                })
        }
        Behaviour {
            type: "PylexDinoBattleGameModeBehaviour"
            fields: ({
                    "_musicAudioSource": dinoMusic,
                    "_musicDataList": [{
                            "Intro": "pylex/audio/clips/DinoIntro",
                            "Main": "pylex/audio/clips/DinoMain",
                            "Ending": "pylex/audio/clips/DinoEnding"
                        }],
                    "_introRandomPlayablesBehaviour": dinoIntroPlayables,
                    "_outroRandomPlayablesBehaviour": dinoOutroPlayables,
                    "_carHitAnimationList": [{
                            "PlayableDirector": hit0,
                            "CarRootReplaceBehaviour": hit0,
                            "MinHoldTime": 1
                        }, {
                            "PlayableDirector": hit1,
                            "CarRootReplaceBehaviour": hit1,
                            "MinHoldTime": 1
                        }],
                    "_hitDinoPlayVOIdList": {
                        "IdList": ["DinoHit"]
                    },
                    "_multipleHitDinoPlayVOIdList": {
                        "IdList": ["DinoHitAgain"]
                    },
                    "_defeatDinoPlayVOIdList": {
                        "IdList": ["DinoDefeat"]
                    },
                    "_enterModeVOIdList": {
                        "IdList": ["DinoEnter"]
                    },
                    "_instructionsVOIdList": {
                        "IdList": ["DinoInstructions"]
                    },
                    "_exitModeVOIdList": {
                        "IdList": ["DinoExit"]
                    },
                    "_orDidHeExitModeVOIdList": {
                        "IdList": ["DinoOrDidHe"]
                    },
                    "_promptPlayVOIdList": {
                        "IdList": ["DinoPrompt"]
                    },
                    "_useOrDidHeVOForOutroAnimationIndex": 1
                })
        }
    }

    // The whole window, whatever its shape, so that the message box dims all of it and stands in its middle.
    Item {
        objectName: "PylexGame"
        anchors.fill: parent

        PylexMessageBox {
            id: messageBox
        }
        Behaviour {
            id: voiceSource
            type: "AudioSource"
            fields: ({
                    "mixer": "pylex/audio/PylexMixer",
                    "outputAudioMixerGroup": "VO"
                })
        }
        Behaviour {
            id: messages
            type: "PylexMessageBoxContainerBehaviour"
            fields: ({
                    "MessageBoxDefinitionList": ["pylex/messages/PortalDisconnected", "pylex/messages/PortalLowBattery", "pylex/messages/UnsupportedCar", "pylex/messages/AndroidBluetoothOpenSettings", "pylex/messages/AndroidRequireLocationServices"]
                })
        }
        Behaviour {
            type: "PylexGameBehaviour"
            fields: ({
                    "_garageSubScene": garageSubScene,
                    "_raceSubScene": raceSubScene,
                    "_dinoSubScene": dinoSubScene,
                    "_messageBoxBehaviour": messageBox,
                    "_messageBoxContainerBehaviour": messages,
                    "_audioMixer": "pylex/audio/PylexMixer",
                    "_voAudioSource": voiceSource,
                    "_musicAudioMixerGroup": "Music",
                    "_unrecognisedShortScanVOIdList": {
                        "IdList": ["UnrecognisedCar"]
                    },
                    "_promptNewCarScanVOIdList": {
                        "IdList": ["ScanNewCar"]
                    },
                    "_localisationDataDefinitionList": ["pylex/strings/PylexStrings_en-US", "pylex/strings/PylexStrings_fr", "pylex/strings/PylexStrings_de", "pylex/strings/PylexStrings_it", "pylex/strings/PylexStrings_es-es"]
                })
        }
    }
}
