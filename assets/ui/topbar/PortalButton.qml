import QtQuick
import Engine
import Kit

// The state of the link to the portal and its battery. A press looks for the portal, or shows that it is connected.
BarButton {
    id: button
    // The dialog that shows while the portal is sought.
    property Item connectDialog

    accent: Theme.blue

    Picture {
        id: gate
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -8
        width: 52
        height: 52
        sprite: "ui/art/icons/portal"
        color: disabledOverlay.visible ? Theme.textFaint : Theme.text
    }
    Item {
        id: disabledOverlay
        anchors.fill: parent
    }
    Icon {
        id: noConnection
        x: parent.width - width - 10
        y: 6
        name: "link_off"
        size: 30
        color: Theme.bad
    }
    Row {
        id: batteryContainer
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 4

        Rectangle {
            id: pip0
            objectName: "batteryPip"
            width: 14
            height: 8
            radius: 2
            color: Theme.good
        }
        Rectangle {
            id: pip1
            objectName: "batteryPip"
            width: 14
            height: 8
            radius: 2
            color: Theme.good
        }
        Rectangle {
            id: pip2
            objectName: "batteryPip"
            width: 14
            height: 8
            radius: 2
            color: Theme.good
        }
        Rectangle {
            id: pip3
            objectName: "batteryPip"
            width: 14
            height: 8
            radius: 2
            color: Theme.good
        }
        Rectangle {
            id: emptyBattery
            objectName: "emptyBattery"
            width: 68
            height: 8
            radius: 2
            color: Theme.bad
        }
    }
    Item {
        id: popup
        objectName: "PortalConnectedPopup"
        Scene.active: false
        x: button.width - width
        y: button.height + Theme.gapSmall
        width: 470
        height: 150
        opacity: popupAnimator.state === "Outro" ? 1 - popupAnimator.progress : 1

        Panel {
            anchors.fill: parent
            blocks: true

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "check_circle"
                size: 64
                color: Theme.good
            }
            Label {
                x: 120
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 220
                height: 110
                textKey: "PORTAL_Connected"
            }
            IconButton {
                id: dismiss
                objectName: "DismissPopupButton"
                x: parent.width - width - Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
            }
        }
        Animator {
            id: popupAnimator
            states: [{
                    "name": "Shown"
                }, {
                    "name": "Outro",
                    "length": 0.2
                }]
            transitions: [{
                    "from": "Shown",
                    "to": "Outro",
                    "trigger": "OutroTrigger"
                }]
        }
    }
    Behaviour {
        type: "PortalStatusViewBehaviour"
        fields: Object.assign({
                "NoPortalConnectionIcon": noConnection,
                "ScanButton": button,
                "DismissPopupButton": dismiss,
                "_batteryPips": [pip0, pip1, pip2, pip3],
                "_emptyBattery": emptyBattery,
                "_batteryContainer": batteryContainer,
                "_disabledOverlay": disabledOverlay,
                "_connectedPopup": popup,
                "PopupAnimator": popupAnimator
            }, button.connectDialog ? {
                "PortalConnectPopup": button.connectDialog
            } : {})
    }
}
