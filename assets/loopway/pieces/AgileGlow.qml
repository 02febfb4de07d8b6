import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The lights of a piece of agile mode's circuit: the joint by which it joins the track flashes as it joins, the open
// end of a line stays lit, and the piece sinks away when it is taken out.
Node {
    id: glow
    // The piece that it lights, which gives the places of its two ends.
    property Node piece: null
    readonly property var fields: ({
            "_deactivate": deactivate,
            "_connected_A": connectedA,
            "_connected_B": connectedB,
            "_circuit_A": circuitA,
            "_circuit_B": circuitB
        })

    Repeater3D {
        model: 2

        Node {
            readonly property Node end: glow.piece ? (index === 0 ? glow.piece.aConnector : glow.piece.bConnector) : null
            readonly property var flash: index === 0 ? connectedA : connectedB
            position: end ? end.position : Qt.vector3d(0, 0, 0)
            eulerRotation: end ? end.eulerRotation : Qt.vector3d(0, 0, 0)
            Scene.sealed: true

            // The joint's flash as the piece joins by this end.
            Mesh {
                id: joint
                readonly property real fade: flash.playing ? 1 - flash.time / 0.6 : 0
                mesh: "box"
                position: Qt.vector3d(0, 0.9, 0)
                scale: Qt.vector3d(6.4, 0.8 + fade, 0.8)
                visible: fade > 0
                materials: Surface {
                    color: Qt.rgba(0.13 + 0.87 * joint.fade, 0.88, 0.78 + 0.22 * joint.fade, 1)
                    blend: "add"
                    lit: false
                }
            }
        }
    }
    // The open end of the line: a bar of light across it.
    Node {
        id: circuitA
        objectName: "CircuitA"
        Scene.active: false
        position: glow.piece ? glow.piece.aConnector.position : Qt.vector3d(0, 0, 0)

        Mesh {
            Scene.sealed: true
            mesh: "box"
            position: Qt.vector3d(0, 0.75, 0)
            scale: Qt.vector3d(6.2, 0.5, 1.0)
            materials: Surface {
                color: "#ff2e97"
                lit: false
            }
        }
    }
    Node {
        id: circuitB
        objectName: "CircuitB"
        Scene.active: false
        position: glow.piece ? glow.piece.bConnector.position : Qt.vector3d(0, 0, 0)

        Mesh {
            Scene.sealed: true
            mesh: "box"
            position: Qt.vector3d(0, 0.75, 0)
            scale: Qt.vector3d(6.2, 0.5, 1.0)
            materials: Surface {
                color: "#ff2e97"
                lit: false
            }
        }
    }
    Director {
        id: connectedA
        duration: 0.6
    }
    Director {
        id: connectedB
        duration: 0.6
    }
    // Taken out, the piece sinks into the floor.
    Director {
        id: deactivate
        duration: 0.35
        tracks: glow.piece ? [{
                "type": "PoseTrack",
                "target": glow.piece,
                "scale": [[0, 1, 1, 1], [0.35, 0.02, 0.02, 0.02]]
            }] : []
    }
}
