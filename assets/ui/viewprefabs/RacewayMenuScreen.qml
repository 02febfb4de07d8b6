import QtQuick
import Engine
import Kit
import "../physical"
import "../widgets"

// The modes that race on a built track. The tiles fall away while the menu closes.
Screen {
    id: screen
    hideSeconds: 0.4

    ScreenTitle {
        textKey: "RACEWAY_Title"
    }
    Row {
        id: modes
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290 + 120 * (1 - screen.shown)
        spacing: Theme.gap

        PlayTile {
            id: race
            objectName: "RacewayRaceButton"
            width: 560
            height: 600
            textKey: "RACEWAY_Race"
            subKey: "RACEWAY_Race_Sub"
            icon: "flag"
            accent: Theme.magenta

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -30
                width: 360
                height: 240
                sprite: "ui/art/brand/track_loop"
                opacity: race.interactable ? 1 : 0.35
            }
        }
        PlayTile {
            id: speeder
            objectName: "RacewaySpeederButton"
            width: 560
            height: 600
            textKey: "RACEWAY_Speeder"
            subKey: "RACEWAY_Speeder_Sub"
            icon: "speed"
            accent: Theme.teal

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -30
                width: 360
                height: 240
                sprite: "ui/art/brand/track_straight"
                opacity: speeder.interactable ? 1 : 0.35
            }
        }
        PlayTile {
            id: build
            objectName: "RacewayBuildButton"
            width: 560
            height: 600
            textKey: "RACEWAY_Build"
            subKey: "RACEWAY_Build_Sub"
            icon: "construction"
            accent: Theme.gold
        }
    }
    Behaviour {
        type: "RacewayMenuScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_raceButton": race,
                "_speederButton": speeder,
                "_buildMenuButton": build,
                "_animator": screen.animator
            })
    }
}
