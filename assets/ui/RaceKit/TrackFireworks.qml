import QtQuick
import QtQuick3D
import Engine
import Kit3D

// Rockets that climb from a launcher and burst over the track, each burst with its bang. They go up as soon as the
// car's approach sets them off and burst low and close together, so that each burst opens inside the chase camera's
// view while the car is still short of the launcher, however fast it comes.
TrackProp {
    id: fireworks
    length: 3.2

    // One star of a burst: it stands along its direction in its shell, which carries it out as the shell grows.
    component Spark: Mesh {
        property vector3d direction
        property Node shell

        mesh: "sphere"
        position: direction
        scale: shell.starScale
        materials: shell.starLook
    }
    component Rocket: Node {
        id: rocket
        property real start
        property real height
        property color colour
        readonly property real climb: fireworks.span(start, 0.6)
        readonly property real burst: fireworks.span(start + 0.6, 1.1)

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
        Node {
            objectName: "burst"
            y: 1 + rocket.height
            visible: rocket.burst > 0 && rocket.burst < 1

            Mesh {
                mesh: "sphere"
                scale: Qt.vector3d(1, 1, 1).times(4 * (1 - rocket.burst))
                materials: Surface {
                    color: Qt.rgba(1, 1, 0.9, 1 - rocket.burst)
                    lit: false
                    blend: "add"
                }
            }
            // The stars fly out together: the shell grows with the burst and carries them out, while each star keeps
            // the size and the colour that the burst gives it. They share one look, which fades with the burst.
            Node {
                id: stars
                readonly property real reach: Math.max(15 * fireworks.easeOut(rocket.burst), 0.001)
                readonly property vector3d starScale: Qt.vector3d(1, 1, 1).times((1.6 * (1 - rocket.burst) + 0.3) / reach)
                readonly property Surface starLook: Surface {
                    color: Qt.rgba(rocket.colour.r, rocket.colour.g, rocket.colour.b, 1 - rocket.burst)
                    lit: false
                    blend: "add"
                }

                scale: Qt.vector3d(reach, reach, reach)
                Spark {
                    direction: Qt.vector3d(1.00, 0.00, 0.00)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(0.81, 0.59, 0.33)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(0.31, 0.95, -0.21)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(-0.31, 0.95, -0.21)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(-0.81, 0.59, 0.33)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(-1.00, 0.00, 0.00)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(-0.81, -0.59, -0.33)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(-0.31, -0.95, 0.21)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(0.31, -0.95, 0.21)
                    shell: stars
                }
                Spark {
                    direction: Qt.vector3d(0.81, -0.59, -0.33)
                    shell: stars
                }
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
        start: 0
        height: 12
        colour: "#2ee6e0"
        x: -5
        z: 3
    }
    Rocket {
        start: 0.15
        height: 16
        colour: "#ff4fb4"
        x: 4
        z: -4
    }
    Rocket {
        start: 0.3
        height: 14
        colour: "#ffd23f"
        x: -1
        z: -6
    }
    Rocket {
        start: 0.45
        height: 18
        colour: "#a0ff70"
        x: 6
        z: 5
    }
    Behaviour {
        // Each burst at its share of the clip: (start + 0.6) / 3.2.
        type: "AnimationAudioTriggers"
        fields: ({
                "_animator": fireworks,
                "_triggers": [{
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 19
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 23
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 28
                    }, {
                        "_audioEvent": "event:/Race/Firework",
                        "_percent": 33
                    }]
            })
    }
}
