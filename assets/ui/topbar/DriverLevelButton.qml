import QtQuick
import Engine
import Kit

// The driver's level, and the way to the next one.
BarButton {
    width: 220
    accent: Theme.violet

    Icon {
        x: 26
        y: 13
        name: "account_circle"
        size: 52
        color: Qt.lighter(Theme.violet, 1.3)
    }
    Heading {
        id: level
        x: 86
        y: 6
        width: 104
        height: 46
        size: Theme.sizeSubheading
        centered: true
    }
    Bar {
        id: progress
        x: 86
        y: 52
        width: 104
        height: 14
        color: Theme.violet
    }
}
