import QtQuick
import Engine
import Kit

// A red badge with a count.
Rectangle {
    id: pip
    property int maximum: 9

    width: Math.max(height, count.implicitWidth + 18)
    height: 42
    radius: height / 2
    color: Theme.bad
    border.color: Theme.text
    border.width: 3

    Label {
        id: count
        anchors.centerIn: parent
        size: Theme.sizeTiny
        font.weight: Font.Black
    }
    Behaviour {
        type: "NotificationPip"
        fields: ({
                "_pipText": count,
                "_maxDisplayedAmount": pip.maximum
            })
    }
}
