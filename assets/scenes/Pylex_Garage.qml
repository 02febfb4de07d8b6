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

    component Neon: Mesh {
        property color glow: Theme.teal
        mesh: "box"
        materials: Surface {
            color: glow
            lit: false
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
        // The collection wall: shelves of glowing bays behind the turntable.
        Repeater3D {
            model: 12
            delegate: Node {
                required property int index
                position: Qt.vector3d((index % 6 - 2.5) * 3.2, 2.2 + Math.floor(index / 6) * 2.4, -7.6)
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
        // The turntable in the middle, where the car stands.
        Mesh {
            mesh: "cylinder"
            y: 0.08
            scale: Qt.vector3d(5.2, 0.16, 5.2)
            materials: Surface {
                color: "#22357e"
                gloss: 0.6
            }
        }
        Mesh {
            mesh: "cylinder"
            y: 0.07
            scale: Qt.vector3d(5.5, 0.12, 5.5)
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
        Behaviour {
            type: "PylexGameModeBehaviour"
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
            scale: Qt.vector3d(60, 0.1, 40)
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
        Behaviour {
            type: "PylexGameModeBehaviour"
        }
    }

    Node {
        id: dino
        objectName: "DinoSubScene"
        Scene.active: false

        Camera {
            id: dinoCamera
            position: Qt.vector3d(0, 3.5, 13)
            eulerRotation.x: -8
            fieldOfView: 55
            backgroundColor: "#1a0a24"
        }
        Mesh {
            mesh: "box"
            y: -0.05
            scale: Qt.vector3d(60, 0.1, 40)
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
        // The dinosaur: a body, a head with glowing eyes, a tail and legs.
        Node {
            position: Qt.vector3d(0, 0, -5)
            Mesh {
                mesh: "sphere"
                position: Qt.vector3d(0, 3.2, 0)
                scale: Qt.vector3d(4.2, 3.2, 2.6)
                materials: Surface {
                    color: "#52e87a"
                    gloss: 0.2
                }
            }
            Mesh {
                mesh: "sphere"
                position: Qt.vector3d(2.6, 5.6, 0.6)
                scale: Qt.vector3d(2.2, 1.6, 1.6)
                materials: Surface {
                    color: "#52e87a"
                }
            }
            Repeater3D {
                model: 2
                delegate: Mesh {
                    required property int index
                    mesh: "sphere"
                    position: Qt.vector3d(3.2, 6, index ? 1.2 : 0.1)
                    scale: Qt.vector3d(0.35, 0.35, 0.35)
                    materials: Surface {
                        color: Theme.gold
                        lit: false
                    }
                }
            }
            Mesh {
                mesh: "cone"
                position: Qt.vector3d(-3.8, 2.8, 0)
                eulerRotation.z: 100
                scale: Qt.vector3d(1.4, 3.6, 1.4)
                materials: Surface {
                    color: "#3fbf64"
                }
            }
            Repeater3D {
                model: 2
                delegate: Mesh {
                    required property int index
                    mesh: "cylinder"
                    position: Qt.vector3d(index ? 1 : -1, 0.9, 0.4)
                    scale: Qt.vector3d(0.9, 1.8, 0.9)
                    materials: Surface {
                        color: "#3fbf64"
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
        Behaviour {
            type: "PylexGameModeBehaviour"
        }
    }

    Item {
        objectName: "PylexGame"
        width: 1920
        height: 1080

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
