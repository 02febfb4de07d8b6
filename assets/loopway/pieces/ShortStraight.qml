import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A short straight: half a step.
Node {
    id: root
    objectName: "ShortStraight"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 0.250, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(5.000, 0.500, 6.100)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#f07a1e"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-2.700, 0.800, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(0.400, 0.600, 6.100)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#fbe7c6"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(2.700, 0.800, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(0.400, 0.600, 6.100)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#fbe7c6"
                }
            }]
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 0.510, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(0.300, 0.050, 4.880)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#ffffff"
                }
            }]
    }
    Node {
        id: aEnd
        position: Qt.vector3d(0.000, 0, -3.050)
        eulerRotation.y: 0.00
        Behaviour {
            type: "LoopwayPieceConnectorBehaviour"
        }
    }
    Node {
        id: bEnd
        position: Qt.vector3d(0.000, 0, 3.050)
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
                    "size": [6.000, 2, 6.100]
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
        type: "LoopwayPieceBehaviour"
        fields: ({
                "ID": "ShortStraight",
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing,
                "FreePlayEnvs": ["loopway/dressings/Blocks", "loopway/dressings/Ball", "loopway/dressings/Tree", "loopway/dressings/Posts"]
            })
    }
}
