import QtQuick
import Kit

// The large card of the car that a car screen is about, with the chip that marks a car new in this season's mix.
CarCard {
    readonly property alias newMix: newMix

    y: 280
    width: 560
    showsFuel: false

    Chip {
        id: newMix

        Scene.active: false
        x: 20
        y: -24
        textKey: "METADATA_NewMix"
    }
}
