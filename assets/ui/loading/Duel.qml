import QtQuick

// Two cars neck and neck.
Roadway {
    RacingCar {
        along: 470
        lane: -30
        phase: 2.5
        width: 1020
        sprite: "ui/art/brand/rival_car"
    }
    RacingCar {
        along: -250
        lane: 40
    }
}
