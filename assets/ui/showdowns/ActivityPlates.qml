import QtQuick
import Kit
import "../rewards"

// The plates behind a showdown activity, of which its behaviour shows one: the city's in the accent, the track's in
// magenta and, once the activity is complete, gold. `barColor` is the colour of the plate on show.
Item {
    id: plates
    property color accent: Theme.violet
    // How strongly its colour tints each plate from the left.
    property real tint: 0.3
    property real edge: 3
    property real radius: Theme.radius
    readonly property alias city: city
    readonly property alias track: track
    readonly property alias complete: complete
    readonly property color barColor: complete.visible ? Theme.gold : track.visible ? Theme.magenta : accent

    anchors.fill: parent

    component Plate: ProgressPlate {
        radius: plates.radius
        border.width: plates.edge
        tint: plates.tint
    }
    Plate {
        id: city

        accent: plates.accent
    }
    Plate {
        id: track

        Scene.active: false
        accent: Theme.magenta
    }
    Plate {
        id: complete

        Scene.active: false
        accent: Theme.gold
    }
}
