import QtQuick
import Engine
import Kit

// The car's stars on an announcement page, all hidden until code shows as many as the car has.
Row {
    readonly property var icons: [star0, star1, star2, star3, star4]

    spacing: 4

    component Star: Icon {
        Scene.active: false
        name: "star"
        size: 44
        color: Theme.gold
    }

    Star {
        id: star0
    }
    Star {
        id: star1
    }
    Star {
        id: star2
    }
    Star {
        id: star3
    }
    Star {
        id: star4
    }
}
