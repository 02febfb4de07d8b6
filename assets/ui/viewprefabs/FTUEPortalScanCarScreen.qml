import QtQuick
import Engine
import Kit
import "../onboarding"

Screen {
    id: screen

    ScreenTitle {
        textKey: "FTUE_ScanPortal_Title"
    }
    Panel {
        id: stage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 1400
        height: 470
        clip: true
        color: Theme.alpha(Theme.well, 0.85)

        PortalOnTrack {
            Picture {
                x: 240 + 80 * Math.sin(Game.time * 1.5)
                y: 180
                width: 420
                height: 210
                sprite: "ui/art/brand/hero_car"
            }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + Theme.gap
        width: stage.width
        centered: true
        textKey: "FTUE_ScanPortal_Body"
    }
    Row {
        id: loading

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 150
        spacing: Theme.gap

        Spinner {
            width: 64
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            textKey: "FTUE_ScanPortal_Waiting"
            color: Theme.textSoft
        }
    }
    Behaviour {
        type: "FTUE_PortalScanCarViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "Loading": loading
            })
    }
}
