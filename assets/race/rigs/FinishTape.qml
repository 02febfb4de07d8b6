import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D

// One lane's tape across the finish, which bursts upwards and fades when its car breaks it.
Node {
    id: tape
    property color colour

    Animator {
        id: breaker
        states: [{
                "name": "Waiting"
            }, {
                "name": "BreakFinish",
                "length": 0.8,
                "events": [{
                        "time": 0,
                        "method": "PlayAnimationSound",
                        "argument": "BreakFinish"
                    }]
            }]
    }
    Behaviour {
        type: "AudioManagerAnimationEvent"
        fields: ({
                "Identifier": "BreakFinish"
            })
    }
    Mesh {
        readonly property real burst: breaker.state === "BreakFinish" ? breaker.progress : 0
        mesh: "box"
        y: 1 + 7 * burst
        eulerRotation.z: 60 * burst
        scale: Qt.vector3d(7.5 * (1 - 0.6 * burst), 0.35, 0.08)
        visible: burst < 1
        materials: Surface {
            color: tape.colour
            lit: false
        }
    }
}
