import QtQuick
import QtQuick3D
import Engine
import Kit3D
import ".."

// The third playspace: a star to jump up to, a height to reach and a wall of crates.
Node {
    objectName: "MarathonHighJump"
    Behaviour {
        type: "ChallengeSet"
    }

    Node {
        objectName: "JumpToTheStar"
        Behaviour {
            type: "ChallengeHighJump"
            enabled: false
            fields: ({
                    "_score": 250,
                    "_highJumpTrigger": star.trigger
                })
        }
        JumpTarget {
            id: star
            x: -16
            y: 5.8
            tint: "#ffc531"
        }
    }
    Node {
        objectName: "KnockTheWall"
        Behaviour {
            type: "ChallengeBoxes"
            enabled: false
            fields: ({
                    "_score": 100
                })
        }
        MarkedCrateStack {
            x: -33
            z: 1
            tint: "#19e3d0"
        }
    }
    Node {
        objectName: "FlyHigh"
        Behaviour {
            type: "ChallengeHeight"
            enabled: false
            fields: ({
                    "_score": 100
                })
        }
    }
}
