import QtQuick
import Kit

// One effect in the developer's post-processing overlay.
Item {
    property int index: 0

    y: index * height
    z: 1000
    width: 960
    height: 80

    Label {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        width: 200
    }
    Slider {
        id: amount
        anchors.verticalCenter: parent.verticalCenter
        x: 200
    }
    Button {
        id: toggle
        x: 700
        width: 260
        height: 72
    }
}
