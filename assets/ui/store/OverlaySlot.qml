import QtQuick
import Engine

// Where one of the store's overlays goes, over the whole screen. Few visits open one, so the `overlay` is made here
// the first time that a card asks for it.
Item {
    id: slot
    property Component overlay

    anchors.fill: parent
    z: 50

    Behaviour {
        type: "StoreOverlaySlot"
        fields: ({
                "_overlay": slot.overlay
            })
    }
}
