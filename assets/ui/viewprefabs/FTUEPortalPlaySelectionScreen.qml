import QtQuick
import Engine
import Kit
import "../onboarding"

Screen {
    id: screen

    ScreenTitle {
        textKey: "FTUE_PlaySelection_Title"
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 100 + 60 * (1 - screen.shown)
        spacing: 2 * Theme.gap

        ChoiceCard {
            id: portal

            height: 660
            art: "ui/art/brand/track_loop"
            hero: "ui/art/brand/rival_car"
            titleKey: "FTUE_PlaySelection_Portal"
            bodyKey: "FTUE_PlaySelection_PortalBody"
        }
        ChoiceCard {
            id: booster

            height: 660
            color: Theme.magenta
            art: "ui/art/brand/track_loop"
            hero: "ui/art/onboarding/booster"
            titleKey: "FTUE_PlaySelection_Booster"
            bodyKey: "FTUE_PlaySelection_BoosterBody"
        }
    }
    DontShowAgainToggle {
        id: dontShowAgain
    }
    Behaviour {
        type: "FTUE_PortalPlaySelectionViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "_dismissButton": portal,
                "_boosterButton": booster,
                "_dontShowAgainToggle": dontShowAgain,
                "_numberTimesToShow": 4
            })
    }
}
