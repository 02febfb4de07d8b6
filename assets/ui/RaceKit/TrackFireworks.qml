import QtQuick
import QtQuick3D
import Engine
import Kit3D

// Rockets that climb from a launcher and burst over the track, each burst with its bang.
TrackProp {
    id: fireworks
    length: 3.2

    component Rocket: Node {
        id: rocket
        property real start
        property real height
        property color colour
        readonly property real climb: fireworks.span(start, 0.9)
        readonly property real burst: fireworks.span(start + 0.9, 1.1)

        Mesh {
            mesh: "box"
            visible: rocket.climb > 0 && rocket.climb < 1
            y: 1 + rocket.height * fireworks.easeOut(rocket.climb)
            scale: Qt.vector3d(0.4, 1.4, 0.4)
            materials: Surface {
                color: "#fff4c0"
                lit: false
            }
        }
        Mesh {
            mesh: "sphere"
            visible: rocket.burst > 0 && rocket.burst < 1
            y: 1 + rocket.height
            scale: Qt.vector3d(1, 1, 1).times(2 + 18 * fireworks.easeOut(rocket.burst))
            materials: Surface {
                color: Qt.rgba(rocket.colour.r, rocket.colour.g, rocket.colour.b, 1 - rocket.burst)
                lit: false
                blend: "add"
            }
        }
        Mesh {
            mesh: "sphere"
            visible: rocket.burst > 0 && rocket.burst < 0.5
            y: 1 + rocket.height
            scale: Qt.vector3d(1, 1, 1).times(3 + 6 * rocket.burst)
            materials: Surface {
                color: Qt.rgba(1, 1, 0.9, 1 - 2 * rocket.burst)
                lit: false
                blend: "add"
            }
        }
    }

    Mesh {
        mesh: "box"
        y: -0.7 + 1.3 * Math.min(fireworks.span(0, 0.2), 1 - fireworks.span(3, 0.2))
        scale: Qt.vector3d(3, 1.2, 3)
        materials: Surface {
            color: "#2a2f45"
        }
    }
    Rocket {
        start: 0.15
        height: 30
        colour: "#2ee6e0"
        x: -5
        z: 3
    }
    Rocket {
        start: 0.6
        height: 38
        colour: "#ff4fb4"
        x: 4
        z: -4
    }
    Rocket {
        start: 1.05
        height: 34
        colour: "#ffd23f"
        x: -1
        z: -6
    }
    Rocket {
        start: 1.5
        height: 42
        colour: "#a0ff70"
        x: 6
        z: 5
    }
    Behaviour {
        // Each burst at its share of the clip: (start + 0.9) / 3.2.
        type: "AnimationAudioTriggers"
        fields: ({
                "_animator": fireworks,
                "_triggers": [{
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 33
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 47
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 61
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 75
                    }]
            })
    }
}
