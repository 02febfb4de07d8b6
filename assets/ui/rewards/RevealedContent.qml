import QtQuick
import Engine
import Kit

// What a card of the rewards row shows once it is revealed, as its first child: it pops in whenever it appears.
Item {
    property real shownAt: 0
    readonly property real age: visible ? Game.time - shownAt : 0

    anchors.fill: parent
    scale: 0.6 + 0.4 * Theme.pop(age / 0.35)
    opacity: Math.min(1, age / 0.15)
    onVisibleChanged: {
        if (visible)
            shownAt = Game.time;
    }
}
