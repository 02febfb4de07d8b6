import QtQuick
import Engine
import Kit

// One lamp of the countdown, grey, red or green.
Item {
    readonly property alias gray: gray
    readonly property alias red: red
    readonly property alias green: green

    width: 110
    height: 110

    Rectangle {
        id: gray
        anchors.fill: parent
        radius: width / 2
        color: Theme.disabled
    }
    Rectangle {
        id: red
        anchors.fill: parent
        radius: width / 2
        color: Theme.bad
        Scene.active: false
    }
    Rectangle {
        id: green
        anchors.fill: parent
        radius: width / 2
        color: Theme.good
        Scene.active: false
    }
}
