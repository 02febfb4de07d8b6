import QtQuick
import Engine
import Kit

// One track to build on the choice screen: its picture and its name. Code fills it, or hides it when there are
// fewer tracks than tiles.
Pressable {
    id: tile
    property color accent: Theme.teal

    width: 400
    height: 560

    Slant {
        Scene.sealed: true
        anchors.fill: parent
        lean: 0.06
        color: Theme.alpha(Theme.panel, 0.94)
        borderColor: tile.hovered ? Qt.lighter(tile.accent, 1.2) : tile.accent
        borderWidth: tile.hovered ? 5 : 3
    }
    Rectangle {
        Scene.sealed: true
        x: 52
        y: 40
        width: parent.width - 104
        height: 330
        radius: Theme.radius
        color: Theme.alpha(Theme.well, 0.9)
    }
    Picture {
        id: picture
        x: 68
        y: 56
        width: parent.width - 136
        height: 298
    }
    Heading {
        id: name
        x: 40
        y: 400
        width: parent.width - 80
        height: 120
        localised: true
        size: Theme.sizeSubheading
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Behaviour {
        type: "RaillexBinConfigurationChoiceButton"
        fields: ({
                "Button": tile,
                "LocName": name,
                "Image": picture
            })
    }
}
