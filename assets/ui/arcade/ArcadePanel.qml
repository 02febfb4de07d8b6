import QtQuick
import Engine
import Kit

// A slanted read-out of the in-game screen: a small caption over a big number.
Item {
    id: panel
    property string captionKey
    property alias valueItem: value
    property color accent: Theme.teal

    width: 420
    height: 150

    Slant {
        Scene.sealed: true
        anchors.fill: parent
        color: Theme.alpha(Theme.panel, 0.9)
        borderColor: panel.accent
        borderWidth: 4
    }
    Label {
        x: 44
        y: 16
        textKey: panel.captionKey
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Heading {
        id: value
        x: 44
        y: 52
        width: panel.width - 88
        size: Theme.sizeHeading
        color: panel.accent
        text: "0"
    }
}
