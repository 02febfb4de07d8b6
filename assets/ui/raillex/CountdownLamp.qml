import QtQuick
import Engine
import Kit

// One lamp of the start countdown: off, red or green, one of which the countdown shows.
Item {
    readonly property alias gray: gray
    readonly property alias red: red
    readonly property alias green: green

    width: 170
    height: 170

    Rectangle {
        id: gray
        anchors.fill: parent
        anchors.margins: 14
        radius: width / 2
        color: Theme.disabled
    }
    Rectangle {
        id: red
        Scene.active: false
        anchors.fill: parent
        anchors.margins: 14
        radius: width / 2
        color: Theme.bad
    }
    Rectangle {
        id: green
        Scene.active: false
        anchors.fill: parent
        anchors.margins: 14
        radius: width / 2
        color: Theme.good
    }
}
