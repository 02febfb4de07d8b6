import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A ramp that throws the car.
Node {
    id: root
    objectName: "Jump"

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
        position: Qt.vector3d(0.000, 1.200, -0.915)
        eulerRotation: Qt.vector3d(-14.00, 0.00, 0)
        scale: Qt.vector3d(5.000, 0.500, 4.880)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#ffd23f"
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
                "ID": "Jump",
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing,
                "FreePlayEnvs": ["loopway/dressings/Blocks", "loopway/dressings/Ball", "loopway/dressings/Tree", "loopway/dressings/Posts"]
            })
    }
}
