import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A fan in the floor that blows a column of air: the first car to come down into it is thrown up again, by a push that
// is never quite the same, and the fan is spent until its playspace comes round again.
Node {
    id: fan
    property color tint: "#19e3d0"
    // The push, with how far each part of it may vary, and the share of the car's own speed that the air takes off.
    property vector3d push: Qt.vector3d(-2, 11, 0)
    property vector3d vary: Qt.vector3d(2, 3, 1.2)
    property int minDragPercent: 0
    property int maxDragPercent: 25
    readonly property real air: 3.4

    objectName: "UpdraftFan"

    // The housing, sunk into the floor, and its blades turning under a grille of light.
    Mesh {
        mesh: "cylinder"
        y: 0.08
        scale: Qt.vector3d(3.2, 0.16, 3.2)
        materials: Surface {
            color: "#2a3670"
            gloss: 0.5
        }
    }
    Node {
        y: 0.18
        eulerRotation.y: Game.time * 540
        Repeater3D {
            model: 3
            delegate: Mesh {
                required property int index
                mesh: "box"
                eulerRotation.y: index * 60
                scale: Qt.vector3d(2.7, 0.05, 0.42)
                materials: Surface {
                    color: "#c9d4ff"
                    gloss: 0.7
                }
            }
        }
    }
    Mesh {
        mesh: "plane"
        y: 0.22
        scale: Qt.vector3d(3.4, 1, 3.4)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(fan.tint.r, fan.tint.g, fan.tint.b, 0.75)
        }
    }
    // The column of air: two crossed sheets of light that breathe, and motes carried up through it.
    Repeater3D {
        model: 2
        delegate: Mesh {
            required property int index
            mesh: "quad"
            y: fan.air / 2 + 0.2
            eulerRotation.y: index * 90
            scale: Qt.vector3d(2.8, fan.air, 1)
            materials: Flare {
                picture: "scenes/showroom/light_beam"
                color: Qt.rgba(fan.tint.r, fan.tint.g, fan.tint.b, 0.34 + 0.1 * Math.sin(Game.time * 5 + index))
            }
        }
    }
    Particles {
        y: 0.3
        rate: 30
        life: 0.9
        area: Qt.vector3d(2.4, 0.1, 2.4)
        velocity: Qt.vector3d(0, 4.2, 0)
        spread: Qt.vector3d(0.3, 0.8, 0.3)
        startSize: 0.12
        endSize: 0.03
        startColor: Qt.rgba(0.85, 1, 0.97, 0.9)
        endColor: Qt.rgba(fan.tint.r, fan.tint.g, fan.tint.b, 0)
    }
    // The air's volume stands clear of the floor, so that only what comes down into it spends it.
    Node {
        objectName: "Updraft"
        y: fan.air / 2 + 0.3
        Behaviour {
            type: "BoxCollider"
            fields: ({
                    "isTrigger": true,
                    "size": [3, fan.air, 3]
                })
        }
        Behaviour {
            type: "SlingshotTrigger"
            fields: ({
                    "_applyAForce": {
                        "_force": [fan.push.x, fan.push.y, fan.push.z],
                        "_minX": -fan.vary.x,
                        "_maxX": fan.vary.x,
                        "_minY": -fan.vary.y,
                        "_maxY": fan.vary.y,
                        "_minZ": -fan.vary.z,
                        "_maxZ": fan.vary.z,
                        "_minDragPercent": fan.minDragPercent,
                        "_maxDragPercent": fan.maxDragPercent
                    }
                })
        }
    }
}
