import QtQuick
import QtQuick3D
import Kit3D

// The room that the phone's camera sees in AR: a floor with a rug, a table, a sofa, a shelf, and a warm and a cool
// lamp. Its flat tops are the surfaces that the session finds. Positions are in the toolkit's axes (z towards the
// viewer); the phone starts near the front wall, looking at the table.
Node {
    objectName: "ARRoom"

    component Block: Mesh {
        property color tint: "white"
        property real shine: 0
        mesh: "box"
        materials: Surface {
            color: tint
            gloss: shine
        }
    }
    component Lamp: Mesh {
        property color glow: "white"
        materials: Surface {
            color: glow
            lit: false
        }
    }

    // Floor, rug, walls and ceiling.
    Block {
        position: Qt.vector3d(0, -0.01, -0.5)
        scale: Qt.vector3d(4, 0.02, 5)
        tint: "#8a6a4e"
        shine: 0.15
    }
    Mesh {
        mesh: "plane"
        position: Qt.vector3d(0.1, 0.003, -1.0)
        scale: Qt.vector3d(2.2, 1, 1.5)
        materials: Surface {
            color: "#3d5a78"
        }
    }
    Mesh {
        mesh: "plane"
        position: Qt.vector3d(0.1, 0.004, -1.0)
        scale: Qt.vector3d(1.9, 1, 1.2)
        materials: Surface {
            color: "#b8864e"
        }
    }
    Mesh {
        mesh: "plane"
        position: Qt.vector3d(0.1, 0.005, -1.0)
        scale: Qt.vector3d(1.6, 1, 0.9)
        materials: Surface {
            color: "#2f4862"
        }
    }
    Block {
        position: Qt.vector3d(0, 1.25, -3.02)
        scale: Qt.vector3d(4, 2.5, 0.04)
        tint: "#d9d2c3"
    }
    Block {
        position: Qt.vector3d(0, 1.25, 2.02)
        scale: Qt.vector3d(4, 2.5, 0.04)
        tint: "#d9d2c3"
    }
    Block {
        position: Qt.vector3d(-2.02, 1.25, -0.5)
        scale: Qt.vector3d(0.04, 2.5, 5)
        tint: "#cfc6b5"
    }
    Block {
        position: Qt.vector3d(2.02, 1.25, -0.5)
        scale: Qt.vector3d(0.04, 2.5, 5)
        tint: "#cfc6b5"
    }
    Block {
        position: Qt.vector3d(0, 2.52, -0.5)
        scale: Qt.vector3d(4, 0.04, 5)
        tint: "#eeeae2"
    }
    // A window in the right wall, with the cool daylight: near the front, so that it is out of sight until the phone
    // turns to it rather than a sliver at the edge of a wide picture.
    Lamp {
        mesh: "box"
        position: Qt.vector3d(1.99, 1.45, 0.75)
        scale: Qt.vector3d(0.02, 1.0, 1.3)
        glow: "#cfe4ff"
    }
    Block {
        position: Qt.vector3d(1.97, 1.45, 0.75)
        scale: Qt.vector3d(0.03, 1.06, 0.05)
        tint: "#f4f4f4"
    }
    Block {
        position: Qt.vector3d(1.97, 1.45, 0.75)
        scale: Qt.vector3d(0.03, 0.05, 1.36)
        tint: "#f4f4f4"
    }
    // Skirting.
    Block {
        position: Qt.vector3d(0, 0.05, -2.98)
        scale: Qt.vector3d(4, 0.1, 0.03)
        tint: "#f2ede4"
    }

    // The table: its top is at 0.74 m.
    Node {
        position: Qt.vector3d(0.2, 0, -0.75)
        Block {
            y: 0.72
            scale: Qt.vector3d(1.3, 0.04, 0.8)
            tint: "#5b3b26"
            shine: 0.35
        }
        Block {
            position: Qt.vector3d(-0.58, 0.35, -0.33)
            scale: Qt.vector3d(0.05, 0.7, 0.05)
            tint: "#4a2f1d"
        }
        Block {
            position: Qt.vector3d(0.58, 0.35, -0.33)
            scale: Qt.vector3d(0.05, 0.7, 0.05)
            tint: "#4a2f1d"
        }
        Block {
            position: Qt.vector3d(-0.58, 0.35, 0.33)
            scale: Qt.vector3d(0.05, 0.7, 0.05)
            tint: "#4a2f1d"
        }
        Block {
            position: Qt.vector3d(0.58, 0.35, 0.33)
            scale: Qt.vector3d(0.05, 0.7, 0.05)
            tint: "#4a2f1d"
        }
        // A mug and a book.
        Mesh {
            mesh: "cylinder"
            position: Qt.vector3d(-0.45, 0.79, 0.22)
            scale: Qt.vector3d(0.08, 0.1, 0.08)
            materials: Surface {
                color: "#d04a3a"
                gloss: 0.4
            }
        }
        Block {
            position: Qt.vector3d(0.42, 0.755, -0.2)
            scale: Qt.vector3d(0.22, 0.03, 0.3)
            tint: "#2d6e5c"
        }
    }

    // The sofa against the back wall: its seat is at 0.45 m.
    Node {
        position: Qt.vector3d(-0.8, 0, -2.45)
        Block {
            y: 0.2
            scale: Qt.vector3d(2.1, 0.4, 0.8)
            tint: "#4c5a7a"
        }
        Block {
            y: 0.42
            scale: Qt.vector3d(1.9, 0.06, 0.55)
            tint: "#5a6a8e"
        }
        Block {
            position: Qt.vector3d(0, 0.65, -0.32)
            scale: Qt.vector3d(2.1, 0.6, 0.16)
            tint: "#46536f"
        }
        Block {
            position: Qt.vector3d(-1.0, 0.55, 0)
            scale: Qt.vector3d(0.14, 0.35, 0.8)
            tint: "#46536f"
        }
        Block {
            position: Qt.vector3d(1.0, 0.55, 0)
            scale: Qt.vector3d(0.14, 0.35, 0.8)
            tint: "#46536f"
        }
        Block {
            position: Qt.vector3d(-0.5, 0.58, -0.16)
            scale: Qt.vector3d(0.4, 0.3, 0.1)
            tint: "#e0a84a"
        }
    }

    // The shelf in the back corner: its top is at 1.2 m.
    Node {
        position: Qt.vector3d(1.45, 0, -2.8)
        Block {
            y: 0.6
            scale: Qt.vector3d(0.8, 1.2, 0.35)
            tint: "#e8e2d6"
        }
        Block {
            position: Qt.vector3d(-0.2, 1.3, 0)
            scale: Qt.vector3d(0.08, 0.2, 0.2)
            tint: "#3a7bd5"
        }
        Block {
            position: Qt.vector3d(-0.08, 1.28, 0)
            scale: Qt.vector3d(0.08, 0.16, 0.2)
            tint: "#c94f7c"
        }
        Mesh {
            mesh: "sphere"
            position: Qt.vector3d(0.2, 1.3, 0)
            scale: Qt.vector3d(0.18, 0.18, 0.18)
            materials: Surface {
                color: "#5aa469"
            }
        }
    }

    // The warm floor lamp beside the sofa.
    Node {
        position: Qt.vector3d(-1.7, 0, -2.6)
        Block {
            y: 0.75
            scale: Qt.vector3d(0.03, 1.5, 0.03)
            tint: "#2a2a2a"
        }
        Block {
            y: 0.02
            scale: Qt.vector3d(0.3, 0.04, 0.3)
            tint: "#2a2a2a"
        }
        Lamp {
            mesh: "cone"
            y: 1.55
            scale: Qt.vector3d(0.4, 0.3, 0.4)
            glow: "#ffc46b"
        }
    }
    // The cool lamp on the wall by the window.
    Lamp {
        mesh: "sphere"
        position: Qt.vector3d(1.8, 1.7, -0.1)
        scale: Qt.vector3d(0.18, 0.18, 0.18)
        glow: "#dceeff"
    }
}
