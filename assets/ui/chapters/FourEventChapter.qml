import QtQuick
import Engine
import "../cards"

// Four events in two columns of two.
Item {
    id: layout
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
                "_columns": [{
                        "Items": [{
                                "Height": 0.5
                            }, {
                                "Height": 0.5
                            }]
                    }, {
                        "Items": [{
                                "Height": 0.5
                            }, {
                                "Height": 0.5
                            }]
                    }]
            })
    }
    Component {
        id: eventCard
        EventCard {
        }
    }
}
