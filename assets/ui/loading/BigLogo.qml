import QtQuick
import Kit

Picture {
    x: parent.width / 2 - 80
    y: parent.height / 2 - 480
    width: 1000
    height: 306
    sprite: "ui/art/logo"
}
