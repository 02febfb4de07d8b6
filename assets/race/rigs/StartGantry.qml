import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The start line, its gantry of lights and a stand of fans beside it.
Node {
    objectName: "StartGantry"

    Mesh {
        mesh: "box"
        position: Qt.vector3d(-10.2, 4, 0)
        scale: Qt.vector3d(0.8, 8, 0.8)
        materials: Surface {
            color: "#232a3d"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(10.2, 4, 0)
        scale: Qt.vector3d(0.8, 8, 0.8)
        materials: Surface {
            color: "#232a3d"
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0, 8.3, 0)
        scale: Qt.vector3d(21.2, 1.2, 0.8)
        materials: Surface {
            color: "#232a3d"
        }
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(-4, 8.3, 0.5)
        scale: Qt.vector3d(0.7, 0.7, 0.3)
        materials: Surface {
            color: "#6dffb0"
            lit: false
        }
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(-2, 8.3, 0.5)
        scale: Qt.vector3d(0.7, 0.7, 0.3)
        materials: Surface {
            color: "#6dffb0"
            lit: false
        }
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(0, 8.3, 0.5)
        scale: Qt.vector3d(0.7, 0.7, 0.3)
        materials: Surface {
            color: "#6dffb0"
            lit: false
        }
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(2, 8.3, 0.5)
        scale: Qt.vector3d(0.7, 0.7, 0.3)
        materials: Surface {
            color: "#6dffb0"
            lit: false
        }
    }
    Mesh {
        mesh: "sphere"
        position: Qt.vector3d(4, 8.3, 0.5)
        scale: Qt.vector3d(0.7, 0.7, 0.3)
        materials: Surface {
            color: "#6dffb0"
            lit: false
        }
    }
    Mesh {
        mesh: "box"
        position: Qt.vector3d(0, 0.03, 0)
        scale: Qt.vector3d(18.6, 0.02, 0.6)
        materials: Surface {
            color: "#f4f4f4"
        }
    }
    Grandstand {
    }
}
