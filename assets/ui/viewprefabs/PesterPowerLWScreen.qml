import QtQuick
import Engine
import Kit
import "../widgets"

// The track-set modes need the portal: this asks for it and leaves as soon as it is connected.
Screen {
    id: screen

    // Laid over a mode as a modal, it hides the mode behind it.
    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        opacity: screen.shown
    }
    ScreenTitle {
        textKey: "LOOPWAY_ConnectTitle"
    }
    // The portal and what to do with it, in the middle of a wider window.
    Item {
        objectName: "ConnectLayout"
        x: (parent.width - width) / 2
        width: 1920
        height: parent.height

        Item {
            x: Theme.margin + 40
            y: 280
            width: 700
            height: 560
            opacity: screen.shown

            Portal {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -20
                width: 400
                height: 470
            }
        }
        Column {
            x: 900
            y: 320
            width: 880
            spacing: Theme.gap

            Label {
                width: parent.width
                size: Theme.sizeSubheading
                textKey: "LOOPWAY_ConnectBody"
            }
            Label {
                width: parent.width
                color: Theme.textSoft
                textKey: "LOOPWAY_ConnectExtra"
            }
            Button {
                id: connect
                objectName: "ConnectPortalButton"
                width: 520
                icon: "bluetooth_searching"
                textKey: "LOOPWAY_ConnectButton"
            }
            Button {
                id: howToBuy
                objectName: "HowToBuyButton"
                width: 520
                icon: "storefront"
                secondary: true
                textKey: "GENUI_NFCScan_WhereToBuy"
            }
            Button {
                id: back
                objectName: "PesterBackButton"
                width: 520
                icon: "arrow_back"
                secondary: true
                textKey: "LOOPWAY_ConnectBack"
            }
        }
    }
    Behaviour {
        type: "PesterPowerLWScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "ConnectButton": connect,
                "HowToBuyButton": howToBuy,
                "BackButton": back
            })
    }
}
