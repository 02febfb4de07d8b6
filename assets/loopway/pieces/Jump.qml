import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A ramp that throws the car: a deck that climbs to a lip over its far end, on a solid wedge.
Node {
    id: root
    objectName: "Jump"

    // What shows of the piece; its ends, footprint and dressing stay outside it.
    Node {
        id: model
        objectName: "Model"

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
            position: Qt.vector3d(0.000, 1.350, -2.475)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(5.000, 1.700, 1.150)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#b8560f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 0.950, -1.150)
            eulerRotation: Qt.vector3d(0.00, 0.00, 0)
            scale: Qt.vector3d(5.000, 0.900, 1.500)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#b8560f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 1.588, -0.450)
            eulerRotation: Qt.vector3d(-20.17, 0.00, 0)
            scale: Qt.vector3d(5.000, 0.400, 5.220)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#ffd23f"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-2.700, 2.038, -0.450)
            eulerRotation: Qt.vector3d(-20.17, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 5.220)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(2.700, 2.038, -0.450)
            eulerRotation: Qt.vector3d(-20.17, 0.00, 0)
            scale: Qt.vector3d(0.400, 0.600, 5.220)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.000, 2.600, -2.600)
            eulerRotation: Qt.vector3d(-20.17, 0.00, 0)
            scale: Qt.vector3d(4.600, 0.050, 0.350)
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
    // Agile mode's piece of the same kind (loopway/agile/) adds the lights of its circuit, and free play's
    // (loopway/freeplay/) makes it grow in and shrink away.
    property var agileLook: null
    property var legacyLook: null
    readonly property Node aConnector: aEnd
    readonly property Node bConnector: bEnd
    readonly property Node shape: model
    readonly property var pieceFields: ({
            "ID": "Jump",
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
