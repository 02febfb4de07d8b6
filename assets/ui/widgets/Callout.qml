import QtQuick
import Engine
import Kit

// A speech bubble on the `side` ("above", "below", "left", "right") of the item that it points at, or of `tip`.
// It fills its parent, and keeps the bubble inside it.
Item {
    id: callout
    property string textKey
    property Item target: null
    property point tip: Qt.point(width / 2, height / 2)
    property string side: "above"
    property real bubbleWidth: 560
    property bool hintsAtTap: false
    readonly property alias label: label
    readonly property int towardsX: side === "left" ? -1 : side === "right" ? 1 : 0
    readonly property int towardsY: side === "above" ? -1 : side === "below" ? 1 : 0
    readonly property real time: visible ? Game.time : 0
    // Following the clock keeps it on a target that moves.
    readonly property point anchor: target && time >= 0 ? mapFromItem(target, target.width * (1 + towardsX) / 2, target.height * (1 + towardsY) / 2) : tip
    // How far the bubble stands off its target, which it nods towards and away from.
    readonly property real longestReach: 46
    readonly property real reach: longestReach - 6 + 6 * Math.sin(time * 5)

    anchors.fill: parent

    Glow {
        anchors.fill: bubble
        anchors.margins: -130
        color: Theme.alpha(Theme.gold, 0.6)
    }
    Rectangle {
        x: callout.anchor.x + callout.towardsX * callout.reach - width / 2
        y: callout.anchor.y + callout.towardsY * callout.reach - height / 2
        width: 46
        height: 46
        radius: 6
        rotation: 45
        antialiasing: true
        color: Theme.gold
    }
    Rectangle {
        id: bubble
        x: Math.max(Theme.gapSmall, Math.min(callout.width - width - Theme.gapSmall, callout.anchor.x + callout.towardsX * (callout.reach + width / 2) - width / 2))
        y: Math.max(Theme.gapSmall, Math.min(callout.height - height - Theme.gapSmall, callout.anchor.y + callout.towardsY * (callout.reach + height / 2) - height / 2))
        width: callout.bubbleWidth
        height: label.height + 64
        radius: Theme.radius
        color: Theme.text
        border.color: Theme.gold
        border.width: 6

        Label {
            id: label
            x: 36
            y: 32
            width: parent.width - 2 * x
            textKey: callout.textKey
            color: Theme.textOnBright
            font.weight: Font.Bold
            centered: true
        }
        Rectangle {
            x: parent.width - width - 12
            y: parent.height - height / 2 - 3
            width: 56
            height: 56
            radius: 28
            visible: callout.hintsAtTap
            color: Theme.gold

            Icon {
                anchors.centerIn: parent
                name: "touch_app"
                size: 38
                color: Theme.textOnBright
            }
        }
    }
}
