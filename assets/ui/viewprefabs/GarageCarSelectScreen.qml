import QtQuick
import Engine
import Kit
import "../cards"
import "../garage"
import "../widgets"

Screen {
    id: screen

    ScreenTitle {
        id: title

        textKey: "Garage_Title"
    }
    Row {
        x: Theme.margin
        y: title.y + title.height
        spacing: Theme.gapSmall

        Chip {
            id: toyCount

            plate: Theme.magenta
        }
        Chip {
            id: digitalCount

            plate: Theme.teal
        }
    }
    Row {
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: title.verticalCenter
        z: 5
        spacing: Theme.gap

        ShowUnownedToggle {
            id: showUnowned
            anchors.verticalCenter: parent.verticalCenter
        }
        Button {
            id: openFilters

            height: 80
            secondary: true
            icon: "filter_list"
            textKey: "FILTER_Title"
        }
        CarSorter {
            id: sorter

            showUnownedToggle: showUnowned
        }
    }
    CardGrid {
        id: grid

        y: 318
        width: parent.width
        height: parent.height - y
        spacing: Theme.gap
        card: CarCard {
            objectName: "carCard"
            width: 286
            selectable: true
        }
    }
    Rectangle {
        anchors.fill: parent
        z: 10
        visible: filters.visible
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }
    Panel {
        id: filters

        Scene.active: false
        anchors.centerIn: parent
        z: 10
        width: 1000
        height: 760
        blocks: true

        Heading {
            x: Theme.gap
            y: Theme.gap
            textKey: "FILTER_Title"
            color: Theme.teal
        }
        Grid {
            x: Theme.gap + 40
            y: 140
            columns: 2
            columnSpacing: 2 * Theme.gap
            rowSpacing: Theme.gap

            FilterChoice {
                id: source

                captionKey: "FILTER_Source"
                kind: "CarFilterButtonSource"
            }
            FilterChoice {
                id: ownership

                captionKey: "FILTER_Ownership"
                kind: "CarFilterButtonOwnership"
            }
            FilterChoice {
                id: series

                captionKey: "FILTER_Series"
                kind: "CarFilterButtonSeries"
            }
            FilterChoice {
                id: archetype

                captionKey: "FILTER_Type"
                kind: "CarFilterButtonArchetype"
            }
            FilterChoice {
                id: rarity

                captionKey: "FILTER_Rarity"
                kind: "CarFilterButtonRarity"
            }
            FilterChoice {
                id: collection

                captionKey: "FILTER_Collection"
                kind: "CarFilterButtonMiniCollection"
            }
        }
        Row {
            x: parent.width - width - Theme.gap
            y: parent.height - height - Theme.gap
            spacing: Theme.gap

            Button {
                id: closeFilters

                width: 300
                secondary: true
                textKey: "FILTER_Close"
            }
            Button {
                id: applyFilters

                width: 300
                textKey: "FILTER_Apply"
            }
        }
    }
    Behaviour {
        type: "GarageCarSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Garage",
                "_carCollectionGridViewBehaviour": grid,
                "_carGridSorter": sorter,
                "_bFilterBySource": source.button,
                "_bFilterByOwned": ownership.button,
                "_bFilterBySeries": series.button,
                "_bFilterByArchetype": archetype.button,
                "_bFilterByRarity": rarity.button,
                "_bFilterByCollection": collection.button,
                "_applyFilterButton": applyFilters,
                "_closeFilterButton": closeFilters,
                "_openFilterButton": openFilters,
                "_filterPanel": filters,
                "_tQelvoCollection": toyCount,
                "_tDigitalCollection": digitalCount
            })
    }
}
