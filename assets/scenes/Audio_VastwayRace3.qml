import QtQuick
import QtQuick3D
import Engine

// The sounds along the track: the rush of things passing close by, and the take-off at the jump.
Node {
    objectName: "Audio_VastwayRace3"

    Node {
        objectName: "Jump1600"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 1600,
                    "FmodEvent": "event:/Race/Jump",
                    "EndAt": "DoNotStop"
                })
        }
    }
    Node {
        objectName: "Flyby730"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 730,
                    "FmodEvent": "event:/Race/Flyby",
                    "StartAt": "AtMinimumDistance",
                    "EndAt": "DoNotStop",
                    "LeftRightOffset": 12
                })
        }
    }
    Node {
        objectName: "Flyby1060"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 1060,
                    "FmodEvent": "event:/Race/Flyby",
                    "StartAt": "AtMinimumDistance",
                    "EndAt": "DoNotStop",
                    "LeftRightOffset": -12
                })
        }
    }
    Node {
        objectName: "Flyby1390"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 1390,
                    "FmodEvent": "event:/Race/Flyby",
                    "StartAt": "AtMinimumDistance",
                    "EndAt": "DoNotStop",
                    "LeftRightOffset": 12
                })
        }
    }
    Node {
        objectName: "Flyby1720"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 1720,
                    "FmodEvent": "event:/Race/Flyby",
                    "StartAt": "AtMinimumDistance",
                    "EndAt": "DoNotStop",
                    "LeftRightOffset": -12
                })
        }
    }
    Node {
        objectName: "Flyby2380"
        Behaviour {
            type: "AudioManagerSplineSoundBehaviour"
            fields: ({
                    "DistanceAlongSpline": 2380,
                    "FmodEvent": "event:/Race/Flyby",
                    "StartAt": "AtMinimumDistance",
                    "EndAt": "DoNotStop",
                    "LeftRightOffset": 12
                })
        }
    }
}
