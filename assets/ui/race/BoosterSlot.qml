import QtQuick
import Engine
import Kit

// One held booster, and the fill that shows it recharging.
Item {
    readonly property alias booster: booster
    readonly property alias recharge: recharge

    width: 100
    height: 100

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.well
        border.color: Theme.line
        border.width: 2
    }
    Picture {
        id: recharge
        anchors.fill: parent
        anchors.margins: 10
        sprite: "ui/art/race/booster"
        fillMethod: "vertical"
        color: Theme.alpha(Theme.magenta, 0.45)
    }
    Picture {
        id: booster
        anchors.fill: parent
        anchors.margins: 10
        sprite: "ui/art/race/booster"
        color: Theme.magenta
    }
}
