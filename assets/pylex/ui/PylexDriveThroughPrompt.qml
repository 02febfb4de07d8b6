import QtQuick
import Engine
import Kit

// The line at the top of the garage play-set's race and dino battle that asks for a car through the portal, with
// under it, once the first car or hit has come, the bar that empties until the next.
Item {
    objectName: "DriveThroughPrompt"
    // The bar's colour, and the two parts that the screen's behaviour drives.
    property alias barColor: timerBar.color
    readonly property alias bar: timerBar
    readonly property alias showHide: prompt

    // In the middle, or as near it as a desktop panel at either edge leaves room for, and never under the home
    // button at the top left.
    readonly property real leftBound: Game.coverLeft > 0 ? Game.coverLeft + 2 * Theme.gap : 300
    readonly property real rightBound: parent.width - Game.coverRight - 2 * Theme.gap
    x: Math.max(leftBound, Math.min((parent.width - width) / 2, rightBound - width))
    y: 190
    width: Math.max(400, Math.min(1000, rightBound - leftBound))
    // The bar's room opens as the bar comes in.
    height: 56 + 64 * timerBar.animator.shown
    opacity: prompt.shown

    PylexShowHide {
        id: prompt
        follows: true
    }

    Rectangle {
        Scene.sealed: true
        x: -Theme.gap
        y: -Theme.gapSmall
        width: parent.width + 2 * Theme.gap
        height: parent.height + 2 * Theme.gapSmall
        radius: Theme.radius
        color: "#C0091030"
        border.color: Theme.line
        border.width: 2
    }
    PylexText {
        width: parent.width
        height: 56
        centered: true
        font.family: Theme.headingFont
        size: Theme.sizeSubheading
        pylexLocId: "RACE_DRIVE_THROUGH"
    }
    PylexFillBar {
        id: timerBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: parent.width
        tintBelow: 0.25
        animated: true
    }
}
