import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The portal, which the track runs through.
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
        type: "LoopwayPieceBehaviour"
        fields: ({
                "ID": "Portal",
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing
            })
    }
}
