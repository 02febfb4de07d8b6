import QtQuick
import Engine
import "../cards"

// A chapter's event cards in columns. Each column lists the share of the chapter's height that each of its cards
// takes, from the top.
Item {
    id: layout
    property var columnHeights: []

    anchors.fill: parent

    Item {
        id: columns
        anchors.fill: parent
    }
    Behaviour {
        type: "ChapterLayoutBehaviour"
        fields: ({
                "_eventTemplate": eventCard,
                "_container": columns,
                "_columns": layout.columnHeights.map(heights => ({
                                "Items": heights.map(height => ({
                                                "Height": height
                                            }))
                            }))
            })
    }
    Component {
        id: eventCard
        EventCard {
        }
    }
}
