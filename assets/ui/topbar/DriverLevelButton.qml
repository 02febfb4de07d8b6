import QtQuick
import Engine
import Kit
import "../widgets"

// The driver's level; its pip lights while a level's reward waits.
BarButton {
    width: 200
    accent: Theme.violet

    Icon {
        x: 26
        y: 13
        name: "account_circle"
        size: 52
        color: Qt.lighter(Theme.violet, 1.3)
    }
    Heading {
        id: level
        objectName: "driverLevelNumber"
        x: 84
        y: 10
        width: 96
        height: 58
        size: Theme.sizeSubheading
        centered: true
        localised: false
    }
    NotificationPip {
        id: pip
        Scene.active: false
        anchors.right: parent.right
        anchors.rightMargin: -6
        y: -14
    }
    Behaviour {
        type: "DriverLevelViewBehaviour"
        fields: ({
                "_currentLevel": level,
                "_notificationPip": pip,
                "_driverLevelTiersDefinition": "definitions/driverlevel/DriverLevelTiers"
            })
    }
}
