import QtQuick
import Engine
import Kit
import "../cards"
import "../driverlevel"

// The player's profile: name and driver level with its rewards, races and cars, the miles driven, and the garage car.
Screen {
    id: screen

    ScreenTitle {
        textKey: "DriverLevel_ProfileTitle"
        x: Theme.margin - 120 * (1 - screen.shown)
    }
    DriverLevelBadge {
        id: badge
        x: Theme.margin
        y: 300
        width: 240
        height: 264
    }
    Heading {
        id: name
        x: badge.x + badge.width + Theme.gap
        y: 330
        width: 640
        height: 80
        size: Theme.sizeTitle
    }
    Label {
        x: name.x
        y: name.y + name.height
        width: 640
        height: 44
        textKey: "DriverLevel_ProfileLevel"
        color: Theme.textSoft
    }
    DriverLevelProgress {
        id: progress
        x: Theme.margin
        y: 620
        width: 1000
    }
    Panel {
        id: figures
        // Midway between the level's progress and the garage car.
        x: (progress.x + progress.width + garageCar.x - width) / 2
        y: 300
        width: 330
        height: 620

        Column {
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gapSmall

            Label {
                width: parent.width
                height: 36
                textKey: "DriverLevel_Races"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            Heading {
                id: races
                width: parent.width
                height: 62
                size: Theme.sizeHeading
            }
            Label {
                width: parent.width
                height: 36
                textKey: "DriverLevel_Wins"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            Heading {
                id: wins
                width: parent.width
                height: 62
                size: Theme.sizeHeading
            }
            Label {
                width: parent.width
                height: 36
                textKey: "DriverLevel_Cars"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            Heading {
                id: totalCars
                width: parent.width
                height: 62
                size: Theme.sizeHeading
            }
            Bar {
                id: split
                width: parent.width
                height: 26
                color: Theme.blue
                trackColor: Theme.teal
            }
            Row {
                width: parent.width
                spacing: Theme.gapSmall

                Icon {
                    name: "smartphone"
                    size: 36
                    color: Theme.blue
                }
                Heading {
                    id: digital
                    width: 80
                    height: 40
                    size: Theme.sizeBody
                }
                Icon {
                    name: "nfc"
                    size: 36
                    color: Theme.teal
                }
                Heading {
                    id: physical
                    width: 80
                    height: 40
                    size: Theme.sizeBody
                }
            }
        }
    }
    Item {
        id: miles
        x: Theme.margin
        y: 940
        width: 1000
        height: 90

        Label {
            width: 300
            height: 90
            textKey: "DriverLevel_MilesDriven"
            color: Theme.textSoft
        }
        Odometer {
            id: odometer
            x: 300
            digits: 7
        }
    }
    Label {
        x: garageCar.x
        y: 300
        width: garageCar.width
        height: 44
        textKey: "DriverLevel_GarageCar"
        color: Theme.textSoft
        centered: true
    }
    CarCard {
        id: garageCar
        objectName: "garageCar"
        x: parent.width - width - Theme.margin
        y: 360
        width: 360
    }
    Behaviour {
        type: "DriverProfileScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "_milometerBehaviour": odometer,
                "_userName": name,
                "_totalRaces": races,
                "_totalRacesWon": wins,
                "_totalCars": totalCars,
                "_totalDigitalCars": digital,
                "_totalPhysicalCars": physical,
                "_carSplitSlider": split,
                "_carRepresentationViewBehaviour": garageCar,
                "_driverLevelProgressViewBehaviour": progress,
                "_driverLevelViewBehaviour": badge
            })
    }
}
