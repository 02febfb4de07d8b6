import QtQuick
import Kit

// The button at the foot of a store overlay that buys the offer for real money, with the price on it.
Button {
    readonly property alias cost: cost

    objectName: "buy"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: 380

    Heading {
        id: cost
        objectName: "cost"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: Theme.sizeSubheading
        color: Theme.textOnBright
    }
}
