import QtQuick
import Engine
import Kit

// A round figure of a car's record: a caption, the figure in the ring, and the next mark beneath. The ring is a dial
// only where code fills it.
Item {
    id: dial
    property string titleKey
    property bool showsNext: true
    readonly property alias title: title
    readonly property alias value: value
    readonly property alias next: next
    readonly property alias ring: ring

    width: 300
    height: 380

    Label {
        id: title

        width: dial.width
        centered: true
        textKey: dial.titleKey
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: 250
        height: 250
        sprite: "ui/art/cards/dial_track"
    }
    Picture {
        id: ring

        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: 250
        height: 250
        sprite: "ui/art/cards/dial"
        fillMethod: "radial"
    }
    Heading {
        id: value

        anchors.horizontalCenter: ring.horizontalCenter
        anchors.verticalCenter: ring.verticalCenter
        width: 200
        centered: true
        text: "0"
        size: Theme.sizeHeading + 10
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        visible: dial.showsNext
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "flag"
            size: Theme.sizeSmall
            color: Theme.teal
        }
        Heading {
            id: next

            text: "1"
            size: Theme.sizeSmall
            color: Theme.teal
        }
    }
}
