import QtQuick

// A soft dark spot, one unit across, to lay just above the ground under something.
Mesh {
    id: blob
    property real strength: 0.7

    mesh: "plane"
    depthBias: 100
    materials: Surface {
        color: Qt.rgba(0, 0, 0, blob.strength)
        lit: false
        blend: "alpha"
        twoSided: false
        spot: 1.5
    }
}
