import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A ring of a marathon playspace: dim until a launched car flies through it, then it bursts and stays lit.
Node {
    id: hoop
    property color tint: "#19e3d0"
    property real radius: 2

    eulerRotation.y: 90

    Mesh {
        mesh: "cylinder"
        y: -hoop.y / 2 - hoop.radius / 2
        scale: Qt.vector3d(0.25, Math.max(hoop.y - hoop.radius, 0.1), 0.25)
        materials: Surface {
            color: "#2a3670"
        }
    }
    Mesh {
        mesh: "quad"
        scale: Qt.vector3d(hoop.radius * 2.6, hoop.radius * 2.6, 1)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(hoop.tint.r, hoop.tint.g, hoop.tint.b, 0.45 + 0.2 * Math.sin(Game.time * 3 + hoop.x))
        }
    }
    Node {
        id: lit
        objectName: "HoopLit"
        Scene.active: false
        Mesh {
            mesh: "quad"
            scale: Qt.vector3d(hoop.radius * 3, hoop.radius * 3, 1)
            materials: Flare {
                picture: "scenes/arcade/hoop_ring"
                color: "#fff6c0"
            }
        }
        Particles {
            rate: 24
            life: 1.2
            velocity: Qt.vector3d(0, 1.5, 0)
            spread: Qt.vector3d(hoop.radius * 2, hoop.radius * 2, 0.5)
            startSize: 0.25
            endSize: 0.05
            startColor: hoop.tint
        }
    }
    Node {
        id: ring
        objectName: "HoopTrigger"
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "isTrigger": true,
                    "size": [hoop.radius * 1.6, hoop.radius * 1.6, 0.6]
                })
        }
        Behaviour {
            type: "TriggerReporter"
        }
    }
    Node {
        id: flash
        objectName: "HoopFlash"
        Scene.active: false
        Mesh {
            mesh: "quad"
            scale: Qt.vector3d(hoop.radius * 4, hoop.radius * 4, 1)
            materials: Flare {
                picture: "scenes/arcade/hoop_ring"
                color: "#ffffff"
            }
        }
        Particles {
            loop: false
            duration: 0.3
            burst: 70
            rate: 0
            life: 1
            velocity: Qt.vector3d(0, 2, 0)
            spread: Qt.vector3d(8, 8, 8)
            gravity: 6
            startSize: 0.5
            endSize: 0.1
            startColor: hoop.tint
        }
        Behaviour {
            type: "ScoreFlashBehaviour"
            fields: ({
                    "_seconds": 1
                })
        }
    }
    Behaviour {
        type: "ChallengeHoopsMarker"
        fields: ({
                "_lit": lit,
                "_flash": flash
            })
    }
}
