import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D

// The portal, which the track runs through, and the booster plugged in beside it.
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
        mesh: "box"
        position: Qt.vector3d(0.000, 0.520, 0.000)
        scale: Qt.vector3d(5.000, 0.060, 12.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#f07a1e"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-3.080, 3.000, 0.000)
        scale: Qt.vector3d(0.060, 5.000, 3.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#22e0c8"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(3.080, 3.000, 0.000)
        scale: Qt.vector3d(0.060, 5.000, 3.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#22e0c8"
                }
            }]
    }
    // A grey cover over the light while no booster is plugged in.
    Mesh {
        id: envelope
        mesh: "box"
        position: Qt.vector3d(0.000, 7.050, 0.000)
        scale: Qt.vector3d(6.200, 0.200, 5.080)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#59607a"
                }
            }]
    }
    // The booster, which rises beside the portal once it is plugged in.
    Node {
        readonly property real shown: boosterAnimator.state === "Plugged" ? boosterAnimator.progress : boosterAnimator.state === "Unplugged" ? 1 - boosterAnimator.progress : 0
        position: Qt.vector3d(7.600, 0, 1.000)
        scale: Qt.vector3d(shown, shown, shown)
        visible: shown > 0.01

        Mesh {
            mesh: "box"
            position: Qt.vector3d(0, 2.000, 0)
            scale: Qt.vector3d(3.200, 4.000, 4.400)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#ff2e97"
                    }
                }]
        }
        Mesh {
            mesh: "cylinder"
            position: Qt.vector3d(1.700, 2.200, 0)
            eulerRotation.z: 90
            scale: Qt.vector3d(3.200, 0.400, 3.200)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#1b1f33"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0, 4.300, -1.200)
            scale: Qt.vector3d(0.600, 1.200, 0.600)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-2.400, 0.300, 0)
            scale: Qt.vector3d(1.800, 0.300, 0.500)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#1b1f33"
                    }
                }]
        }
    }
    Animator {
        id: boosterAnimator
        states: [{
                "name": "Off",
                "length": 0
            }, {
                "name": "Unplugged",
                "length": 0.35
            }, {
                "name": "Plugged",
                "length": 0.35
            }]
        transitions: [{
                "from": "Off",
                "to": "Plugged",
                "when": {
                    "BoosterConnected": true
                }
            }, {
                "from": "Unplugged",
                "to": "Plugged",
                "when": {
                    "BoosterConnected": true
                }
            }, {
                "from": "Plugged",
                "to": "Unplugged",
                "when": {
                    "BoosterConnected": false
                }
            }]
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
        type: "PortalTrackPieceBehaviour"
        fields: ({
                "ID": "Portal",
                "BoosterInstallAnimator": boosterAnimator,
                "PortalEnvelope": envelope,
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing
            })
    }
}
