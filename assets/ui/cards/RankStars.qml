import QtQuick
import Engine
import Kit

// Five places for the stars of a car's rank. With `bursting`, each stays dark until its "StarBurst" plays.
Row {
    id: row
    property int size: 34
    property bool bursting: false
    readonly property var stars: Array.from(children).filter(child => child.star).map(place => place.star)

    Repeater {
        model: 5

        Icon {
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
    }
}
