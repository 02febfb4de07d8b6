import QtQuick
import Engine
import Kit
import "../ui/cards"

// The card that stands beside the car in AR: its race record, top speed and distance, its four statistics and the
// upgrade. The anchor in the scene places it over the car as the camera moves.
Item {
    id: card

    width: 560
    height: column.height + 2 * Theme.gap

    Behaviour {
        type: "CanvasGroup"
    }
    Panel {
        anchors.fill: parent
        blocks: true
    }
    Column {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: card.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        Row {
            spacing: 0

            StatDial {
                id: races
                scale: 0.56
                width: 300 * 0.56
                height: 380 * 0.56
                transformOrigin: Item.TopLeft
                titleKey: "GENUI_Metadata_TotalRaces"
                // The dial is drawn at a little over half its size; its caption reads as the card's other texts,
                // on the dial's whole width about the ring's centre.
                title.size: Theme.sizeSmall / 0.56
                title.width: 300
                title.x: (width - 300) / 2
                next.size: Theme.sizeSmall / 0.56
            }
            StatDial {
                id: wins
                scale: 0.56
                width: 300 * 0.56
                height: 380 * 0.56
                transformOrigin: Item.TopLeft
                titleKey: "GENUI_Metadata_RacesWon"
                title.size: Theme.sizeSmall / 0.56
                title.width: 300
                title.x: (width - 300) / 2
                next.size: Theme.sizeSmall / 0.56
            }
            StatDial {
                id: speed
                scale: 0.56
                width: 300 * 0.56
                height: 380 * 0.56
                transformOrigin: Item.TopLeft
                titleKey: "GENUI_Metadata_TopSpeed"
                title.size: Theme.sizeSmall / 0.56
                title.width: 300
                title.x: (width - 300) / 2
                showsNext: false
            }
        }
        Row {
            spacing: Theme.gapSmall

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "GENUI_Metadata_Distance"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            Odometer {
                id: miles
                scale: 0.62
                width: implicitWidth * 0.62
                height: 90 * 0.62
                transformOrigin: Item.TopLeft
                counts: false
            }
        }
        StatSliders {
            id: sliders
            width: column.width
        }
        Item {
            width: column.width
            height: Theme.buttonHeight

            Glow {
                id: glimmer
                anchors.fill: upgrade
                anchors.margins: -30
                color: Theme.alpha(Theme.teal, 0.35 + 0.2 * Math.sin(Game.time * 4))
            }
            Button {
                id: upgrade
                objectName: "ARUpgradeButton"
                anchors.fill: parent

                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: upgrade.down ? 1 : -4
                    spacing: 12

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "upgrade"
                        size: Theme.sizeSubheading
                        color: upgrade.ink
                    }
                    Heading {
                        anchors.verticalCenter: parent.verticalCenter
                        textKey: "Garage_Upgrade"
                        size: Theme.sizeSubheading
                        color: upgrade.ink
                    }
                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        sprite: "ui/art/icons/coin"
                    }
                    Heading {
                        id: cost
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.sizeSubheading
                        color: upgrade.ink
                    }
                }
                Behaviour {
                    type: "AudioManagerButtonAudioBehaviour"
                    fields: ({
                            "OnClickEventAlt": "event:/UI/Car_Upgrade_Unavailable",
                            "FireIndependently": false
                        })
                }
            }
            Icon {
                id: locked
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                name: "lock"
                size: Theme.sizeSubheading
                color: Theme.textSoft
            }
            Chip {
                id: maxLevel
                anchors.centerIn: parent
                plate: Theme.gold
                size: Theme.sizeSubheading
                textKey: "Garage_MaxLevel"
            }
        }
    }
    Behaviour {
        id: upgradeSound
        type: "AudioManagerGenericAudioBehaviour"
        fields: ({
                "ClipPath": "event:/UI/Car_Upgrade"
            })
    }
    Behaviour {
        id: finalUpgradeSound
        type: "AudioManagerGenericAudioBehaviour"
        fields: ({
                "ClipPath": "event:/Celebration/LevelUp"
            })
    }
    Behaviour {
        type: "ARWorldUIBehaviour"
        fields: ({
                "_totalRaces": races.value,
                "_racesWon": wins.value,
                "_totalRacesNext": races.next,
                "_racesWonNext": wins.next,
                "_topMph": speed.value,
                "_speedSlider": speed.ring,
                "_mileometerGroup": miles,
                "_carUpgradeStatsSliders": sliders,
                "_speedText": sliders.speed.valueText,
                "_accelText": sliders.acceleration.valueText,
                "_handlText": sliders.handling.valueText,
                "_boostText": sliders.boost.valueText,
                "_speedStatAddText": sliders.speed.gainText,
                "_accelStatAddText": sliders.acceleration.gainText,
                "_handlStatAddText": sliders.handling.gainText,
                "_boostStatAddText": sliders.boost.gainText,
                "_statSlidersAnimator": sliders.animator,
                "UpgradeButton": upgrade,
                "_upgradeCost": cost,
                "_upgradeLocked": locked,
                "_glimmer": glimmer,
                "_maxRankContent": [maxLevel],
                "_animationProperties": {
                    "CarUpgradeSound": upgradeSound,
                    "CarFinalUpgradeSound": finalUpgradeSound,
                    "CarUpgradeMaterial": "ar/materials/ARUpgradeGlow",
                    "CarFinalUpgradeMaterial": "ar/materials/ARFinalUpgradeGlow",
                    "PreUpgradeEffect": pre,
                    "FinalPreUpgradeEffect": pre
                }
            })
    }
    Component {
        id: pre
        ARUpgradeRing {
        }
    }
}
