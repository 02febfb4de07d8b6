import QtQuick
import Engine
import Kit

// How much of a currency the player has; pressing it offers more.
Pressable {
    id: balance
    property string sprite
    property color accent
    readonly property alias amount: amount

    width: 272
    height: 84

    Item {
        Scene.sealed: true
        anchors.fill: parent

        Slant {
            x: 30
            y: 8
            width: parent.width - x
            height: 64
            color: Theme.alpha(Theme.night, 0.92)
            lowerColor: Theme.alpha(Theme.panel, 0.92)
            borderColor: balance.hovered ? balance.accent : Qt.tint(Theme.line, Theme.alpha(balance.accent, 0.3))
            borderWidth: 2

            Slant {
                anchors.right: parent.right
                anchors.rightMargin: 7
                y: 7
                width: 54
                height: parent.height - 14
                radius: 7
                color: Qt.lighter(Theme.good, 1.1)
                lowerColor: Qt.darker(Theme.good, 1.3)

                Icon {
                    anchors.centerIn: parent
                    name: "add"
                    size: 38
                    color: Theme.textOnBright
                }
            }
        }
        Glow {
            anchors.centerIn: symbol
            width: 150
            height: 150
            color: Theme.alpha(balance.accent, 0.5)
        }
        Picture {
            id: symbol
            y: 1
            width: 78
            height: 78
            sprite: balance.sprite
        }
    }
    Heading {
        id: amount
        x: 82
        y: 8
        width: parent.width - x - 64
        height: 64
        size: Theme.sizeSubheading * 0.9
        centered: true
    }
    Behaviour {
        type: "CanvasGroup"
    }
}
