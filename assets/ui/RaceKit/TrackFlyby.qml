import QtQuick
import QtQuick3D
import Engine

// The rush of something that the car passes close by, at a distance along the track and `side` metres beside it
// (positive to the right). It starts once the car is near and plays to its own end.
Node {
    id: flyby
    property real distance: 0
    property real side: 12

    objectName: "Flyby" + distance

    Behaviour {
        type: "AudioManagerSplineSoundBehaviour"
        fields: ({
                "DistanceAlongSpline": flyby.distance,
                "FmodEvent": "event:/Race/Flyby",
                "StartAt": "AtMinimumDistance",
                "EndAt": "DoNotStop",
                "LeftRightOffset": flyby.side
            })
    }
}
