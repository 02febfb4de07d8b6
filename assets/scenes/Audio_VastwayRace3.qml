import QtQuick
import QtQuick3D
import Engine
import RaceKit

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
    TrackFlyby {
        distance: 730
        side: 12
    }
    TrackFlyby {
        distance: 1060
        side: -12
    }
    TrackFlyby {
        distance: 1390
        side: 12
    }
    TrackFlyby {
        distance: 1720
        side: -12
    }
    TrackFlyby {
        distance: 2380
        side: 12
    }
}
