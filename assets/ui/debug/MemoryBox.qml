import QtQuick
import Kit

PixelOverlay {
    Panel {
        id: memoryBox
        anchors.bottom: parent.bottom
        width: 100
        height: 300
        radius: 0
    }
}
