import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// Ends a car's refuel wait: a free refuel while the player has some, else gems for the time left. It slides away
// with its "Exit" state, whose end hides it.
Item {
    id: popup
    readonly property real leaving: animator.phase("Exit")

    anchors.fill: parent
    opacity: 1 - leaving

    Pressable {
        id: backdrop
        objectName: "refuelBackdrop"
        anchors.fill: parent
        pressedScale: 1

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 80 * popup.leaving
        width: 1180
        height: 700
        blocks: true

        Heading {
            x: Theme.gap
            y: Theme.gap
            textKey: "REFUEL_Title"
            color: Theme.teal
        }
        CarCard {
            id: card
            x: Theme.gap + 10
            y: 130
            width: 380
            glints: false
        }
        // Beside the heading, clear of the call-outs that stand above the refuel buttons and below the way out.
        Label {
            id: description
            objectName: "refuelDescription"
            x: 470
            y: Theme.gap
            width: panel.width - x - Theme.gap
            size: Theme.sizeBody
        }
        Column {
            x: 470
            y: 320
            width: panel.width - x - Theme.gap
            spacing: Theme.gap

            // Without free refuels the paid one takes the free one's place, in line with the way out below.
            Item {
                width: parent.width
                height: freeRefuel.height

                Item {
                    width: freeRefuel.width
                    height: freeRefuel.height

                    Button {
                        id: freeRefuel
                        objectName: "freeRefuel"
                        width: 320
                        icon: "local_gas_station"
                        textKey: "REFUEL_Free"
                    }
                    Label {
                        id: freeLeft
                        anchors.top: freeRefuel.bottom
                        anchors.horizontalCenter: freeRefuel.horizontalCenter
                        size: Theme.sizeSmall
                        color: Theme.textSoft
                        localised: false
                    }
                }
                Item {
                    id: paidContainer
                    x: freeRefuel.visible ? freeRefuel.width + Theme.gap : 0
                    width: paidRefuel.width
                    height: paidRefuel.height

                    Button {
                        id: paidRefuel
                        objectName: "paidRefuel"
                        width: 320
                        color: Theme.magenta
                        icon: "diamond"
                        text: cost.text
                    }
                    Label {
                        id: cost
                        objectName: "refuelCost"
                        visible: false
                        localised: false
                    }
                    // Leans with the button's face, which stands 8 above its shadow.
                    Slant {
                        id: glimmer
                        x: -5
                        y: -5
                        width: paidRefuel.width + 10
                        height: paidRefuel.height + 2
                        color: Theme.clear
                        borderColor: Theme.gold
                        borderWidth: 3
                        opacity: 0.4 + 0.4 * Math.sin(Game.time * 4)
                    }
                }
            }
            Row {
                spacing: Theme.gap

                Button {
                    id: back
                    objectName: "refuelBack"
                    width: 300
                    secondary: true

                    Label {
                        id: noText
                        anchors.centerIn: parent
                        size: Theme.sizeSubheading * 0.8
                        font.family: Theme.headingFont
                        font.italic: true
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                        localised: false
                    }
                }
                Button {
                    id: otherCar
                    objectName: "otherCar"
                    Scene.active: false
                    width: 346
                    secondary: true
                    icon: "swap_horiz"
                    textKey: "REFUEL_OtherCar"
                }
                Button {
                    id: track
                    objectName: "toTrack"
                    Scene.active: false
                    width: 346
                    secondary: true
                    icon: "route"
                    textKey: "REFUEL_Track"
                }
            }
        }
    }
    // The call-outs of the first refuel and of the track offer; a tap anywhere moves them on and is taken by what lies
    // under it. The pop-up comes and goes while its car waits for fuel: each time it shows again, a walk through them
    // carries on at the call-out reached.
    Item {
        anchors.fill: parent

        Tooltip {
            id: freeTip
            Scene.active: false
            tooltipId: "ToolTip_RefuelPopUp_Rejuice"
            showsAtOnce: true
            passesPresses: true
            TooltipStep {
                objectName: "freeRefuelTip"
                target: freeRefuel
                side: "above"
                bubbleWidth: 620
                textKey: "TOOLTIP_Refuel_Free"
            }
            TooltipStep {
                objectName: "paidRefuelTip"
                target: paidRefuel
                side: "above"
                bubbleWidth: 620
                textKey: "TOOLTIP_Refuel_Paid"
            }
            Behaviour {
                type: "ObjectActiveSetter_ToolTips"
                fields: ({
                        "_tooltip": freeTip,
                        "_tooltipClickthrough": freeTip.walkthrough,
                        "_activationCallbacks": popup
                    })
            }
        }
        Tooltip {
            id: trackTip
            Scene.active: false
            tooltipId: "ToolTip_RefuelPopUp_Rejuice_Track"
            showsAtOnce: true
            passesPresses: true
            TooltipStep {
                objectName: "trackTip"
                target: track
                side: "below"
                bubbleWidth: 620
                textKey: "TOOLTIP_Refuel_Track"
            }
            Behaviour {
                type: "ObjectActiveSetter_ToolTips"
                fields: ({
                        "_tooltip": trackTip,
                        "_tooltipClickthrough": trackTip.walkthrough,
                        "_activationCallbacks": popup
                    })
            }
        }
    }
    Behaviour {
        type: "ActivationCallbacks"
    }
    Animator {
        id: animator
        states: [{
                "name": "Shown"
            }, {
                "name": "Exit",
                "length": 0.2,
                "events": [{
                        "time": 0.2,
                        "method": "Hide"
                    }]
            }]
        transitions: [{
                "from": "Exit",
                "to": "Shown"
            }]
    }
    Behaviour {
        type: "RefuelPopUpScreenViewBehaviour"
        fields: ({
                "_carRepresentation": card,
                "_refuelButton": paidRefuel,
                "_freeRefuelButton": freeRefuel,
                "_freeRefillsLeft": freeLeft,
                "_glimmer": glimmer,
                "_trackButton": track,
                "_garageButton": otherCar,
                "_backButton": back,
                "_backgroundBackButton": backdrop,
                "_refuelCostText": cost,
                "_tooltip_RejuiceFree": freeTip,
                "_tooltip_RejuiceTrack": trackTip,
                "_refuelDescription": description,
                "_noButtonText": noText,
                "_animator": popup
            })
    }
}
