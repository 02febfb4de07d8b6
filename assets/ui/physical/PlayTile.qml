import QtQuick
import Engine
import Kit

// One way into play with the toys: a picture, a name and a line, or "Coming soon" while this build lacks it.
Pressable {
    id: tile
    property string textKey
    property string subKey
    property string icon
    property color accent: Theme.teal
    // A tall tile gives a name that is too wide for it a second line, rather than a smaller size than its neighbours'.
    property bool nameWraps: false

    width: 540
    height: 284

    Slant {
        Scene.sealed: true
        anchors.fill: parent
        // The same overhang whatever the height.
        lean: Theme.slant * 284 / tile.height
        color: tile.interactable ? Theme.alpha(Theme.panel, 0.94) : Theme.alpha(Theme.well, 0.88)
        borderColor: tile.interactable ? (tile.hovered ? Qt.lighter(tile.accent, 1.2) : tile.accent) : Theme.line
        borderWidth: tile.hovered ? 5 : 3
    }
    // Sized to the tile so that a name and a two-line line beneath it never reach it.
    Icon {
        x: 48
        y: 26
        name: tile.icon
        size: Math.min(120, tile.height * 0.24)
        color: tile.interactable ? tile.accent : Theme.disabled
    }
    Column {
        x: 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        width: tile.width - 96
        spacing: 4

        Heading {
            objectName: "name"
            width: parent.width
            textKey: tile.textKey
            wrapMode: tile.nameWraps ? Text.WordWrap : Text.NoWrap
            fontSizeMode: tile.nameWraps ? Text.FixedSize : Text.HorizontalFit
            maximumLineCount: tile.nameWraps ? 2 : 1
            size: Theme.sizeHeading
            color: tile.interactable ? Theme.text : Theme.textFaint
        }
        Label {
            visible: tile.interactable
            width: parent.width
            textKey: tile.subKey
            size: Theme.sizeSmall
            color: Theme.textSoft
            elide: Text.ElideRight
        }
        Label {
            visible: !tile.interactable
            width: parent.width
            textKey: "GENUI_ComingSoon"
            size: Theme.sizeSmall
            color: Theme.textFaint
        }
    }
}
