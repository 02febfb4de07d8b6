import QtQuick
import Engine
import Kit

// A showdown team's mascot on a disc. The team's behaviour, beside it, colours the disc and picks the mascot.
Rectangle {
    id: disc
    readonly property alias mascot: mascot
    property real mascotSize: width * 0.86
    // Faces the mascot the other way, for the team on the right.
    property bool mirrored: false

    width: 104
    height: 104
    radius: width / 2
    color: Theme.violet
    border.width: 4
    border.color: Theme.text

    Behaviour {
        type: "Image"
    }
    Picture {
        id: mascot

        anchors.centerIn: parent
        width: disc.mascotSize
        height: width
        mirror: disc.mirrored
    }
}
