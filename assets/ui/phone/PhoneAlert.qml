import QtQuick
import Engine
import Kit

// The phone's own alert.
Item {
    objectName: "PhoneAlert"
    anchors.fill: parent
    z: 9100

    Dialog {
        panelWidth: 1180
        panelHeight: 600
        accent: alert.warning ? Theme.gold : Theme.blue

        Icon {
            id: sign
            anchors.horizontalCenter: parent.horizontalCenter
            name: alert.warning ? "warning" : "info"
            size: 88
            color: alert.warning ? Theme.gold : Theme.blue
        }
        Heading {
            id: alertTitle
            anchors.top: sign.bottom
            anchors.topMargin: Theme.gapSmall
            width: parent.width
            centered: true
        }
        Label {
            id: alertMessage
            anchors.top: alertTitle.bottom
            anchors.bottom: answers.top
            anchors.margins: Theme.gapSmall
            width: parent.width
            centered: true
            color: Theme.textSoft
        }
        DialogAnswers {
            id: answers

            Button {
                id: alertPrimary
                width: 330
            }
            Button {
                id: alertSecondary
                width: 330
                secondary: true
            }
            Button {
                id: alertTertiary
                width: 330
                secondary: true
            }
        }
    }
    Behaviour {
        id: alert
        property bool warning
        type: "AlertPanel"
        fields: ({
                "title": alertTitle,
                "message": alertMessage,
                "buttons": [alertPrimary, alertSecondary, alertTertiary]
            })
    }
}
