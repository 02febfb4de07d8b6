import QtQuick
import Engine
import Kit

// A fuel gauge with a pip for each race left in the tank. The last two turn red.
Row {
    id: row
    property real pipWidth: 21
    property real pipHeight: 26
    readonly property var slots: Array.from(children).filter(child => child.pip)
    // For the fields of a car card.
    readonly property var fields: ({
            "_fuelPipSlots": slots,
            "_fuelPips": slots.map(slot => slot.pip),
            "_fuelPipsLow": slots.slice(0, 2).map(slot => slot.lowPip)
        })

    Repeater {
        model: 8

        Slant {
            objectName: "fuelSlot"
            readonly property Item pip: fuelPip
            readonly property Item lowPip: lowFuelPip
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
    }
}
