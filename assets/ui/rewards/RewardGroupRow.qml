import QtQuick
import Kit

// A stack of grouped reward cards, such as progressed missions, within the row of rewards. The stacks of a row share
// one top, which puts the tallest in the middle of the row's height; a row tells its tallest by `groupsHeight`.
Column {
    readonly property bool grouped: true

    y: parent && parent.groupsHeight !== undefined ? Math.max(0, (parent.height - parent.groupsHeight) / 2) : 0
    spacing: Theme.gapSmall
}
