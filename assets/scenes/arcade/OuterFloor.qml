import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The ground past the arena's floor, out to the fog, so that a wide window does not see the floor end beside the
// wall. It has no collider: a car that leaves the arena's floor still falls off it.
Mesh {
    property color tint: "#141f52"

    mesh: "plane"
    x: -30
    y: -0.02
    scale: Qt.vector3d(400, 1, 400)
    materials: Surface {
        color: tint
    }
}
