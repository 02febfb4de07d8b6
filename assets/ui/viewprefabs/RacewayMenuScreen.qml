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

            TileArt {
                sprite: "ui/art/raillex/configuration_b"
                lit: race.interactable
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

            TileArt {
                sprite: "ui/art/raillex/configuration_a"
                lit: speeder.interactable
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

            TileArt {
                lit: build.interactable

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Repeater {
                        model: ["piece_curve", "piece_loop", "piece_jump"]

                        Picture {
                            width: 110
                            height: 110
                            sprite: "ui/art/raillex/" + modelData
                        }
                    }
                }
            }
        }
    }
    // The dark well in the middle of a tile that shows what the mode plays on.
    component TileArt: Rectangle {
        property string sprite
        property bool lit: true

        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 400
        height: 250
        radius: Theme.radius
        color: Theme.alpha(Theme.ground, 0.7)
        opacity: lit ? 1 : 0.35

        Picture {
            visible: parent.sprite !== ""
            anchors.centerIn: parent
            width: 340
            height: 200
            sprite: parent.sprite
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
