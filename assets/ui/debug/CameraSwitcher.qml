import QtQuick
import Kit

PixelOverlay {
    Panel {
        id: box
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 200
        height: 140
        radius: 0

        Label {
            id: camName
            width: 200
            height: 40
            size: Theme.sizeTiny
            centered: true
        }
        CameraButton {
            id: prevCam
            y: 40
        }
        CameraButton {
            id: nextCam
            x: 100
            y: 40
        }
    }
}
