import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A banked half turn: the line comes back the way it went.
Node {
    id: root
    objectName: "Corner"

    // What shows of the piece; its ends, footprint and dressing stay outside it.
    Node {
        id: model
        objectName: "Model"

        Mesh {
            mesh: "box"
            position: Qt.vector3d(0.129, 0.650, -1.643)
            eulerRotation: Qt.vector3d(0.00, -9.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-2.537, 1.500, -2.065)
            eulerRotation: Qt.vector3d(0.00, -9.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(1.144, 0.650, -4.767)
            eulerRotation: Qt.vector3d(0.00, -27.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-1.261, 1.500, -5.993)
            eulerRotation: Qt.vector3d(0.00, -27.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(3.075, 0.650, -7.425)
            eulerRotation: Qt.vector3d(0.00, -45.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(1.166, 1.500, -9.334)
            eulerRotation: Qt.vector3d(0.00, -45.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(5.733, 0.650, -9.356)
            eulerRotation: Qt.vector3d(0.00, -63.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(4.507, 1.500, -11.761)
            eulerRotation: Qt.vector3d(0.00, -63.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(8.857, 0.650, -10.371)
            eulerRotation: Qt.vector3d(0.00, -81.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(8.435, 1.500, -13.037)
            eulerRotation: Qt.vector3d(0.00, -81.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(12.143, 0.650, -10.371)
            eulerRotation: Qt.vector3d(0.00, -99.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(12.565, 1.500, -13.037)
            eulerRotation: Qt.vector3d(0.00, -99.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(15.267, 0.650, -9.356)
            eulerRotation: Qt.vector3d(0.00, -117.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(16.493, 1.500, -11.761)
            eulerRotation: Qt.vector3d(0.00, -117.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(17.925, 0.650, -7.425)
            eulerRotation: Qt.vector3d(0.00, -135.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(19.834, 1.500, -9.334)
            eulerRotation: Qt.vector3d(0.00, -135.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(19.856, 0.650, -4.767)
            eulerRotation: Qt.vector3d(0.00, -153.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(22.261, 1.500, -5.993)
            eulerRotation: Qt.vector3d(0.00, -153.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(20.871, 0.650, -1.643)
            eulerRotation: Qt.vector3d(0.00, -171.00, 0)
            scale: Qt.vector3d(5.000, 0.500, 3.548)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#f07a1e"
                    }
                }]
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(23.537, 1.500, -2.065)
            eulerRotation: Qt.vector3d(0.00, -171.00, 0)
            scale: Qt.vector3d(0.400, 1.400, 4.258)
            look: [{
                    "type": "Material",
                    "parameters": {
                        "color": "#fbe7c6"
                    }
                }]
        }
    }
    Node {
        id: aEnd
        position: Qt.vector3d(21.000, 0, 0.000)
        eulerRotation.y: -180.00
        Behaviour {
            type: "LoopwayPieceConnectorBehaviour"
        }
    }
    Node {
        id: bEnd
        position: Qt.vector3d(0.000, 0, 0.000)
        eulerRotation.y: -180.00
        Behaviour {
            type: "LoopwayPieceConnectorBehaviour"
        }
    }
    Node {
        id: area
        position: Qt.vector3d(10.500, 0, -5.250)
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "size": [27.000, 2, 15.500]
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
            "ID": "Corner",
            "_aConnector": aEnd,
            "_bConnector": bEnd,
            "_colliderArea": area,
            "_dressingContainer": dressing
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
