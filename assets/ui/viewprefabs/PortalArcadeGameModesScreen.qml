import QtQuick
import Engine
import Kit
import "../arcade"

// The portal's games: each tile starts its game's screens before play.
Screen {
    id: screen

    ScreenTitle {
        textKey: "PortalArcade_Title"
    }
    ArcadeModes {
        id: modes
        y: 260 + 120 * (1 - screen.shown)
    }
    Behaviour {
        type: "PortalArcadeGameModesScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_gameModeButtons": modes.buttons
            })
    }
}
