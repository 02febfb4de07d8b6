import QtQuick
import Engine
import Kit

// For a classic track: how to set it up round the portal, then on to the raceway.
Screen {
    id: screen

    ScreenTitle {
        textKey: "RAILLEX_BIN_ClassicTitle"
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 1300
        height: 560

        Picture {
            x: Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            width: 460
            height: 320
            sprite: "ui/art/brand/track_loop"
        }
        Label {
            x: 580
            y: 70
            width: parent.width - 580 - Theme.gap * 2
            height: 300
            textKey: "RAILLEX_BIN_ClassicBody"
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
        Button {
            id: next
            objectName: "ClassicNextButton"
            x: 580
            y: parent.height - height - 60
            width: 460
            height: Theme.buttonHeight
            icon: "arrow_forward"
            textKey: "RAILLEX_BIN_ClassicNext"
        }
    }
    Behaviour {
        type: "RaillexBinClassicTrackScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_button": next
            })
    }
}
