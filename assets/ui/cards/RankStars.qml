import QtQuick
import Engine
import Kit

// Five places for the stars of a car's rank. With `bursting`, each stays dark until its "StarBurst" plays.
Row {
    id: row
    property int size: 34
    property bool bursting: false
    // Declared rather than repeated, so that a card is built in one pass.
    readonly property var stars: [place0.star, place1.star, place2.star, place3.star, place4.star]

    component StarPlace: Icon {
        readonly property Item star: lit
        name: "star"
        size: row.size
        color: Theme.alpha(Theme.night, 0.55)

        Icon {
            id: lit
            readonly property real arrived: row.bursting ? animator.phase("StarBurst") : 1
            name: "star"
            size: row.size
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.night
            opacity: Math.min(1, arrived * 4)
            scale: 3 - 2 * Theme.pop(arrived)
        }
        Animator {
            id: animator
            when: row.bursting
            states: [{
                    "name": "Idle"
                }, {
                    "name": "StarBurst",
                    "length": 0.4
                }]
        }
    }

    StarPlace {
        id: place0
    }
    StarPlace {
        id: place1
    }
    StarPlace {
        id: place2
    }
    StarPlace {
        id: place3
    }
    StarPlace {
        id: place4
    }
}
