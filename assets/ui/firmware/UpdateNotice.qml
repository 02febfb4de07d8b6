import QtQuick
import Engine
import Kit

// A centred notice of an update screen: a sign, a heading and a line of explanation.
Item {
    id: notice
    property string icon
    property color iconColor: Theme.teal
    property string titleKey
    property string textKey

    anchors.fill: parent

    Icon {
        id: sign

        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        name: notice.icon
        size: 200
        color: notice.iconColor
    }
    Heading {
        id: heading

        visible: notice.titleKey !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: sign.y + sign.height + Theme.gap
        width: 1400
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeTitle
        textKey: notice.titleKey
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: sign.y + sign.height + (heading.visible ? 150 : Theme.gap)
        width: 1200
        height: 120
        centered: true
        color: Theme.textSoft
        textKey: notice.textKey
    }
}
