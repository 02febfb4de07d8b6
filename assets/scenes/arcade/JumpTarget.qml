import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A star high over the field that a car must jump up to: it spins until reached, then bursts.
Node {
    id: target
    property color tint: "#ffc531"
    property alias trigger: volume

    Mesh {
        mesh: "cylinder"
        y: -target.y / 2
        scale: Qt.vector3d(0.2, target.y, 0.2)
        materials: Surface {
            color: "#2a3670"
        }
    }
    Mesh {
        mesh: "box"
        eulerRotation: Qt.vector3d(45, Game.time * 90, 45)
        scale: Qt.vector3d(1.6, 1.6, 1.6)
        materials: Surface {
            color: target.tint
            gloss: 0.8
        }
    }
    Mesh {
        mesh: "quad"
        eulerRotation.y: 90
        scale: Qt.vector3d(6, 6, 1)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(target.tint.r, target.tint.g, target.tint.b, 0.5 + 0.3 * Math.sin(Game.time * 4))
        }
    }
    Node {
        id: volume
        objectName: "HighJumpTrigger"
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "isTrigger": true,
                    "size": [3, 3, 5]
                })
        }
        Behaviour {
            type: "TriggerReporter"
        }
    }
}
