import QtQuick
import Engine
import Kit

// The experience's one message box: a picture at the left, the message, and up to two buttons.
Item {
    id: box
    readonly property real shown: animator.state === "Deactivating" ? 1 - animator.progress : animator.phase("Activating")

    anchors.fill: parent
    Scene.active: false

    Dialog {
        panelWidth: 1240
        panelHeight: 560
        shown: box.shown
        opacity: Math.min(1, box.shown * 2)
        accent: Theme.magenta

        Picture {
            id: leftImage
            width: 260
            height: 260
            anchors.verticalCenter: parent.verticalCenter
            Behaviour {
                type: "Image"
            }
        }
        Label {
            id: title
            x: 300
            width: parent.width - 300 - 100
            height: 64
            size: Theme.sizeSubheading
            font.family: Theme.headingFont
            visible: text !== ""
        }
        Label {
            id: message
            x: 300
            y: title.text !== "" ? 80 : 0
            width: parent.width - 300
            height: parent.height - y - Theme.buttonHeight - Theme.gap
        }
        Label {
            id: fullMessage
            x: 300
            width: parent.width - 300
            height: parent.height
            size: Theme.sizeSubheading
        }
        Row {
            x: 300
            y: parent.height - height
            spacing: Theme.gap
            Item {
                id: primaryRoot
                width: primary.width
                height: primary.height
                Button {
                    id: primary
                    sound: ""
                    PylexClickSound {
                    }
                }
            }
            Item {
                id: secondaryRoot
                width: secondary.width
                height: secondary.height
                Button {
                    id: secondary
                    secondary: true
                    sound: ""
                    PylexClickSound {
                    }
                }
            }
        }
    }
    Animator {
        id: animator
        unscaledTime: true
        states: [{
                "name": "Hidden"
            }, {
                "name": "Activating",
                "length": 0.25
            }, {
                "name": "Deactivating",
                "length": 0.2
            }]
    }
    Behaviour {
        type: "PylexMessageBoxBehaviour"
        fields: ({
                "_title": title,
                "_messageText": message,
                "_messageFullBoxText": fullMessage,
                "_leftImage": leftImage,
                "_primaryButtonRoot": primaryRoot,
                "_primaryButton": primary,
                "_primaryButtonText": primary,
                "_secondaryButtonRoot": secondaryRoot,
                "_secondaryButton": secondary,
                "_secondaryButtonText": secondary,
                "_animator": animator
            })
    }
}
