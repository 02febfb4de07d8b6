import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The stop at the end of a point-to-point track, at its b end: the a end joins the track.
Node {
    id: root
    objectName: "Cap"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.000, 0.250, 0.000)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(5.000, 0.500, 12.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#f07a1e"
                }
            }]
    }
    Mesh {
        objectName: "Stop"
        mesh: "box"
        position: Qt.vector3d(0.000, 1.500, 5.500)
        eulerRotation: Qt.vector3d(0.00, 0.00, 0)
        scale: Qt.vector3d(5.800, 3.000, 1.200)
        look: [{
                "type": "Material",
                "parameters": {
                    "color": "#e0245e"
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
                    "size": [6.000, 2, 12.200]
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
                "ID": "Cap",
                "_aConnector": aEnd,
                "_bConnector": bEnd,
                "_colliderArea": area,
                "_dressingContainer": dressing
            })
    }
}
