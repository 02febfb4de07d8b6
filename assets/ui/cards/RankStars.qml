import QtQuick
import Engine
import Kit

// Five places for the stars of a car's rank. With `bursting`, each stays dark until its "StarBurst" plays.
Item {
    id: row
    property int size: 34
    property bool bursting: false
    // Declared rather than repeated, so that a card is built in one pass.
    readonly property var stars: [place0.star, place1.star, place2.star, place3.star, place4.star]
    // How many stars are lit from the first on, or -1 when a later one is lit without all before it.
    readonly property int litFromFirst: {
        let lit = 0;
        while (lit < stars.length && stars[lit].visible)
            ++lit;
        for (let later = lit; later < stars.length; ++later) {
            if (stars[later].visible)
                return -1;
        }
        return lit;
    }
    // Each star is a text of its own, and the renderer draws every text apart. While none moves, the five places and
    // the lit stars over them are drawn instead as two lines of the same glyphs at the same places: two draws for a
    // card rather than up to ten, in every frame, for every card of a grid.
    readonly property bool drawnAsLines: !bursting && litFromFirst >= 0
    // The icon font's code point of "star".
    readonly property string glyph: "\ue838"

    implicitWidth: places.implicitWidth
    implicitHeight: places.implicitHeight

    component StarPlace: Icon {
        readonly property Item star: lit
        name: "star"
        size: row.size
        color: Theme.alpha(Theme.night, 0.55)
        opacity: row.drawnAsLines ? 0 : 1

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
    component Line: Text {
        property int count: 0

        visible: row.drawnAsLines && count > 0
        width: count * row.size
        height: row.size
        text: row.glyph.repeat(count)
        font.family: Theme.iconFont
        font.pixelSize: row.size
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        id: places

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
    Line {
        id: darkStars
        count: row.stars.length
        color: place0.color
    }
    Line {
        id: litStars
        count: Math.max(0, row.litFromFirst)
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.night
    }
}
