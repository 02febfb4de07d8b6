import QtQuick
import Engine
import Kit
import "../loading"

Screen {
    id: screen

    MixBackdrop {
        id: backdrop
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.55)
    }
    Panel {
        id: panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60 * (1 - screen.shown)
        width: 1000
        height: 700
        blocks: true

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -150
            width: 620
            height: 190
            sprite: "ui/art/logo"
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86
            width: parent.width - 2 * Theme.margin
            centered: true
            textKey: "AGEGATE_Title"
            size: Theme.sizeHeading
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            width: parent.width - 2 * Theme.margin
            centered: true
            textKey: "AGEGATE_Question"
            color: Theme.textSoft
        }
        Dropdown {
            id: ages

            anchors.horizontalCenter: parent.horizontalCenter
            y: 270
            width: 360
            maxRows: 6
        }
        Button {
            id: accept

            anchors.horizontalCenter: parent.horizontalCenter
            y: 420
            width: 460
            textKey: "AGEGATE_Accept"
        }
        Button {
            id: locked

            anchors.horizontalCenter: parent.horizontalCenter
            y: 420
            width: 460
            icon: "lock"
            textKey: "AGEGATE_Accept"
            interactable: false
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 120
            spacing: Theme.gapSmall

            Button {
                id: privacy

                height: 80
                secondary: true
                textKey: "GENUI_Privacy"
            }
            Button {
                id: eula

                height: 80
                secondary: true
                textKey: "GENUI_EULA"
            }
            Button {
                id: help

                height: 80
                secondary: true
                textKey: "GENUI_Help"
            }
        }
    }
    Behaviour {
        type: "AgeGateScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "AcceptButton": accept,
                "LockedButton": locked,
                "AgeDropDown": ages,
                "PrivacyButton": privacy,
                "EULAButton": eula,
                "HelpButton": help,
                "UIParts": [backdrop]
            })
    }
}
