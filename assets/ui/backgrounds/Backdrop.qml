import QtQuick
import Engine
import Kit

// A full-screen ground lit from two corners, with a moving motif: "floor", "rays", "flag" or "blueprint".
ShaderEffect {
    property color skyColor: Theme.night
    property color groundColor: Theme.ground
    property color leftColor: Theme.teal
    property color rightColor: Theme.magenta
    property string motif: "floor"
    readonly property real aspect: width / Math.max(height, 1)
    readonly property real lean: Theme.slant
    readonly property real time: visible ? Game.time : 0
    readonly property point turn: Qt.point(Math.cos(time * 0.6), Math.sin(time * 0.6))

    anchors.fill: parent
    fragmentShader: Game.shader("backdrop_" + motif)
}
