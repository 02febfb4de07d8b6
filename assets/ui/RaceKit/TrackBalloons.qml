import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A bunch of balloons let go beside the track, which sway up into the sky and out of sight.
TrackProp {
    id: balloons
    length: 4

    component Balloon: Node {
        id: balloon
        property real start
        property color colour
        readonly property real rise: balloons.span(start, 3.6)
        readonly property real size: 1 - balloons.span(3.5, 0.5)

        visible: size > 0
        y: 2.5 + 75 * Math.pow(rise, 1.6)
        x: 1.6 * Math.sin(balloons.t * 2.2 + start * 9)

        Mesh {
            mesh: "sphere"
            scale: Qt.vector3d(2.2, 2.7, 2.2).times(balloon.size)
            materials: Surface {
                color: balloon.colour
                gloss: 0.5
            }
        }
        Mesh {
            mesh: "cylinder"
            y: -2.6 * balloon.size
            scale: Qt.vector3d(0.06, 2.6, 0.06).times(balloon.size)
            materials: Surface {
                color: "#f0f0f0"
            }
        }
    }

    Node {
        x: -2
        Balloon {
            start: 0
            colour: "#ff4fb4"
        }
    }
    Node {
        x: 2
        z: 1
        Balloon {
            start: 0.1
            colour: "#2ee6e0"
        }
    }
    Node {
        z: -2.5
        Balloon {
            start: 0.2
            colour: "#ffd23f"
        }
    }
    Node {
        x: -1
        z: 3
        Balloon {
            start: 0.3
            colour: "#7a6cff"
        }
    }
    Node {
        x: 3.5
        z: -2
        Balloon {
            start: 0.4
            colour: "#ff7a3a"
        }
    }
    Node {
        x: -3.5
        z: -1
        Balloon {
            start: 0.5
            colour: "#a0ff70"
        }
    }
}
