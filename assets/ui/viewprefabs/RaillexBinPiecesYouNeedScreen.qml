import QtQuick
import Engine
import Kit
import "../raillex"

// The pieces that the chosen track takes, with how many of each.
Screen {
    id: screen
    hideSeconds: 0.3

    ScreenTitle {
        id: title
        objectName: "PiecesTitle"
        localised: true
    }
    Label {
        x: Theme.margin
        y: Theme.topBarHeight + 110
        width: 1400
        textKey: "RAILLEX_BIN_PiecesHint"
        color: Theme.textSoft
    }
    Grid {
        id: pieces
        objectName: "PiecesList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340 + 80 * (1 - screen.shown)
        columns: 4
        spacing: Theme.gap
    }
    Button {
        id: next
        objectName: "ContinueButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: 460
        height: Theme.buttonHeight
        icon: "construction"
        textKey: "RAILLEX_BIN_StartBuild"
        sound: "event:/UI/UI_Next_Button"
    }
    Component {
        id: row

        PieceRow {
        }
    }
    Behaviour {
        type: "RaillexBinPiecesYouNeedScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_itemTemplate": row,
                "_itemContainer": pieces,
                "_title": title,
                "_continueButton": next,
                "_animator": screen.animator
            })
    }
}
