import QtQuick
import Engine

// A screen's heading with its accent marks, in the usual place below the top bar.
Heading {
    id: title
    x: Theme.margin
    y: Theme.topBarHeight + Theme.gapSmall
    size: Theme.sizeTitle
    leftPadding: 66

    Repeater {
        model: [Theme.magenta, Theme.teal]

        Slant {
            Scene.sealed: true
            x: index * 24
            anchors.verticalCenter: title.verticalCenter
            width: 26
            height: title.size * 0.74
            color: modelData
        }
    }
}
