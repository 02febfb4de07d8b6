import QtQuick
import Engine
import Kit

// The details of a car over its screen: its card and its facts on a panel, which a press beside it or its button
// closes. What a screen adds, such as the car's milestones, goes on the panel.
Item {
    id: details
    default property alias contentData: panel.data
    readonly property alias card: detailCard
    readonly property alias closeOverlay: closeOverlay
    readonly property alias closeButton: closeDetails
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    property alias factsX: facts.x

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
        id: panel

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
