import QtQuick
import Engine
import Kit
import "../widgets"

// The ways into play with the toys. `agile` adds the agile-mode entry.
Screen {
    id: screen
    property bool agile: true

    ScreenTitle {
        textKey: "PHYSICAL_Title"
    }
    // The tiles stand in the middle of a window wider than they are.
    Item {
        objectName: "playTiles"
        x: Math.max(Theme.margin, (parent.width - width) / 2)
        y: 290
        width: loopway.width + Theme.gap + others.width
        height: 600
        opacity: screen.shown

        PlayTile {
            id: loopway
            objectName: "PlayLoopwayButton"
            width: 600
            height: parent.height
            textKey: "PHYSICAL_Loopway"
            subKey: "PHYSICAL_Loopway_Sub"
            icon: "route"
            accent: Theme.magenta

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -20
                width: 380
                height: 260
                sprite: "ui/art/brand/track_loop"
                opacity: loopway.interactable ? 1 : 0.35
            }
        }
        Grid {
            id: others

            x: loopway.width + Theme.gap
            columns: 2
            spacing: Theme.gap

            PlayTile {
                id: freePlay
                objectName: "PlayFreePlayButton"
                textKey: "PHYSICAL_FreePlay"
                subKey: "PHYSICAL_FreePlay_Sub"
                icon: "speed"
                accent: Theme.teal
            }
            PlayTile {
                id: agileMode
                objectName: "PlayAgileModeButton"
                visible: screen.agile
                Scene.active: screen.agile
                textKey: "PHYSICAL_AgileMode"
                subKey: "PHYSICAL_AgileMode_Sub"
                icon: "sports_motorsports"
                accent: Theme.orange
            }
            Item {
                id: arcadeParent
                width: 540
                height: 284

                PlayTile {
                    id: arcade
                    objectName: "PlayArcadeButton"
                    textKey: "PHYSICAL_Arcade"
                    subKey: "PHYSICAL_Arcade_Sub"
                    icon: "sports_esports"
                    accent: Theme.violet
                }
            }
            Item {
                id: racewayParent
                width: 540
                height: 284

                PlayTile {
                    id: raceway
                    objectName: "PlayRacewayButton"
                    textKey: "RACEWAY_Build"
                    subKey: "RACEWAY_Build_Sub"
                    icon: "construction"
                    accent: Theme.gold
                }
            }
            Item {
                id: arcadeBigParent
                width: 2 * 540 + Theme.gap
                height: 284
                Scene.active: false

                PlayTile {
                    id: arcadeBig
                    objectName: "PlayArcadeBigButton"
                    width: parent.width
                    textKey: "PHYSICAL_Arcade"
                    subKey: "PHYSICAL_Arcade_Sub"
                    icon: "sports_esports"
                    accent: Theme.violet
                }
            }
        }
    }
    Button {
        id: howToConnect
        objectName: "HowToConnectButton"

        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: 520
        secondary: true
        icon: "help"
        textKey: "PHYSICAL_HowToConnect"
    }
    Tooltip {
        id: intro
        tooltipId: "ToolTip_PhysicalPlaySelectionScreen_Intro"
        TooltipStep {
            target: loopway
            side: "right"
            textKey: "TOOLTIP_Physical_Intro"
        }
    }
    Behaviour {
        type: "PhysicalPlaySelectionScreenViewBehaviour"
        fields: Object.assign({
                "_backgroundTag": "Physical",
                "PlayLoopwayButton": loopway,
                "PlayFreePlayButton": freePlay,
                "PlayArcadeButton": arcade,
                "PlayArcadeButtonParent": arcadeParent,
                "PlayArcadeBigButton": arcadeBig,
                "PlayArcadeBigButtonParent": arcadeBigParent,
                "PlayRacewayButton": raceway,
                "PlayRacewayButtonParent": racewayParent,
                "HowToConnectButton": howToConnect,
                "HomeScreenToolTip": intro
            }, screen.agile ? {
                "PlayAgileModeButton": agileMode
            } : {})
    }
}
