import QtQuick
import Engine
import Kit

// For developers: the portal's raw events as they arrive, each beside a light that turns on with it.
Screen {
    id: screen

    component Lamp: Rectangle {
        width: 56
        height: 56
        radius: 28
        color: "white"
        border.color: Theme.line
        border.width: 3
        Behaviour {
            type: "Image"
        }
    }
    component Status: Item {
        property alias lamp: lampItem
        property alias label: labelItem
        width: 1100
        height: 120
        Lamp {
            id: lampItem
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: labelItem
            x: 96
            width: parent.width - 96
            height: parent.height
            size: Theme.sizeSubheading
            font.family: Theme.headingFont
        }
    }

    Panel {
        Scene.sealed: true
        // Covers the screen below, past the safe area too.
        anchors.fill: parent
        anchors.margins: -400
        color: Theme.night
        blocks: true
    }
    Heading {
        x: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        width: 1400
        text: "Portal events"
    }
    Panel {
        x: Theme.margin
        y: Theme.topBarHeight + 140
        width: 1240
        height: 760
        Column {
            x: Theme.gap * 2
            y: Theme.gap
            spacing: Theme.gapSmall
            Status {
                id: connected
            }
            Status {
                id: mode
            }
            Status {
                id: carOnPortal
                height: 150
            }
            Status {
                id: driveBy
            }
            Row {
                height: 120
                spacing: Theme.gap
                Lamp {
                    id: gateA
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    width: 300
                    height: parent.height
                    size: Theme.sizeSubheading
                    font.family: Theme.headingFont
                    text: "GATE A"
                }
                Lamp {
                    id: gateB
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    width: 300
                    height: parent.height
                    size: Theme.sizeSubheading
                    font.family: Theme.headingFont
                    text: "GATE B"
                }
            }
        }
    }
    Button {
        id: switchModes
        x: 1400
        y: Theme.topBarHeight + 140
        width: 440
        text: "Switch mode"
    }
    Behaviour {
        type: "PylexDebugPortalEventsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_switchModes": switchModes,
                "_connectedText": connected.label,
                "_connectedImage": connected.lamp,
                "_modeText": mode.label,
                "_modeImage": mode.lamp,
                "_carOnPortalText": carOnPortal.label,
                "_carOnPortalImage": carOnPortal.lamp,
                "_carDriveByText": driveBy.label,
                "_carDriveByImage": driveBy.lamp,
                "_infraredGateAImage": gateA,
                "_infraredGateBImage": gateB
            })
    }
}
