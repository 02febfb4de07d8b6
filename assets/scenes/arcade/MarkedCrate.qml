import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A crate that a marathon playspace counts when it is knocked off its place.
Crate {
    Behaviour {
        type: "ChallengeBoxMarker"
    }
}
