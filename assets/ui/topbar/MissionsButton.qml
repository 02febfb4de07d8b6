import QtQuick
import Engine
import Kit
import "../widgets"

BarButton {
    icon: "flag"
    textKey: "TopBar_Missions"
    accent: Theme.gold

    NotificationPip {
        id: pip
        Scene.active: false
        anchors.right: parent.right
        anchors.rightMargin: -6
        y: -14
    }
    Behaviour {
        type: "MissionButtonController"
        fields: ({
                "_notificationPip": pip
            })
    }
}
