import QtQuick
import Engine
import Kit

// The sort drop-down of a car grid, for `CarGridSorter`. Give it, or its parent, a `z` above the grid.
Item {
    id: sorter
    property Item showUnownedToggle: null
    property alias opensUpwards: sortDropdown.opensUpwards

    implicitWidth: 400
    implicitHeight: 80

    Item {
        id: pictures
        Scene.active: false

        Repeater {
            model: ["blueprints", "rarity", "ownership", "rating", "level", "collection", "series", "date"]

            Picture {
                sprite: "ui/art/cards/sort_" + modelData
            }
        }
    }
    Dropdown {
        id: sortDropdown
        anchors.fill: parent
    }
    Behaviour {
        type: "CarGridSorter"
        fields: ({
                "_carSortingDropdown": sortDropdown,
                "_optionSprites": Array.from(pictures.children).filter(child => child.sprite),
                "_toggleShowNonOwned": sorter.showUnownedToggle
            })
    }
}
