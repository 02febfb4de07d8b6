import QtQuick
import Engine
import Kit
import "../raillex"

// The first screen of the guided build: the four tracks that the set builds. The tiles drop away as it closes.
Screen {
    id: screen
    hideSeconds: 0.3

    ScreenTitle {
        textKey: "RAILLEX_BIN_ChooseTitle"
    }
    Label {
        x: Theme.margin
        y: Theme.topBarHeight + 110
        width: 1400
        textKey: "RAILLEX_BIN_ChooseHint"
        color: Theme.textSoft
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330 + 120 * (1 - screen.shown)
        spacing: Theme.gap

        ConfigurationTile {
            id: a
            objectName: "ConfigurationA"
            accent: Theme.teal
        }
        ConfigurationTile {
            id: b
            objectName: "ConfigurationB"
            accent: Theme.magenta
        }
        ConfigurationTile {
            id: c
            objectName: "ConfigurationC"
            accent: Theme.gold
        }
        ConfigurationTile {
            id: d
            objectName: "ConfigurationD"
            accent: Theme.violet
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
        type: "RaillexBinConfigurationChoiceScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "ChoiceButtons": [a, b, c, d],
                "SkipButton": skip,
                "_animator": screen.animator
            })
    }
}
