import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A star high over the field that a car must jump up to: it spins until reached, then bursts.
Node {
    id: target
    property color tint: "#ffc531"
    property alias trigger: volume

    // The pole stops under the star's lower points.
    Mesh {
        mesh: "cylinder"
        y: -(target.y + 1.1) / 2
        scale: Qt.vector3d(0.2, target.y - 1.1, 0.2)
        materials: Surface {
            color: "#2a3670"
        }
    }
    // A star that glows by itself, so that it reads bright against the night sky from the far end of the field;
    // two faces across each other keep it whole as it turns.
    Node {
        eulerRotation.y: Game.time * 90
        Mesh {
            mesh: "quad"
            scale: Qt.vector3d(2.6, 2.6, 1)
            materials: starFace
        }
        Mesh {
            mesh: "quad"
            eulerRotation.y: 90
            scale: Qt.vector3d(2.6, 2.6, 1)
            materials: starFace
        }
        Surface {
            id: starFace
            color: target.tint
            picture: "scenes/arcade/star"
            lit: false
            blend: "alpha"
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
