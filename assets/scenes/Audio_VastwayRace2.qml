import QtQuick
import QtQuick3D
import Engine
import RaceKit

// The sounds along the track: the rush of things passing close by, and the take-off at the jump.
Node {
    objectName: "Audio_VastwayRace2"

    TrackFlyby {
        distance: 400
        side: 12
    }
    TrackFlyby {
        distance: 730
        side: -12
    }
    TrackFlyby {
        distance: 1390
        side: 12
    }
    TrackFlyby {
        distance: 2050
        side: -12
    }
}
