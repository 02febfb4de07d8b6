import QtQuick
import Engine
import Kit

// A big choice of one way to play: a scene, its hero, a heading and a line on it.
Card {
    id: card
    property string art
    property string hero
    property string titleKey
    property string bodyKey

    width: 760
    height: 720

    Picture {
        x: 12
        y: 12
        width: card.width - 24
        height: 380
        sprite: card.art
        fillMode: Image.PreserveAspectCrop
        clip: true
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 520
        height: 260
        sprite: card.hero
    }
    Heading {
        x: Theme.gap
        y: 430
        width: card.width - 2 * Theme.gap
        textKey: card.titleKey
        color: card.color
    }
    Label {
        x: Theme.gap
        y: 520
        width: card.width - 2 * Theme.gap
        height: card.height - y - Theme.gapSmall
        verticalAlignment: Text.AlignTop
        textKey: card.bodyKey
        color: Theme.textSoft
    }
}
