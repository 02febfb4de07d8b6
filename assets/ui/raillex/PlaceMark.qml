import QtQuick
import Engine
import Kit

// The plate behind a row's place: outlined while the car races for it, filled once it has finished there.
Rectangle {
    property bool filled: false

    Scene.active: false
    x: 26
    anchors.verticalCenter: parent.verticalCenter
    width: 112
    height: 72
    radius: 14
    color: filled ? border.color : Theme.alpha(border.color, 0.22)
    border.width: 3
}
