import QtQuick
import Engine
import Kit

// The city at night, filling the screen.
Picture {
    anchors.fill: parent
    sprite: "ui/art/brand/night_city"
    fillMode: Image.PreserveAspectCrop
}
