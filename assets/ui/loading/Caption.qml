import QtQuick
import Kit

// The logo over a headline and a tip, in the top left corner.
Column {
    property alias titleKey: title.textKey
    property alias tipKey: tip.textKey

    x: Theme.margin
    y: 56
    spacing: Theme.gapSmall

    Picture {
        x: -12
        width: 360
        height: 110
        sprite: "ui/art/logo"
    }
    Heading {
        id: title

        width: 900
        size: Theme.sizeTitle
    }
    Label {
        id: tip

        width: 680
        height: 130
        verticalAlignment: Text.AlignTop
        color: Theme.textSoft
    }
}
