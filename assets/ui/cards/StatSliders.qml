import QtQuick
import Engine
import Kit

// A car's four statistics, for `CarUpgradeStatsSliders`. Its animator has a layer for each, which flashes it.
Column {
    id: sliders
    readonly property alias speed: speed
    readonly property alias acceleration: acceleration
    readonly property alias handling: handling
    readonly property alias boost: boost
    readonly property alias animator: animator

    function flashLayer(name) {
        return {
            "states": [{
                    "name": "Idle"
                }, {
                    "name": name,
                    "length": 0.6
                }],
            "transitions": [{
                    "from": name,
                    "to": "Idle"
                }]
        };
    }

    width: 440
    spacing: Theme.gapSmall

    StatRow {
        id: speed
        width: sliders.width
        textKey: "CARD_Speed"
        icon: "fast_forward"
        celebration: animator.phase("P-BarSpeed")
    }
    StatRow {
        id: acceleration
        width: sliders.width
        textKey: "CARD_Acceleration"
        icon: "trending_up"
        color: Theme.orange
        celebration: animator.phase("P-BarAcceleration")
    }
    StatRow {
        id: handling
        width: sliders.width
        textKey: "CARD_Handling"
        icon: "gesture"
        color: Theme.violet
        celebration: animator.phase("P-BarHandling")
    }
    StatRow {
        id: boost
        width: sliders.width
        textKey: "CARD_Boost"
        icon: "flash_on"
        color: Theme.magenta
        celebration: animator.phase("P-BarBoost")
    }
    Animator {
        id: animator
        states: sliders.flashLayer("P-BarSpeed").states
        transitions: sliders.flashLayer("P-BarSpeed").transitions
        moreLayers: ["P-BarAcceleration", "P-BarHandling", "P-BarBoost"].map(sliders.flashLayer)
    }
    Behaviour {
        type: "CarUpgradeStatsSliders"
        fields: ({
                "_sliders_Speed": speed.bars,
                "_sliders_Acceleration": acceleration.bars,
                "_sliders_Handling": handling.bars,
                "_sliders_Boost": boost.bars
            })
    }
}
