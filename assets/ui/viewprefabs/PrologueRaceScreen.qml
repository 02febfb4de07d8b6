import QtQuick
import Engine
import Kit
import "../onboarding"

Screen {
    id: screen

    ScreenTitle {
        y: Theme.margin
        textKey: "PROLOGUE_Title"
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 70 + 60 * (1 - screen.shown)
        spacing: 2 * Theme.gap

        ChoiceCard {
            id: city

            art: "ui/art/brand/night_city"
            hero: "ui/art/brand/hero_car"
            titleKey: "PROLOGUE_City"
            bodyKey: "PROLOGUE_CityBody"
        }
        ChoiceCard {
            id: physical

            color: Theme.magenta
            art: "ui/art/brand/track_loop"
            hero: "ui/art/brand/rival_car"
            titleKey: "PROLOGUE_Physical"
            bodyKey: "PROLOGUE_PhysicalBody"
        }
    }
    Behaviour {
        type: "PrologueRaceScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "City",
                "CityRaceButton": city,
                "PhysicalRaceButton": physical
            })
    }
}
