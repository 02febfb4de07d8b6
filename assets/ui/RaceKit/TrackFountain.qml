import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A basin that rises from the ground and throws up jets of water as the car goes by, then sinks again.
TrackProp {
    id: fountain
    length: 3.4

    component Jet: Node {
        id: jet
        property real start
        property real height
        readonly property real spray: Math.sin(Math.PI * fountain.span(start, 2.6))

        Mesh {
            mesh: "cylinder"
            visible: jet.spray > 0.01
            y: 0.8 + jet.height * jet.spray / 2
            scale: Qt.vector3d(0.7, jet.height * jet.spray, 0.7)
            materials: Surface {
                color: "#b8ecff"
                lit: false
                blend: "alpha"
                rim: true
            }
        }
        Mesh {
            mesh: "sphere"
            visible: jet.spray > 0.01
            y: 0.8 + jet.height * jet.spray
            scale: Qt.vector3d(2.4, 1.4, 2.4).times(0.4 + jet.spray)
            materials: Surface {
                color: Qt.rgba(0.85, 0.97, 1, 0.75)
                lit: false
                blend: "alpha"
            }
        }
    }

    Mesh {
        mesh: "cylinder"
        y: -0.5 + 0.9 * Math.min(fountain.span(0, 0.3), 1 - fountain.span(3.1, 0.3))
        scale: Qt.vector3d(11, 0.8, 11)
        materials: Surface {
            color: "#8d93a6"
        }
    }
    Mesh {
        mesh: "cylinder"
        y: -0.45 + 0.9 * Math.min(fountain.span(0, 0.3), 1 - fountain.span(3.1, 0.3))
        scale: Qt.vector3d(9.6, 0.8, 9.6)
        materials: Surface {
            color: "#3fb6e8"
            lit: false
        }
    }
    Jet {
        start: 0.25
        height: 18
    }
    Jet {
        start: 0.4
        height: 11
        x: 3
    }
    Jet {
        start: 0.5
        height: 11
        x: -3
    }
    Jet {
        start: 0.6
        height: 11
        z: 3
    }
    Jet {
        start: 0.7
        height: 11
        z: -3
    }
    Behaviour {
        type: "AnimationAudioTriggers"
        fields: ({
                "_animator": fountain,
                "_triggers": [{
                        "_audioEvent": "event:/Race/Fountain",
                        "_percent": 7
                    }]
            })
    }
}
