import QtQuick
import Engine
import Kit

// A fuel gauge with a pip for each race left in the tank. The last two turn red.
Row {
    id: row
    property real pipWidth: 21
    property real pipHeight: 26
    // Declared rather than repeated: a card builds its slots in one pass, without working its fields out again for
    // each slot that a repeater adds.
    readonly property var slots: [slot0, slot1, slot2, slot3, slot4, slot5, slot6, slot7]
    // For the fields of a car card.
    readonly property var fields: ({
            "_fuelPipSlots": slots,
            "_fuelPips": slots.map(slot => slot.pip),
            "_fuelPipsLow": slots.slice(0, 2).map(slot => slot.lowPip)
        })

    component FuelSlot: Slant {
        readonly property Item pip: fuelPip
        readonly property Item lowPip: lowFuelPip
        objectName: "fuelSlot"
        width: row.pipWidth
        height: row.pipHeight
        color: Theme.disabled

        Slant {
            id: fuelPip
            anchors.fill: parent
            color: Theme.good
        }
        Slant {
            id: lowFuelPip
            Scene.active: false
            anchors.fill: parent
            color: Theme.bad
        }
    }

    FuelSlot {
        id: slot0
    }
    FuelSlot {
        id: slot1
    }
    FuelSlot {
        id: slot2
    }
    FuelSlot {
        id: slot3
    }
    FuelSlot {
        id: slot4
    }
    FuelSlot {
        id: slot5
    }
    FuelSlot {
        id: slot6
    }
    FuelSlot {
        id: slot7
    }
}
