import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A ramp to land on: a deck that falls from its near end to the flat track that carries on.
Node {
    id: root
    objectName: "Landing"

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
            position: Qt.vector3d(0.000, 1.025, 5.350)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(5.000, 1.050, 1.500)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#b8560f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 0.775, 3.750)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(5.000, 0.550, 1.700)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#b8560f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 1.295, 3.200)
            eulerRotation: Qt.vector3d(12.53, 0.00, 0)
            scale: Qt.vector3d(5.000, 0.400, 5.532)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#ffd23f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-2.700, 1.745, 3.200)
            eulerRotation: Qt.vector3d(12.53, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 5.532)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(2.700, 1.745, 3.200)
            eulerRotation: Qt.vector3d(12.53, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 5.532)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 2.043, 5.600)
            eulerRotation: Qt.vector3d(12.53, 0.00, 0)
            scale: Qt.vector3d(4.600, 0.050, 0.350)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#ffffff"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-2.700, 0.800, -2.800)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 6.600)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(2.700, 0.800, -2.800)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 6.600)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 0.510, -2.800)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(0.300, 0.050, 5.000)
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
            "ID": "Landing",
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
