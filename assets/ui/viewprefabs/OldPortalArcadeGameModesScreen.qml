import QtQuick
import Engine
import Kit
import "../arcade"
import "../physical"

// The portal's games, and the lap race beside them while the raceway menu is off.
Screen {
    id: screen

    ScreenTitle {
        textKey: "PortalArcade_Title"
    }
    ArcadeModes {
        id: modes
        y: 240 + 120 * (1 - screen.shown)
    }
    Item {
        id: raceParent
        objectName: "raceButtonParent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        width: 1000
        height: 140

        PlayTile {
            id: race
            objectName: "RaceButton"
            anchors.fill: parent
            textKey: "PortalArcade_Race"
            subKey: "PortalArcade_Race_Sub"
            icon: "flag"
            accent: Theme.violet
        }
    }
    Label {
        id: raceComingSoon
        objectName: "raceComingSoon"
        Scene.active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 940
        textKey: "GENUI_ComingSoon"
        color: Theme.textFaint
    }
    Behaviour {
        type: "OldPortalArcadeGameModesScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_gameModeButtons": modes.buttons,
                "_raceButton": race,
                "_raceButtonParent": raceParent,
                "_raceButtonComingSoon": raceComingSoon
            })
    }
}
