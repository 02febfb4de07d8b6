import QtQuick
import QtQuick3D
import Kit3D

// Two curved arrows round the car that show it can be turned. Drawn upright, in the x-y plane; the scene manager
// lays them flat under the car.
Node {
    objectName: "ARWorldSpaceArrows"

    component Arrow: Node {
        property real from: 0
        Scene.sealed: true
        Repeater3D {
            model: 9
            Mesh {
                readonly property real angle: (from + index * 12) * Math.PI / 180
                mesh: "quad"
                position: Qt.vector3d(Math.cos(angle) * 2.6, Math.sin(angle) * 2.6, 0)
                eulerRotation.z: from + index * 12
                scale: Qt.vector3d(0.16, 0.5, 1)
                materials: Surface {
                    color: Qt.rgba(0.2, 0.95, 0.9, 0.35 + index * 0.07)
                    lit: false
                    blend: "add"
                }
            }
        }
        Mesh {
            readonly property real angle: (from + 108) * Math.PI / 180
            mesh: "cone"
            position: Qt.vector3d(Math.cos(angle) * 2.6, Math.sin(angle) * 2.6, 0)
            eulerRotation.z: from + 108
            scale: Qt.vector3d(0.55, 0.5, 0.1)
            materials: Surface {
                color: "#33f2e6"
                lit: false
                blend: "add"
            }
        }
    }

    Arrow {
        from: 20
    }
    Arrow {
        from: 200
    }
}
