import QtQuick
import QtQuick3D
import Engine
import Kit3D
import ".."

// The second playspace: three rings at rising heights to fly through, and a speed to beat. A fan between the second
// and third rings throws the first car that comes down into it up again, toward the far ring.
Node {
    objectName: "MarathonHoops"
    Behaviour {
        type: "ChallengeSet"
    }

    Node {
        objectName: "FlyThroughRings"
        Behaviour {
            type: "ChallengeHoops"
            enabled: false
            fields: ({
                    "_score": 200
                })
        }
        ChallengeHoop {
            x: -9
            y: 4.6
            z: 0.3
            tint: "#19e3d0"
        }
        ChallengeHoop {
            x: -15
            y: 5.6
            z: -0.9
            tint: "#ffc531"
        }
        ChallengeHoop {
            x: -24
            y: 5.4
            z: 0.6
            radius: 2.4
            tint: "#ff2e97"
        }
    }
    UpdraftFan {
        x: -20
        z: -0.2
    }
    Node {
        objectName: "GoFast"
        Behaviour {
            type: "ChallengeSpeed"
            enabled: false
            fields: ({
                    "_score": 100
                })
        }
    }
}
