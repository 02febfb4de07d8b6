import QtQuick
import Engine
import Kit
import "../widgets"

// One statistic of a car: its name, its bars for this level and the next, and places for its value and gain.
Item {
    id: row
    property string textKey
    property string icon
    property color color: Theme.teal
    // 0 to 1 while the statistic celebrates an upgrade.
    property real celebration: 0
    readonly property real flash: Math.sin(Math.PI * celebration)
    readonly property alias valueText: value
    readonly property alias gainText: gain
    readonly property var bars: ({
            "_current": current,
            "_next": next
        })

    implicitHeight: 70

    Icon {
        y: 2
        name: row.icon
        size: 34
        color: row.color
    }
    Heading {
        x: 44
        width: row.width - 200
        height: 38
        textKey: row.textKey
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Heading {
        id: value
        x: gain.x - width - (gain.text === "" ? 0 : 8)
        height: 38
        size: Theme.sizeBody + 4
        scale: 1 + 0.5 * row.flash
    }
    Heading {
        id: gain
        x: row.width - width
        height: 38
        size: Theme.sizeSmall
        color: Theme.good
    }
    SlicedProgressBar {
        id: next
        y: 44
        width: row.width
        height: 20
        color: Theme.alpha(Theme.text, 0.75)
    }
    SlicedProgressBar {
        id: current
        anchors.fill: next
        color: Qt.tint(row.color, Theme.alpha(Theme.text, row.flash))
        trackColor: Theme.clear
    }
}
