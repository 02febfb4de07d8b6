import QtQuick
import QtQuick3D
import Engine
import Kit3D
import Kit

// The crate the AR car arrives in: it falls onto the spot, bursts open and leaves the car; on a reset it drops over
// the car again and carries it off. Sizes are in the car's own units.
Node {
    id: box
    objectName: "ARDropBox"

    readonly property real fall: animator.phase("Drop", 1)
    readonly property real pickUp: animator.phase("Anim_ARBoxPickUp", 0)
    // How far the crate is out of sight: above the spot before it lands, and after it has opened.
    readonly property real height: animator.state === "Drop" ? 9 * Math.pow(Math.max(0, 1 - fall / 0.45), 2) : animator.state === "Anim_ARBoxPickUp" ? (pickUp < 0.45 ? 9 * Math.pow(1 - pickUp / 0.45, 2) : 12 * Math.pow(Math.max(0, pickUp - 0.7) / 0.3, 2)) : 0
    readonly property real open: animator.state === "Drop" ? Math.min(1, Math.max(0, (fall - 0.55) / 0.25)) : animator.state === "Opened" ? 1 : 0
    readonly property bool shown: animator.state !== "Opened" && !(animator.state === "Drop" && open >= 1)

    Animator {
        id: animator
        states: [{
                "name": "Drop",
                "length": 1.6,
                "events": [{
                        "time": 0.45,
                        "method": "PlayAnimationSound",
                        "argument": "BoxLand"
                    }, {
                        "time": 1.05,
                        "method": "SpawnFinalARCar"
                    }]
            }, {
                "name": "Opened"
            }, {
                "name": "Anim_ARBoxPickUp",
                "length": 1.8,
                "events": [{
                        "time": 0.8,
                        "method": "HideCar"
                    }, {
                        "time": 1.5,
                        "method": "ResetARState"
                    }, {
                        "time": 1.75,
                        "method": "DestroyBox"
                    }]
            }]
        transitions: [{
                "from": "Drop",
                "to": "Opened"
            }]
    }
    Behaviour {
        type: "SpawnFinalCarFunc"
    }
    Behaviour {
        type: "AudioManagerAnimationEvent"
        fields: ({
                "Identifier": "BoxLand",
                "FmodEvent": "event:/AR/AR_BoxLand"
            })
    }

    Node {
        visible: box.shown
        y: box.height
        scale: Qt.vector3d(1.0 + 0.3 * box.open, 1.0 - 0.9 * box.open, 1.0 + 0.3 * box.open)
        Side {
            y: 0.9
            scale: Qt.vector3d(3.0, 1.8, 3.6)
        }
        Edge {
            y: 1.82
            scale: Qt.vector3d(3.1, 0.06, 3.7)
        }
        Edge {
            y: 0.03
            scale: Qt.vector3d(3.1, 0.06, 3.7)
        }
        Edge {
            position: Qt.vector3d(1.52, 0.9, 1.82)
            scale: Qt.vector3d(0.08, 1.8, 0.08)
        }
        Edge {
            position: Qt.vector3d(-1.52, 0.9, 1.82)
            scale: Qt.vector3d(0.08, 1.8, 0.08)
        }
        Edge {
            position: Qt.vector3d(1.52, 0.9, -1.82)
            scale: Qt.vector3d(0.08, 1.8, 0.08)
        }
        Edge {
            position: Qt.vector3d(-1.52, 0.9, -1.82)
            scale: Qt.vector3d(0.08, 1.8, 0.08)
        }
        Mesh {
            mesh: "quad"
            position: Qt.vector3d(0, 0.9, 1.81)
            scale: Qt.vector3d(1.6, 0.8, 1)
            materials: Surface {
                picture: "ui/art/logo"
                lit: false
                blend: "alpha"
            }
        }
    }

    component Side: Mesh {
        mesh: "box"
        materials: Surface {
            color: "#1d2a5c"
            gloss: 0.2
        }
    }
    component Edge: Mesh {
        mesh: "box"
        materials: Surface {
            color: "#26e0d2"
            lit: false
        }
    }
    // The dust of the landing.
    Node {
        Scene.sealed: true
        Repeater3D {
            model: 10
            Mesh {
                readonly property real spread: animator.state === "Drop" ? Math.max(0, (box.fall - 0.28) / 0.4) : 0
                readonly property real angle: index * 36 * Math.PI / 180
                visible: spread > 0 && spread < 1
                mesh: "sphere"
                position: Qt.vector3d(Math.cos(angle) * (1.8 + 2.2 * spread), 0.3 + 0.5 * spread, Math.sin(angle) * (1.8 + 2.2 * spread))
                scale: Qt.vector3d(0.5 + spread, 0.5 + spread, 0.5 + spread)
                materials: Surface {
                    color: Qt.rgba(0.9, 0.95, 1, 0.55 * (1 - spread))
                    lit: false
                    blend: "alpha"
                }
            }
        }
    }
}
