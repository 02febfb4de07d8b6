import QtQuick
import Engine
import Kit

// Asks whether the player would rate the game in the store.
Screen {
    id: screen

    Dialog {
        panelWidth: 1100
        panelHeight: 600
        accent: Theme.gold
        shown: screen.shown

        Row {
            id: stars
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Repeater {
                model: 5

                Icon {
                    name: "star"
                    size: 88
                    color: Theme.gold
                }
            }
        }
        Heading {
            id: title
            anchors.top: stars.bottom
            anchors.topMargin: Theme.gapSmall
            width: parent.width
            centered: true
            styled: true
            size: Theme.sizeHeading
            textKey: "RATEIT_Title"
        }
        Label {
            anchors.top: title.bottom
            anchors.bottom: answers.top
            anchors.margins: Theme.gapSmall
            width: parent.width
            centered: true
            color: Theme.textSoft
            textKey: "RATEIT_Body"
        }
        DialogAnswers {
            id: answers

            Button {
                id: rate
                objectName: "rate"
                width: 380
                textKey: "RATEIT_Rate"
            }
            Button {
                id: later
                objectName: "notNow"
                width: 380
                secondary: true
                textKey: "RATEIT_NotNow"
            }
        }
    }
    Behaviour {
        type: "AppRateItScreenViewBehaviour"
        fields: ({
                "rateButton": rate,
                "backButton": later
            })
    }
}
