import QtQuick
import Engine
import Kit

// The race position, and a line from start to finish on which both cars move.
Item {
    id: line
    readonly property alias place: place
    readonly property alias suffix: suffix
    readonly property alias outOf: outOf
    readonly property alias startEnd: startEnd
    readonly property alias finishEnd: finishEnd
    readonly property alias playerMarker: playerMarker
    readonly property alias opponentMarker: opponentMarker

    width: 760
    height: 190

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Heading {
            id: place
            objectName: "Place"
            height: 120
            size: 112
            // The suffix sits high, under the slant's overhang, so the figure needs no room of its own on the right.
            rightPadding: 0
        }
        Heading {
            id: suffix
            objectName: "PlaceSuffix"
            y: 14
            height: 64
            size: Theme.sizeSubheading
            localised: true
        }
        Label {
            id: outOf
            objectName: "OutOf"
            y: 30
            height: 48
            size: Theme.sizeSmall
            color: Theme.textSoft
        }
    }
    Rectangle {
        y: 150
        width: parent.width
        height: 10
        radius: 5
        color: Theme.alpha(Theme.night, 0.6)
        border.color: Theme.alpha(Theme.text, 0.5)
        border.width: 2
    }
    Item {
        id: startEnd
        y: 155
    }
    Item {
        id: finishEnd
        x: parent.width
        y: 155
    }
    Icon {
        x: parent.width - 8
        y: 124
        name: "sports_score"
        size: 52
    }
    Item {
        id: opponentMarker
        objectName: "OpponentMarker"
        y: 131
        width: 0
        height: 0

        Rectangle {
            x: -18
            width: 36
            height: 36
            radius: 18
            color: Theme.magenta
            border.color: Theme.text
            border.width: 3
        }
    }
    Item {
        id: playerMarker
        objectName: "PlayerMarker"
        y: 131
        width: 0
        height: 0

        Rectangle {
            x: -18
            width: 36
            height: 36
            radius: 18
            color: Theme.teal
            border.color: Theme.text
            border.width: 3
        }
    }
}
