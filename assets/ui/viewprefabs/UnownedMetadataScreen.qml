import QtQuick
import Engine
import Kit
import "../cards"

Screen {
    id: screen

    ScreenTitle {
        id: title

        textKey: "METADATA_Title"
    }
    FeatureCarCard {
        id: feature

        x: Theme.margin - 80 * (1 - screen.shown)
    }
    // Beside the card, as the race record stands beside an owned car's: how to get this one.
    Panel {
        id: howToGet

        x: 700
        anchors.verticalCenter: feature.verticalCenter
        width: parent.width - x - Theme.margin
        height: ways.y + ways.height + Theme.gap * 2

        Heading {
            id: howToGetTitle

            x: Theme.gap
            y: Theme.gap
            textKey: "METADATA_HowToGet"
            size: Theme.sizeSubheading
            color: Theme.teal
        }
        Column {
            id: ways

            x: Theme.gap
            y: howToGetTitle.y + howToGetTitle.height + Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Label {
                id: earnBlueprints

                width: parent.width
                textKey: "METADATA_EarnBlueprints"
                color: Theme.textSoft
            }
            Row {
                spacing: Theme.gap

                Button {
                    id: store

                    width: 520
                    icon: "shopping_cart"
                    textKey: "METADATA_Store"
                }
                Button {
                    id: findToy

                    width: 520
                    secondary: true
                    icon: "storefront"
                    textKey: "METADATA_FindToy"
                }
            }
        }
    }
    Button {
        id: details

        x: parent.width - width - Theme.margin
        anchors.verticalCenter: title.verticalCenter
        width: 300
        secondary: true
        icon: "info"
        textKey: "METADATA_Details"
    }
    CarDetailsPanel {
        id: detailsPanel
    }
    Behaviour {
        type: "MetadataScreenUnownedViewBehaviour"
        fields: ({
                "_backgroundTag": "Garage",
                "featureCard": feature,
                "carDetails": detailsPanel.card,
                "_newMixPanel": feature.newMix,
                "_earnBlueprints": earnBlueprints,
                "_blueprintsStore": store,
                "FindToyHereButton": findToy,
                "StoreButton": store,
                "_carDetailsPanel": detailsPanel,
                "_carDetailsButton": details,
                "_carDetailsPanelCloseButton": detailsPanel.closeButton,
                "_carDetailsPanelCloseButtonOverlay": detailsPanel.closeOverlay
            })
    }
}
