import QtQuick
import Engine

// An invisible area whose presses and drags code can follow. By itself it just keeps presses from what lies behind.
MouseArea {
    Behaviour {
        type: "PointerArea"
    }
}
