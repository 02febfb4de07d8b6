import QtQuick
import Engine
import Kit
import "../cards"

Screen {
    id: screen

    ScreenTitle {
        textKey: "METADATA_Title"
    }
    FeatureCarCard {
        id: feature

        x: Theme.margin - 80 * (1 - screen.shown)
    }
    Column {
        x: 720
        y: 300
        width: 1000
        spacing: Theme.gap

        Label {
            id: earnBlueprints

            width: parent.width
            textKey: "METADATA_EarnBlueprints"
            color: Theme.textSoft
        }
        Button {
            id: store

            width: 560
            icon: "shopping_cart"
            textKey: "METADATA_Store"
        }
        Button {
            id: findToy

            width: 560
            secondary: true
            icon: "storefront"
            textKey: "METADATA_FindToy"
        }
        Button {
            id: details

            width: 560
            secondary: true
            icon: "info"
            textKey: "METADATA_Details"
        }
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
