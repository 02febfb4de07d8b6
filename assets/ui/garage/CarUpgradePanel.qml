import QtQuick
import Engine
import Kit
import "../cards"

// The car panel of the car hub: the car, its statistics now and at the next level, and its upgrade.
Item {
    id: panel
    property bool preRace: false
    property bool showsCard: true
    readonly property Item upgradeButton: upgrade

    width: 560
    height: statsPanel.y + statsPanel.height + Theme.gap + Theme.buttonHeight

    CarCard {
        id: card

        visible: panel.showsCard
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        showsFuel: true
    }
    Panel {
        id: statsPanel

        y: panel.showsCard ? card.height + Theme.gap : 0
        width: panel.width
        height: sliders.height + 2 * Theme.gap

        StatSliders {
            id: sliders

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
        }
    }
    Item {
        y: statsPanel.y + statsPanel.height + Theme.gap
        width: panel.width
        height: Theme.buttonHeight

        Glow {
            id: glimmer

            anchors.fill: upgrade
            anchors.margins: -40
            color: Theme.alpha(Theme.teal, 0.35 + 0.2 * Math.sin(Game.time * 4))
        }
        Button {
            id: upgrade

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
        }
        Button {
            id: locked

            anchors.fill: parent
            interactable: false
            icon: "lock"
            textKey: "Garage_UpgradeLocked"
        }
        Chip {
            id: maxLevel

            anchors.centerIn: parent
            plate: Theme.gold
            size: Theme.sizeSubheading
            textKey: "Garage_MaxLevel"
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
        type: "CarUpgradePanel"
        fields: ({
                "_carCard": panel.showsCard ? card : null,
                "_carUpgradeStatsSliders": sliders,
                "UpgradeButton": upgrade,
                "_glimmer": glimmer,
                "_maxRankContent": [maxLevel],
                "_animationProperties": {
                    "CarUpgradeSound": upgradeSound,
                    "CarFinalUpgradeSound": finalUpgradeSound
                },
                "_upgradeLocked": locked,
                "_upgradeCost": cost,
                "_statSlidersAnimator": sliders.animator,
                "_speedText": sliders.speed.valueText,
                "_accelText": sliders.acceleration.valueText,
                "_handlText": sliders.handling.valueText,
                "_boostText": sliders.boost.valueText,
                "_speedStatAddText": sliders.speed.gainText,
                "_accelStatAddText": sliders.acceleration.gainText,
                "_handlStatAddText": sliders.handling.gainText,
                "_boostStatAddText": sliders.boost.gainText,
                "_garagePreRace": panel.preRace
            })
    }
}
