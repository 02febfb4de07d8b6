import QtQuick
import Kit

// The right half of an announcement page: its title, its subtitle in the page's accent, and below them what the page
// adds.
Column {
    readonly property alias title: title
    readonly property alias subtitle: subtitle
    property color accent: Theme.teal

    x: parent.width * 0.5 + 20
    y: 130
    width: parent.width * 0.5 - 80
    spacing: Theme.gapSmall

    Heading {
        id: title

        width: parent.width
        size: Theme.sizeTitle
    }
    Heading {
        id: subtitle

        width: parent.width
        size: Theme.sizeSubheading
        color: parent.accent
    }
}
