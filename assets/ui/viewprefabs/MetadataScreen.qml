import QtQuick
import Engine
import Kit
import "../cards"
import "../driverlevel"
import "../effects"

Screen {
    id: screen

    ScreenTitle {
        id: title

        textKey: "METADATA_Title"
    }
    DriverLevelBadge {
        id: driverLevel

        x: title.x + title.width + Theme.gap
        anchors.verticalCenter: title.verticalCenter
        width: 96
        height: 106
        showsPip: false
    }
    FeatureCarCard {
        id: feature

        x: Theme.margin - 80 * (1 - screen.shown)
    }
    Panel {
        id: record

        x: 700
        y: 280
        width: parent.width - x - Theme.margin
        height: 560

        Heading {
            x: Theme.gap
            y: Theme.gap
            textKey: "METADATA_Record"
            size: Theme.sizeSubheading
            color: Theme.teal
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            spacing: 90

            StatDial {
                id: races

                titleKey: "GENUI_Metadata_TotalRaces"
            }
            StatDial {
                id: wins

                titleKey: "GENUI_Metadata_RacesWon"
            }
            StatDial {
                id: speed

                titleKey: "GENUI_Metadata_TopSpeed"
                showsNext: false
            }
        }
        Row {
            x: parent.width - width - Theme.gap
            y: Theme.gap
            spacing: Theme.gapSmall

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "METADATA_Level"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            LevelBadge {
                id: badge

                width: 64
                hideWhenLevelZero: false
            }
            Heading {
                id: level

                anchors.verticalCenter: parent.verticalCenter
                text: "0 / 40"
                size: Theme.sizeSubheading
            }
        }
    }
    Row {
        x: record.x
        y: record.y + record.height + Theme.gap
        spacing: Theme.gap

        Column {
            spacing: 6

            Label {
                textKey: "GENUI_Metadata_Distance"
                size: Theme.sizeSmall
                color: Theme.textSoft
            }
            Odometer {
                id: miles
            }
        }
    }
    Row {
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: title.verticalCenter
        spacing: Theme.gap

        Button {
            id: details

            width: 300
            secondary: true
            icon: "info"
            textKey: "METADATA_Details"
        }
        Button {
            id: share

            width: 420
            icon: "photo_camera"
            textKey: "METADATA_Share"
        }
    }
    CarDetailsPanel {
        id: detailsPanel

        panelWidth: 1720
        panelHeight: 880
        factsX: 1120

        Heading {
            x: 620
            y: Theme.gap
            textKey: "METADATA_Milestones"
            size: Theme.sizeSubheading
            color: Theme.teal
        }
        ScrollView {
            id: milestoneScroller

            x: 620
            y: 110
            width: 440
            height: parent.height - y - Theme.buttonHeight - 2 * Theme.gap
            horizontal: false

            Column {
                id: milestones

                width: milestoneScroller.width
                spacing: Theme.gapSmall

                Repeater {
                    model: 20

                    Row {
                        MilestoneCard {
                        }
                    }
                }
            }
        }
        Heading {
            x: 1120
            y: 440
            textKey: "METADATA_Progress"
            size: Theme.sizeSubheading
            color: Theme.teal
        }
        MilestoneBars {
            id: milestoneBars

            x: 1120
            y: 504
            width: parent.width - x - Theme.gap
        }
    }
    ScreenFlash {
        id: flash

        z: 20
    }
    Behaviour {
        type: "MetadataScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Garage",
                "featureCard": feature,
                "carDetails": detailsPanel.card,
                "carLevel": level,
                "_carLevelBadge": badge,
                "_newMixPanel": feature.newMix,
                "totalRaces": races.value,
                "racesWon": wins.value,
                "totalRacesNext": races.next,
                "racesWonNext": wins.next,
                "topMph": speed.value,
                "speedSlider": speed.ring,
                "_milometerBehaviour": miles,
                "milestoneGroup": milestones,
                "_milestoneBars": milestoneBars,
                "_carDetailsPanel": detailsPanel,
                "_carDetailsButton": details,
                "_carDetailsPanelCloseButton": detailsPanel.closeButton,
                "_carDetailsPanelCloseButtonOverlay": detailsPanel.closeOverlay,
                "_baseballCardSharebutton": share,
                "_screenFlash": flash,
                "_driverLevel": driverLevel
            })
    }
}
