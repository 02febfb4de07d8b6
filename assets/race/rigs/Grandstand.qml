import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A stand of cheering fans beside the road, to the left of where it is placed on the road's centre. Their noise is
// heard while the camera is near.
Node {
    objectName: "Grandstand"

    component Tier: Mesh {
        property real step
        mesh: "box"
        position: Qt.vector3d(-27 - 2.4 * step, 0.9 + 1.8 * step, 0)
        scale: Qt.vector3d(2.6, 1.8, 60)
        materials: Surface {
            color: "#3a4266"
        }
    }
    component Fans: Mesh {
        property real step
        property color colour
        mesh: "box"
        position: Qt.vector3d(-26.3 - 2.4 * step, 2.1 + 1.8 * step, 0)
        scale: Qt.vector3d(0.6, 0.6, 58)
        materials: Surface {
            color: colour
        }
    }

    Tier {
        step: 0
    }
    Tier {
        step: 1
    }
    Tier {
        step: 2
    }
    Tier {
        step: 3
    }
    Fans {
        step: 0
        colour: "#ff4fb4"
    }
    Fans {
        step: 1
        colour: "#2ee6e0"
    }
    Fans {
        step: 2
        colour: "#ffd23f"
    }
    Fans {
        step: 3
        colour: "#f4f4f4"
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-31, 11, 0)
        scale: Qt.vector3d(9, 0.4, 62)
        materials: Surface {
            color: "#1b1f2e"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(-35, 5.5, 0)
        scale: Qt.vector3d(0.6, 11, 62)
        materials: Surface {
            color: "#1b1f2e"
        }
    }
    Node {
        objectName: "Crowd"
        position: Qt.vector3d(-30, 4, 0)

        Behaviour {
            type: "AudioManagerObjectEmitterBehaviour"
            fields: ({
                    "FmodEvent": "event:/Amb/Crowd"
                })
        }
    }
}
