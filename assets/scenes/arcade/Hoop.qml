import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A glowing ring on a post that a launched car flies through. It flashes and throws sparks when it scores.
Node {
    id: hoop
    property color tint: "#19e3d0"
    property real radius: 2
    property alias trigger: ring
    property alias flash: flash

    // Turned to face the cars, which come along -x.
    eulerRotation.y: 90

    Mesh {
        mesh: "cylinder"
        y: -hoop.y / 2 - hoop.radius / 2
        scale: Qt.vector3d(0.25, Math.max(hoop.y - hoop.radius, 0.1), 0.25)
        materials: Surface {
            color: "#2a3670"
        }
    }
    // The post stops a car that comes at it low, as the ring lets one through above.
    Node {
        objectName: "Post"
        y: -hoop.y / 2 - hoop.radius / 2
        Behaviour {
            type: "CapsuleCollider"
            fields: ({
                    "radius": 0.15,
                    "height": Math.max(hoop.y - hoop.radius, 0.3),
                    "friction": 0.4
                })
        }
    }
    Mesh {
        mesh: "quad"
        scale: Qt.vector3d(hoop.radius * 2.6, hoop.radius * 2.6, 1)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(hoop.tint.r, hoop.tint.g, hoop.tint.b, 0.75 + 0.25 * Math.sin(Game.time * 3 + hoop.x))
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
    // The points that the hoop is worth, which the game writes in.
    Label3D {
        id: points
        objectName: "HoopPoints"
        y: hoop.radius * 1.3 + 0.9
        height: 1.5
        color: hoop.tint
    }
    Behaviour {
        type: "GameModeText"
        fields: ({
                "_basketballScoreTextMesh": points
            })
    }
    Node {
        id: flash
        objectName: "ScoreFlash"
        Scene.active: false

        Mesh {
            mesh: "quad"
            scale: Qt.vector3d(hoop.radius * 3.6, hoop.radius * 3.6, 1)
            materials: Flare {
                picture: "scenes/arcade/hoop_ring"
                color: "#ffffff"
            }
        }
        Particles {
            loop: false
            duration: 0.3
            burst: 60
            rate: 0
            life: 0.9
            velocity: Qt.vector3d(0, 2, 0)
            spread: Qt.vector3d(7, 7, 7)
            gravity: 6
            startSize: 0.5
            endSize: 0.1
            startColor: hoop.tint
        }
        Behaviour {
            type: "ScoreFlashBehaviour"
            fields: ({
                    "_seconds": 0.9
                })
        }
    }
    Behaviour {
        type: "GameModeBasketballMarker"
        fields: ({
                "_hoopTrigger": ring,
                "_score": flash
            })
    }
}
