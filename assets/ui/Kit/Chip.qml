import QtQuick
import Engine

// A short caption on a slanted tag: "NEW", a price, a count. Its `color` is the text's; `plate` is the tag's.
Heading {
    id: chip
    property color plate: Theme.magenta

    size: Theme.sizeSmall
    color: Theme.textOn(plate)
    centered: true
    leftPadding: size * 0.8
    rightPadding: size * 0.85
    topPadding: size * 0.44
    bottomPadding: size * 0.26

    Slant {
        Scene.sealed: true
        z: -1
        anchors.fill: parent
        radius: 6
        color: chip.plate
    }
}
