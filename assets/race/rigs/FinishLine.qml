import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The finish gantry over both lanes. Each lane has a tape that bursts upwards when its car crosses.
Node {
    objectName: "FinishLine"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(-10.2, 4.5, 0)
        scale: Qt.vector3d(0.9, 9, 0.9)
        materials: Surface {
            color: "#1b1f2e"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(10.2, 4.5, 0)
        scale: Qt.vector3d(0.9, 9, 0.9)
        materials: Surface {
            color: "#1b1f2e"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0, 9.2, 0)
        scale: Qt.vector3d(21.4, 1.6, 0.9)
        materials: Surface {
            color: "#1b1f2e"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-9.35, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-7.65, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-5.95, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-4.25, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-2.55, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-0.85, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0.85, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(2.55, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(4.25, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(5.95, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.65, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#121212"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(9.35, 9.2, 0.5)
        scale: Qt.vector3d(0.85, 1.2, 0.05)
        materials: Surface {
            color: "#f4f4f4"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-7.875, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-5.625, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-3.375, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-1.125, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(1.125, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(3.375, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(5.625, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.875, 0.03, -0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-7.875, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-5.625, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-3.375, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-1.125, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(1.125, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(3.375, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(5.625, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(7.875, 0.03, 0.55)
        scale: Qt.vector3d(2.25, 0.02, 1.1)
        materials: Surface {
            color: "#121212"
        }
    }
    FinishTape {
        id: playerTape
        objectName: "PlayerTape"
        x: -4.5
        colour: "#2ee6e0"
    }
    FinishTape {
        id: opponentTape
        objectName: "OpponentTape"
        x: 4.5
        colour: "#ff4fb4"
    }
    Behaviour {
        type: "FinishLineBehaviour"
        fields: ({
                "playerSide": playerTape,
                "opponentSide": opponentTape
            })
    }
}
