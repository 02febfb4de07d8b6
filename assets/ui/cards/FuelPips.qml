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
    // Whether the car has a tank. The slots show from the first, and the row's width is no guide: a slot hidden while
    // a kept screen is out of sight leaves the row as wide as before.
    readonly property bool showsAny: slot0.visible
    // For the fields of a car card.
    readonly property var fields: ({
            "_fuelPipSlots": slots,
            "_fuelPips": slots.map(slot => slot.pip),
            "_fuelPipsLow": slots.slice(0, 2).map(slot => slot.lowPip)
        })

    // The plates lean as one, so each is a plain rectangle: a card has many of them.
    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(1, -Theme.slant, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    }

    // The look of a `Slant` of the slot's size.
    component Plate: Rectangle {
        property bool drawn: true

        x: Theme.slant * height
        width: Math.max(0, row.pipWidth - x)
        height: row.pipHeight
        visible: drawn
        radius: Math.min(Theme.radiusSmall, row.pipWidth / 6)
        antialiasing: true
    }
    component FuelSlot: Item {
        readonly property Item pip: fuelPip
        readonly property Item lowPip: lowFuelPip
        objectName: "fuelSlot"
        width: row.pipWidth
        height: row.pipHeight

        Plate {
            color: Theme.disabled
        }
        Plate {
            id: fuelPip
            color: Theme.good

            Behaviour {
                type: "Image"
            }
        }
        Plate {
            id: lowFuelPip
            Scene.active: false
            color: Theme.bad

            Behaviour {
                type: "Image"
            }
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
