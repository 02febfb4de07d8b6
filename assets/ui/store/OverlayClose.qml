import QtQuick
import Kit

// The corner button that closes a store overlay without buying.
IconButton {
    objectName: "close"
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -Theme.gap
    icon: "close"
}
