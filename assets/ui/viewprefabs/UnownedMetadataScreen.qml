import QtQuick
import Engine
import Kit
import "../cards"

Screen {
    id: screen

    ScreenTitle {
        textKey: "METADATA_Title"
    }
    CarCard {
        id: feature

        x: Theme.margin - 80 * (1 - screen.shown)
        y: 280
        width: 560
        showsFuel: false

        Chip {
            id: newMix

            Scene.active: false
            x: 20
            y: -24
            textKey: "METADATA_NewMix"
        }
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
    Item {
        id: detailsPanel

        anchors.fill: parent
        z: 10

        Pressable {
            id: closeOverlay

            anchors.fill: parent
            pressedScale: 1
            sound: ""

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }
        }
        Panel {
            anchors.centerIn: parent
            width: 1280
            height: 760
            blocks: true

            CarCard {
                id: detailCard

                x: Theme.gap
                y: Theme.gap
                width: 540
                showsFuel: false
                more: facts.fields
            }
            Heading {
                x: facts.x
                y: Theme.gap
                textKey: "METADATA_Details"
                size: Theme.sizeSubheading
                color: Theme.teal
            }
            CarFacts {
                id: facts

                x: 620
                y: 110
                width: parent.width - x - Theme.gap
            }
            Button {
                id: closeDetails

                x: parent.width - width - Theme.gap
                y: parent.height - height - Theme.gap
                width: 300
                textKey: "FILTER_Close"
            }
        }
    }
    Behaviour {
        type: "MetadataScreenUnownedViewBehaviour"
        fields: ({
                "_backgroundTag": "Garage",
                "featureCard": feature,
                "carDetails": detailCard,
                "_newMixPanel": newMix,
                "_earnBlueprints": earnBlueprints,
                "_blueprintsStore": store,
                "FindToyHereButton": findToy,
                "StoreButton": store,
                "_carDetailsPanel": detailsPanel,
                "_carDetailsButton": details,
                "_carDetailsPanelCloseButton": closeDetails,
                "_carDetailsPanelCloseButtonOverlay": closeOverlay
            })
    }
}
