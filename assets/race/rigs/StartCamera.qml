import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The start of a race, placed on the start line facing along the track: a sweep past the cars on the ramp, in which
// each car rocks back onto its rear wheels as its engine revs, then a drop in behind them, after which the follow
// camera takes over, counted down by three beeps and "Go". Each car stands in its own lane, where the race goes on
// from.
Node {
    id: rig
    objectName: "StartCameraRig"

    Node {
        id: raceStart
        objectName: "RaceStart"
    }
    Node {
        id: rampEnd
        objectName: "RampEnd"
        z: 24
        y: 3
    }
    // Each car's lane. Setting up a car's animator centres the animator's own node, so the lane lies on the node above.
    Node {
        objectName: "PlayerLane"
        x: -4.5

        Node {
            id: playerParent
            objectName: "PlayerCarParent"

            Behaviour {
                type: "CarAnimator"
                fields: ({
                        "m_animationOrigin": "AXLE_R"
                    })
            }
        }
    }
    Node {
        objectName: "OpponentLane"
        x: 4.5

        Node {
            id: opponentParent
            objectName: "OpponentCarParent"

            Behaviour {
                type: "CarAnimator"
                fields: ({
                        "m_animationOrigin": "AXLE_R"
                    })
            }
        }
    }
    Node {
        id: ahead
        objectName: "LookAhead"
        z: -20
    }
    Node {
        id: target
        objectName: "CarTarget"
        y: 1
    }
    Node {
        id: side
        objectName: "StartSideCamera"
        position: Qt.vector3d(-16, 2.5, -14)

        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 0,
                    "fieldOfView": 50,
                    "lookAt": raceStart,
                    "lookAtOffset": [0, 1, 0]
                })
        }
    }
    Node {
        id: behind
        objectName: "StartBehindCamera"
        position: Qt.vector3d(0, 14, 34)

        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 0,
                    "fieldOfView": 55,
                    "lookAt": ahead
                })
        }
    }
    Director {
        duration: 4.2
        tracks: [{
                "type": "PoseTrack",
                "target": side,
                "position": [[0, -16, 2.5, 14], [2, -8, 1.5, -4]]
            }, {
                "type": "PoseTrack",
                "target": behind,
                "position": [[2, 0, 14, -34], [4.2, 0, 4.5, -12]]
            }, {
                "type": "CarAnimatorTrack",
                "target": playerParent,
                "rotation": [[0, 0, 0, 0], [0.7, 0, 0, 0], [1, -6, 0, 0], [1.4, -1, 0, 0], [1.7, -3, 0, 0], [2.1, 0, 0, 0], [4.2, 0, 0, 0]]
            }, {
                "type": "CarAnimatorTrack",
                "target": opponentParent,
                "rotation": [[0, 0, 0, 0], [0.8, 0, 0, 0], [1.1, -5, 0, 0], [1.5, -1, 0, 0], [1.8, -2.5, 0, 0], [2.2, 0, 0, 0], [4.2, 0, 0, 0]]
            }, {
                "type": "CameraTrack",
                "name": "Dollycam Track",
                "cuts": [{
                        "start": 0,
                        "camera": side
                    }, {
                        "start": 2,
                        "camera": behind,
                        "blend": 0.4
                    }, {
                        "start": 3.8,
                        "blend": 0.4
                    }]
            }, {
                "type": "AudioManagerSoundTrack",
                "name": "Countdown",
                "clips": [{
                        "type": "AudioManagerSoundPlayable",
                        "start": 1.2,
                        "duration": 0.2,
                        "FmodEvent": "event:/Race/Countdown_Beep",
                        "StopType": "None"
                    }, {
                        "type": "AudioManagerSoundPlayable",
                        "start": 2.2,
                        "duration": 0.2,
                        "FmodEvent": "event:/Race/Countdown_Beep",
                        "StopType": "None"
                    }, {
                        "type": "AudioManagerSoundPlayable",
                        "start": 3.2,
                        "duration": 0.2,
                        "FmodEvent": "event:/Race/Countdown_Beep",
                        "StopType": "None"
                    }, {
                        "type": "AudioManagerSoundPlayable",
                        "start": 3.95,
                        "duration": 0.15,
                        "FmodEvent": "event:/Race/Go",
                        "StopType": "None"
                    }]
            }]
    }
    Behaviour {
        type: "GameplayStartData"
        fields: ({
                "m_raceStart": raceStart,
                "m_rampEnd": rampEnd
            })
    }
    Behaviour {
        type: "DollycamCarParentContainer"
        fields: ({
                "playerCarParent": playerParent,
                "opponentCarParent": opponentParent
            })
    }
    Behaviour {
        type: "DollycamTargetContainer"
        fields: ({
                "carTargetObject": target
            })
    }
}
