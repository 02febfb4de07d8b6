import QtQuick
import Engine
import Kit
import "../cards"
import "../garage"
import "../race"
import "../widgets"

// A car in the showroom: its card on the left and, on the way to a race, the rival's rating and Play. Dragging the
// showroom hides the interface until the camera rests.
Screen {
    id: screen
    readonly property real hidden: hideAnimator.state === "Hide" ? hideAnimator.progress : hideAnimator.state === "Reveal" ? 1 - hideAnimator.progress : 0

    Item {
        id: hub
        anchors.fill: parent
        opacity: 1 - screen.hidden

        CarCard {
            id: card
            objectName: "hubCar"
            x: Theme.margin - 200 * (1 - screen.shown)
            y: Theme.topBarHeight + Theme.gap
            width: 400
            more: ({
                    "_refillButtonPanel": refuelButton,
                    "_garageViewBehaviour": screen,
                    "_refuelToolTip": refuelTip,
                    "_PRDifficultyToolTip": outmatchedTip
                })
        }
        Button {
            id: details
            objectName: "carDetails"
            x: card.x
            y: card.y + card.height + Theme.gapSmall
            width: card.width
            height: 84
            secondary: true
            icon: "info"
            textKey: "HUB_Details"
        }
        Button {
            id: refuelButton
            objectName: "refuel"
            x: card.x
            y: details.y + details.height + Theme.gapSmall
            width: card.width
            height: 84
            color: Theme.gold
            icon: "local_gas_station"
            textKey: "HUB_Refuel"

            // The free refuels that the panel behind the button offers, on a tag over its corner.
            Chip {
                id: freeRefuels
                objectName: "hubFreeRefuels"
                x: parent.width - width + 10
                y: -height / 2 + 4
                textKey: "HUB_FreeRefuels"
                size: Theme.sizeTiny
                plate: Theme.teal

                Behaviour {
                    type: "LocUIText_FuelNumberOverride"
                    fields: ({
                            "_locUIText": freeRefuels,
                            "_text": freeRefuels
                        })
                }
            }
        }
        Item {
            id: rivalBar
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: Theme.topBarHeight + Theme.gap
            width: rivalPlate.width
            height: 100

            Slant {
                id: rivalPlate
                width: rivalRow.width + 80
                height: parent.height
                color: Theme.alpha(Theme.panel, 0.92)
                borderColor: prStroke.color
                borderWidth: 4

                Row {
                    id: rivalRow
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Icon {
                        id: rivalIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sports_motorsports"
                        size: 56
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textKey: "HUB_RivalPR"
                        size: Theme.sizeSmall
                        color: Theme.textSoft
                    }
                    Heading {
                        id: recommended
                        objectName: "hubRivalRating"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.sizeHeading
                        localised: false
                    }
                }
            }
            Item {
                id: prStroke
                property color color: Theme.gold

                Behaviour {
                    type: "Image"
                }
            }
            Label {
                id: currentPR
                visible: false
                color: Theme.gold
                localised: false
            }
            Behaviour {
                type: "PRivalViewBehaviour"
                fields: ({
                        "_rivalButtonImage": rivalIcon,
                        "_rivalRecommendedPR": recommended
                    })
            }
        }
        CarUpgradePanel {
            id: carPanel

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: playArea.top
            anchors.bottomMargin: Theme.gap
            width: 480
            showsCard: false
        }
        Item {
            id: playArea

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: 480
            height: Theme.buttonHeight + 20

            Button {
                id: play
                objectName: "hubPlay"
                anchors.fill: parent
                icon: "sports_score"
                textKey: "GENUI_Play"
            }
            Button {
                id: playLocked
                Scene.active: false
                anchors.fill: parent
                secondary: true
                interactable: false
                icon: "lock"
                textKey: "GENUI_Play"
            }
            Spinner {
                id: waiting
                objectName: "hubWaiting"
                Scene.active: false
                anchors.centerIn: parent
            }
        }
        // The card brings these up: the first over an empty tank, until Refuel is pressed; the second when the car
        // is rated no higher than the rival, until the car is upgraded.
        Tooltip {
            id: refuelTip
            tooltipId: "ToolTip_CarHubScreen_Juice"
            TooltipStep {
                target: refuelButton
                side: "right"
                holds: true
                textKey: "GENUI_Fuel_SkipMessage"
            }
        }
        Tooltip {
            id: outmatchedTip
            tooltipId: "ToolTip_CarHubScreen_PR_difficulty"
            TooltipStep {
                target: carPanel.upgradeButton
                side: "left"
                textKey: "TOOLTIP_Hub_Outmatched"
            }
        }
        Item {
            id: arContainer
            Scene.active: false
            x: card.x
            y: refuelButton.y + refuelButton.height + Theme.gapSmall
            width: card.width
            height: 84

            Button {
                id: arButton
                objectName: "hubAR"
                anchors.fill: parent
                secondary: true
                icon: "3d_rotation"
                textKey: "HUB_ARMode"
            }
        }
    }
    RefuelPopUp {
        id: refuelPopUp
        Scene.active: false
    }
    ChallengeInterstitial {
        id: interstitial
        Scene.active: false
    }
    Item {
        id: hideHost

        Animator {
            id: hideAnimator
            states: [{
                    "name": "Shown"
                }, {
                    "name": "Hide",
                    "length": 0.25
                }, {
                    "name": "Hidden"
                }, {
                    "name": "Reveal",
                    "length": 0.25
                }]
            transitions: [{
                    "from": "Hide",
                    "to": "Hidden"
                }, {
                    "from": "Reveal",
                    "to": "Shown"
                }]
        }
    }
    Behaviour {
        type: "GarageHubScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_carRepresentation": card,
                "CarRepresentationButton": details,
                "PlayButton": play,
                "_playButtonLocked": playLocked,
                "_playButtonWaiting": waiting,
                "PreRaceInterstitial": interstitial,
                "_recommendedPR": recommended,
                "_currentPR": currentPR,
                "_RivalBar": rivalBar,
                "_PRStroke": prStroke,
                "_rivalViewBehaviour": rivalBar,
                "_refuelButton": refuelButton,
                "_refuelPopUp": refuelPopUp,
                "ARModeButton": arButton,
                "HideHubUIAnimator": hideHost,
                "_carPanel": carPanel
            })
    }
}
