import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The portal of agile mode: it lights up when the booster is plugged in and flashes as a car drives through.
Node {
    id: root
    objectName: "Portal"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 0.250, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(6.000, 0.500, 12.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#2b3250"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-3.700, 3.000, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(1.200, 6.000, 7.320)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#3b4a7a"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(3.700, 3.000, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(1.200, 6.000, 7.320)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#3b4a7a"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 6.300, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(8.600, 1.000, 7.320)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#3b4a7a"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 6.900, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(6.000, 0.200, 4.880)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#22e0c8"
                }
            }]
    }
    Mesh {
        id: flash
        mesh: "plane"
        position: Qt.vector3d(0.000, 0.560, 0.000)
        scale: Qt.vector3d(7.000, 1, 11.600)
        materials: Surface {
            readonly property real glow: carPassed.playing ? 1 - carPassed.time / carPassed.duration : 0
            color: Qt.rgba(0.13 * glow, 0.88 * glow, 0.78 * glow, 1)
            blend: "add"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 7.050, 0.000)
        scale: Qt.vector3d(6.200, 0.100, 5.000)
        materials: Surface {
            readonly property real level: plugIn.playing ? plugIn.time / plugIn.duration : unplug.playing ? 1 - unplug.time / unplug.duration : installAnimator.parameters.BoosterConnected ? 1 : 0.15
            color: Qt.rgba(0.55 * level, 0.08 * level, 0.35 * level, 1)
            blend: "add"
            lit: false
        }
    }
    Director {
        id: carPassed
        duration: 0.6
    }
    Director {
        id: plugIn
        duration: 0.5
    }
    Director {
        id: unplug
        duration: 0.5
    }
    Behaviour {
        id: installAnimator
        property var current: []
        property var parameters: ({})
        type: "Animator"
        fields: ({
                "layers": [{
                        "states": [{
                                "name": "Idle"
                            }],
                        "transitions": []
                    }]
            })
    }
    Node {
        id: aEnd
        position: Qt.vector3d(0.000, 0, -6.100)
        eulerRotation.y: 0.00
        Behaviour {
            type: "LoopwayPieceConnectorBehaviour"
        }
    }
    Node {
        id: bEnd
        position: Qt.vector3d(0.000, 0, 6.100)
        eulerRotation.y: -180.00
        Behaviour {
            type: "LoopwayPieceConnectorBehaviour"
        }
    }
    Node {
        id: area
        position: Qt.vector3d(0.000, 0, 0.000)
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "size": [9.000, 2, 12.200]
                })
        }
    }
    Node {
        id: dressing
        objectName: "Dressing"
    }
    Behaviour {
        type: "WrongTrackPiece"
    }
    Behaviour {
        type: "AgilePortalLoopwayPieceBehaviour"
        fields: ({
                "ID": "Portal",
                "_boosterInstallAnimator": installAnimator,
                "_pluginPortal": plugIn,
                "_unplugPortal": unplug,
                "_carPassed": carPassed,
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing
            })
    }
}
