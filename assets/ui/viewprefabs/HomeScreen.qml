import QtQuick
import Engine
import Kit
import "../cards"
import "../showdowns"
import "../widgets"

// The hub over the showroom: the showroom car's card on the left, the ways into the game on the right.
Screen {
    id: screen
    // The bubbles that point at Race fill the room between it and the showdown card, so that they cover neither:
    // not as they reach out towards Race, nor as the card swells with a claim.
    readonly property real raceTipWidth: Math.min(560, width - 2 * Theme.margin - digitalPlay.width - showdownCard.width * (1 + showdownCard.swell / 2) - cityTipStep.longestReach - Theme.gap)

    component Entry: Pressable {
        id: entry
        property string textKey
        property string subKey
        property string icon
        property color accent: Theme.teal

        width: 620
        height: 176
        x: 90 * (1 - screen.shown)

        Slant {
            Scene.sealed: true
            anchors.fill: parent
            color: entry.interactable ? Theme.alpha(Theme.panel, 0.92) : Theme.alpha(Theme.well, 0.86)
            borderColor: entry.interactable ? (entry.hovered ? Qt.lighter(entry.accent, 1.2) : entry.accent) : Theme.line
            borderWidth: entry.hovered ? 5 : 3
        }
        Icon {
            x: 52
            anchors.verticalCenter: parent.verticalCenter
            name: entry.icon
            size: 84
            color: entry.interactable ? entry.accent : Theme.disabled
        }
        Column {
            x: 166
            width: entry.width - 210
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Heading {
                width: parent.width
                textKey: entry.textKey
                size: Theme.sizeHeading
                color: entry.interactable ? Theme.text : Theme.textFaint
            }
            Label {
                width: parent.width
                textKey: entry.interactable ? entry.subKey : "GENUI_ComingSoon"
                size: Theme.sizeSmall
                color: Theme.textSoft
                elide: Text.ElideRight
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: Theme.topBarHeight / 2
        spacing: Theme.gap

        Entry {
            id: digitalPlay
            objectName: "DigitalPlayButton"
            textKey: "HOME_DigitalPlay"
            subKey: "HOME_DigitalPlay_Sub"
            icon: "sports_score"
            accent: Theme.teal
        }
        Entry {
            id: physicalPlay
            objectName: "PhysicalPlayButton"
            textKey: "HOME_PhysicalPlay"
            subKey: "HOME_PhysicalPlay_Sub"
            icon: "route"
            accent: Theme.magenta
        }
        Entry {
            id: garage
            objectName: "GarageButton"
            textKey: "HOME_Garage"
            subKey: "HOME_Garage_Sub"
            icon: "garage"
            accent: Theme.gold

            Rectangle {
                id: newMix
                x: parent.width - width - 34
                y: -14
                width: newMixText.implicitWidth + 30
                height: 46
                radius: 23
                color: Theme.magenta

                Label {
                    id: newMixText
                    anchors.centerIn: parent
                    textKey: "HOME_NewCars"
                    size: Theme.sizeTiny
                    font.weight: Font.Bold
                }
            }
        }
    }
    ShowdownCard {
        id: showdownCard

        objectName: "showdownCard"
        x: Theme.margin - 200 * (1 - screen.shown)
        y: Theme.topBarHeight + Theme.gapSmall
    }
    Item {
        x: Theme.margin - 200 * (1 - screen.shown)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: 300
        height: showroomCard.height + details.height + Theme.gapSmall

        CarCard {
            id: showroomCard
            width: 300
            glints: false
        }
        Button {
            id: details
            objectName: "MetaDataButton"
            anchors.top: showroomCard.bottom
            anchors.topMargin: Theme.gapSmall
            width: 300
            height: 84
            secondary: true
            icon: "info"
            textKey: "HOME_CarDetails"
        }
    }
    Item {
        id: tooltips
        anchors.fill: parent

        // It points at Race and lets the tap through, which is also what puts it away for good.
        Tooltip {
            id: homeTip
            tooltipId: "ToolTip_HomeScreen_City"
            more: ({
                    "_overrideMarkAsSeen": digitalPlay
                })
            TooltipStep {
                target: digitalPlay
                side: "left"
                holds: true
                bubbleWidth: screen.raceTipWidth
                textKey: "TOOLTIP_Home_DigitalPlay"
            }
        }
        Tooltip {
            id: cityTip
            tooltipId: "ToolTip_HomeScreen_CityTrack"
            TooltipStep {
                id: cityTipStep
                target: digitalPlay
                side: "left"
                holds: true
                bubbleWidth: screen.raceTipWidth
                textKey: "TOOLTIP_Home_CityPath"
            }
        }
        // It points at the bar's Shop, whose press moves it on.
        Tooltip {
            id: storeTip
            tooltipId: "ToolTip_HomeScreenTopBar_Store"
            topBarButton: "Shop"
            TooltipStep {
                side: "below"
                // Only the Shop moves it on.
                hintsAtTap: false
                textKey: "TOOLTIP_Home_Store"
            }
        }
        // It points at the bar's Scan once the player has found their way around home, on a phone that can scan.
        // A tap anywhere puts it away and is taken by what lies under it.
        Tooltip {
            id: nfcTip
            Scene.active: false
            tooltipId: "ToolTip_HomeScreen_NFCScan"
            showsAtOnce: true
            passesPresses: true
            topBarButton: "Scan"
            TooltipStep {
                side: "below"
                textKey: "TOOLTIP_Home_NFCScan"
            }
        }
        Behaviour {
            type: "tooltipsActive"
        }
    }
    Behaviour {
        type: "Tooltip_ShowNFC"
        fields: ({
                "_buttonCount": 3,
                "_nfcScanTooltip": nfcTip,
                "_countingButtons": [digitalPlay, physicalPlay, garage, details]
            })
    }
    Behaviour {
        type: "HomeScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_carRepresentation": showroomCard,
                "MetaDataButton": details,
                "_garageButton": garage,
                "DigitalPlayButton": digitalPlay,
                "PhysicalPlayButton": physicalPlay,
                "ShowdownRepresentation": showdownCard,
                "NewMixImage": newMix,
                "HomeScreenToolTip": homeTip,
                "CityButtonToolTip": cityTip,
                "ToStoreToolTip": storeTip,
                "_tooltipsActive": tooltips
            })
    }
}
