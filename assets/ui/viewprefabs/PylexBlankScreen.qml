import QtQuick
import Engine
import Kit

// A screen of the garage play-set experience that shows nothing.
Screen {
    Behaviour {
        type: "PylexBlankScreenViewBehaviour"
    }
}
