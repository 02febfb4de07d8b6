import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A long straight: one step of track.
Node {
    id: root
    objectName: "LongStraight"

    // What shows of the piece; its ends, footprint and dressing stay outside it.
    Node {
        id: model
        objectName: "Model"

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
            mesh: "box"
            position: Qt.vector3d(-2.700, 0.800, 0.000)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 12.200)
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
            scale: Qt.vector3d(0.400, 0.600, 12.200)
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
            scale: Qt.vector3d(0.300, 0.050, 9.760)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#ffffff"
                    }
                }]
        }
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
    // Agile mode's piece of the same kind (loopway/agile/) adds the lights of its circuit, and free play's
    // (loopway/freeplay/) makes it grow in and shrink away.
    property var agileLook: null
    property var legacyLook: null
    readonly property Node aConnector: aEnd
    readonly property Node bConnector: bEnd
    readonly property Node shape: model
    readonly property var pieceFields: ({
            "ID": "LongStraight",
            "_aConnector": aEnd,
            "_bConnector": bEnd,
            "_colliderArea": area,
            "_dressingContainer": dressing,
            "FreePlayEnvs": ["loopway/dressings/Blocks", "loopway/dressings/Ball", "loopway/dressings/Tree", "loopway/dressings/Posts"]
        })

    Behaviour {
        type: "LoopwayPieceBehaviour"
        when: !root.agileLook && !root.legacyLook
        fields: root.pieceFields
    }
    Behaviour {
        type: "AgileLoopwayPieceBehaviour"
        when: !!root.agileLook
        fields: root.agileLook ? Object.assign({}, root.pieceFields, root.agileLook.fields) : ({})
    }
    Behaviour {
        type: "LegacyLoopwayPieceBehaviour"
        when: !!root.legacyLook
        fields: root.legacyLook ? Object.assign({}, root.pieceFields, root.legacyLook.fields) : ({})
    }
}
