import QtQuick
import Engine
import Kit
import "../cards"

// Three races climbing from left to right, joined by slanted roads.
Item {
    id: map
    width: 1060
    height: 760

    component Road: Item {
        property real length: 300
        width: length
        height: 26

        Rectangle {
            anchors.fill: parent
            radius: 13
            color: "white"

            Behaviour {
                type: "Image"
            }
        }
    }
    // A race card is centred on its node.
    component Node: Item {
        width: 0
        height: 0
    }

    Item {
        id: roads
        anchors.fill: parent

        Road {
            id: road1
            x: 150
            y: 507
            length: 403
            rotation: -23.4
            transformOrigin: Item.Left
        }
        Road {
            id: road2
            x: 520
            y: 347
            length: 403
            rotation: -23.4
            transformOrigin: Item.Left
        }
    }
    Item {
        id: races
        anchors.fill: parent

        Node {
            id: node1
            x: 150
            y: 520
        }
        Node {
            id: node2
            x: 520
            y: 360
        }
        Node {
            id: node3
            x: 890
            y: 200
        }
    }
    Behaviour {
        type: "RaceMapBehaviour"
        fields: ({
                "_raceCardTemplate": raceCard,
                "_connectionsContainer": roads,
                "_racesContainer": races,
                "_availableConnectionColor": Theme.teal,
                "_unavilableConnectionColor": Theme.line,
                "_selectedScale": 1.2,
                "_raceItems": [{
                        "Locator": node1,
                        "ConnectionToNext": road1
                    }, {
                        "Locator": node2,
                        "ConnectionToNext": road2
                    }, {
                        "Locator": node3
                    }]
            })
    }
    Component {
        id: raceCard
        RaceCard {
        }
    }
}
