import QtQuick
import Kit

Pressable {
    id: button
    width: 100
    height: 100

    Panel {
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radiusSmall
        color: button.hovered ? Theme.line : Theme.panelRaised
    }
    Label {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        size: Theme.sizeTiny
        centered: true
    }
}
