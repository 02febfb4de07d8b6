import QtQuick
import QtQuick3D
import Engine
import Kit3D
import ".."

// The first playspace: two towers of crates to topple, and a distance to reach.
Node {
    objectName: "MarathonCrates"
    Behaviour {
        type: "ChallengeSet"
    }

    Node {
        objectName: "KnockTheCrates"
        Behaviour {
            type: "ChallengeBoxes"
            enabled: false
            fields: ({
                    "_score": 150
                })
        }
        MarkedCrateStack {
            x: -29
            z: 0.5
            tint: "#ffc531"
        }
        MarkedCrateStack {
            x: -38
            z: -1
            tint: "#ff2e97"
        }
    }
    Node {
        objectName: "FlyFar"
        Behaviour {
            type: "ChallengeDistance"
            enabled: false
            fields: ({
                    "_score": 100
                })
        }
        // The line to pass, glowing across the floor: 60 m from the launch.
        Mesh {
            mesh: "plane"
            x: -38.1
            y: 0.03
            scale: Qt.vector3d(0.6, 1, 24)
            materials: Flare {
                color: Qt.rgba(1, 0.77, 0.19, 0.7)
            }
        }
    }
}
