import QtQuick
import QtQuick3D
import Kit3D

// The world of the guided build: a play-room floor with a rug, where the track being built stands.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.35, 0.9, 0.3)
        sunColor: "#fff1dc"
        ambientColor: "#6b6f8a"
        zenithColor: "#2a3358"
        horizonColor: "#8d7d9e"
        groundColor: "#3a2f3a"
        fogStart: 250
        fogEnd: 700
    }
    Mesh {
        objectName: "Floor"
        mesh: "plane"
        y: -0.2
        scale: Qt.vector3d(1600, 1, 1600)
        materials: Surface {
            color: "#b98a5e"
        }
    }
    Mesh {
        objectName: "Rug"
        mesh: "disc"
        position: Qt.vector3d(10, -0.1, -18)
        scale: Qt.vector3d(130, 1, 130)
        materials: Surface {
            color: "#35508f"
        }
    }
    Mesh {
        objectName: "RugRing"
        mesh: "disc"
        position: Qt.vector3d(10, -0.12, -18)
        scale: Qt.vector3d(142, 1, 142)
        materials: Surface {
            color: "#e9d7b0"
        }
    }
    // Off the rug at the right, where the sweep at the end of a build passes it and no track's first view of the
    // build cuts into it.
    Mesh {
        objectName: "ToyBox"
        mesh: "box"
        position: Qt.vector3d(104, 4.5, -16)
        eulerRotation.y: 24
        scale: Qt.vector3d(24, 9, 16)
        materials: Surface {
            color: "#ff2e97"
        }
    }
    Mesh {
        objectName: "ToyBoxLid"
        mesh: "box"
        position: Qt.vector3d(104, 9.8, -16)
        eulerRotation.y: 24
        scale: Qt.vector3d(26, 1.6, 18)
        materials: Surface {
            color: "#19e3d0"
        }
    }
    Mesh {
        objectName: "Block"
        mesh: "box"
        position: Qt.vector3d(78, 4, -60)
        eulerRotation.y: -18
        scale: Qt.vector3d(8, 8, 8)
        materials: Surface {
            color: "#ffc531"
        }
    }
    Mesh {
        objectName: "Ball"
        mesh: "sphere"
        position: Qt.vector3d(70, 6, 20)
        scale: Qt.vector3d(12, 12, 12)
        materials: Surface {
            color: "#8c5cff"
        }
    }
}
