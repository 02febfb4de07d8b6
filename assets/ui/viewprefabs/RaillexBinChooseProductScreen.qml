import QtQuick
import Engine
import Kit
import "../physical"

// Which track the player has: the building set, whose guide follows, or a classic track, which goes straight to
// the raceway.
Screen {
    id: screen
    hideSeconds: 0.3

    ScreenTitle {
        textKey: "RAILLEX_BIN_ProductTitle"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 + 120 * (1 - screen.shown)
        spacing: Theme.gap

        PlayTile {
            id: raillex
            objectName: "RaillexBinButton"
            width: 700
            height: 560
            textKey: "RAILLEX_BIN_ProductBuild"
            subKey: "RAILLEX_BIN_ProductBuild_Sub"
            icon: "construction"
            accent: Theme.gold

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                width: 380
                height: 250
                sprite: "ui/art/raillex/configuration_d"
            }
        }
        PlayTile {
            id: classic
            objectName: "ClassicTrackButton"
            width: 700
            height: 560
            textKey: "RAILLEX_BIN_ProductClassic"
            subKey: "RAILLEX_BIN_ProductClassic_Sub"
            icon: "route"
            accent: Theme.teal

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                width: 380
                height: 250
                sprite: "ui/art/brand/track_loop"
            }
        }
    }
    Button {
        id: skip
        objectName: "SkipButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: 420
        height: Theme.buttonHeight
        secondary: true
        icon: "skip_next"
        textKey: "RAILLEX_BIN_Skip"
    }
    Behaviour {
        type: "RaillexBinChooseProductScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "RaillexBinButton": raillex,
                "ClassicTrackButton": classic,
                "SkipButton": skip,
                "_animator": screen.animator
            })
    }
}
