import QtQuick
import Engine
import Kit

// Says which page of the phone the player would be on.
Panel {
    objectName: "PhoneNotice"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: Theme.topBarHeight + Theme.gap
    z: 9200
    width: notice.implicitWidth + 200
    height: 104
    radius: height / 2
    color: Theme.night

    Icon {
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        name: "smartphone"
        color: Theme.teal
    }
    Label {
        id: notice
        x: 120
        anchors.verticalCenter: parent.verticalCenter
    }
}
