import QtQuick
import Engine
import Kit

// One car's row of the speed board.
Item {
    id: row
    // Laid out for its natural width of 940, and spread over any other.
    readonly property real k: width / 940

    width: 940
    height: 116

    Panel {
        id: background
        x: 0
        y: 6
        width: parent.width
        height: parent.height - 12
        color: Theme.panel
    }
    Panel {
        id: overlay
        anchors.fill: background
        color: Theme.clear
        border.color: Theme.teal
        border.width: 4
    }
    Heading {
        id: position
        x: 20 * row.k
        y: 6
        width: 70 * row.k
        height: parent.height - 12
        text: "1"
        size: Theme.sizeHeading
        color: Theme.text
    }
    Item {
        x: 86 * row.k
        y: 34
        width: 48 * row.k
        height: 48 * row.k

        Icon {
            id: gold
            name: "emoji_events"
            color: Theme.gold
        }
    }
    Item {
        x: 86 * row.k
        y: 34
        width: 48 * row.k
        height: 48 * row.k

        Icon {
            id: silver
            name: "emoji_events"
            color: "#C9D3EE"
        }
    }
    Item {
        x: 86 * row.k
        y: 34
        width: 48 * row.k
        height: 48 * row.k

        Icon {
            id: bronze
            name: "emoji_events"
            color: Theme.orange
        }
    }
    Picture {
        id: thumbnail
        x: 150 * row.k
        y: 14
        width: 160 * row.k
        height: parent.height - 28
    }
    Heading {
        id: speed
        x: 330 * row.k
        y: 6
        width: 250 * row.k
        height: parent.height - 12
        text: "0 mph"
        size: Theme.sizeSubheading
        color: Theme.teal
    }
    Label {
        id: laps
        x: 600 * row.k
        y: 6
        width: 120 * row.k
        height: parent.height - 12
        centered: true
        text: "0"
        size: Theme.sizeBody
    }
    Label {
        id: lapTime
        x: 740 * row.k
        y: 6
        width: 180 * row.k
        height: parent.height - 12
        centered: true
        text: "-"
        size: Theme.sizeBody
        color: Theme.gold
    }
    Behaviour {
        type: "SpeedTrapCarStandingViewBehaviour"
        fields: ({
                "_positionText": position,
                "_lapProgress": laps,
                "_carImage": thumbnail,
                "_carSpeed": speed,
                "_lapTime": lapTime,
                "_background": background,
                "_normalBackgroundColour": Theme.panel,
                "_circuitOverlay": overlay,
                "_gold": gold,
                "_silver": silver,
                "_bronze": bronze,
                "_rescaleValue": Qt.vector3d(1, 1, 1)
            })
    }
}
