import QtQuick
import Engine
import Kit
import "../../widgets"

Screen {
    id: box
    // Only the opened box is visible, so its entrance runs on a layer of its own.
    showSeconds: 0
    hideSeconds: 0.12
    moreLayers: [{
            "states": [{
                    "name": "Closed"
                }, {
                    "name": "Opening",
                    "length": 0.25
                }],
            "transitions": [{
                    "from": "Closed",
                    "to": "Opening",
                    "when": {
                        "IsActivated": true
                    }
                }, {
                    "from": "Opening",
                    "to": "Closed",
                    "when": {
                        "IsActivated": false
                    }
                }]
        }]

    component Answer: Button {
        id: button
        property string answer

        objectName: answer
        textKey: "MessageBox_" + answer
        secondary: answer === "Cancel" || answer === "No"

        Behaviour {
            type: "MessageBoxButtonBehaviour"
            fields: ({
                    "_buttonType": button.answer
                })
        }
    }
    component Answers: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.gapSmall
    }

    Dialog {
        id: dialog
        // A box without a title or without a message closes up the room that it would take.
        readonly property bool titled: title.text !== ""
        readonly property real textHeight: !withImage.visible && message.text === "" ? 0 : Math.max(withImage.visible ? 300 : 110, Math.min(440, measure.implicitHeight))

        panelWidth: groupLogoutDeleteAccountCancel.visible ? 1400 : 1240
        panelHeight: textHeight + (titled ? 400 : 280)
        accent: badge.color
        shown: Theme.pop(box.animator.phase("Opening", 1))

        Glow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -dialog.padding
            width: 1100
            height: 230
            color: Theme.alpha(dialog.accent, 0.4)
        }
        Heading {
            id: title
            visible: dialog.titled
            width: parent.width
            height: 84
            size: Theme.sizeHeading * 1.2
            centered: true
        }
        Slant {
            id: badge
            visible: dialog.titled
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98
            width: 150
            height: 6
            lean: 1
            radius: 0
            color: Theme.teal
        }
        Label {
            id: measure
            visible: false
            width: withImage.visible ? imageMessage.width : message.width
            text: message.text
            styled: message.styled
            size: message.size
        }
        Label {
            id: message
            x: Theme.gap
            y: dialog.titled ? 140 : 20
            width: parent.width - 2 * x
            height: dialog.textHeight
            size: Theme.sizeBody * 1.12
            color: Theme.textSoft
            centered: true
        }
        Item {
            id: withImage
            y: message.y
            width: parent.width
            height: message.height

            Glow {
                anchors.centerIn: image
                width: 520
                height: 400
                color: Theme.alpha(dialog.accent, 0.45)
            }
            Picture {
                id: image
                anchors.verticalCenter: parent.verticalCenter
                width: 420
                height: 280
            }
            Label {
                id: imageMessage
                x: image.width + 48
                width: parent.width - x
                height: parent.height
                size: message.size
                color: message.color
            }
        }
        RestrictionIcons {
            id: restrictions
            x: withImage.visible ? 0 : -Theme.gap
            y: withImage.visible ? message.y : -Theme.gap
        }

        Answers {
            id: groupOk
            Answer {
                answer: "Ok"
            }
        }
        Answers {
            id: groupOkCancel
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "Ok"
            }
        }
        Answers {
            id: groupYesNo
            Answer {
                answer: "No"
            }
            Answer {
                answer: "Yes"
            }
        }
        Answers {
            id: groupYesNoCancel
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "No"
            }
            Answer {
                answer: "Yes"
            }
        }
        Answers {
            id: groupCancelPurchase
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "Purchase"
                color: Theme.gold
            }
        }
        Answers {
            id: groupCancelOpenSettings
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "OpenSettings"
            }
        }
        Answers {
            id: groupUpdate
            Answer {
                answer: "Update"
            }
        }
        Answers {
            id: groupCancelRetry
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "Retry"
            }
        }
        Answers {
            id: groupWait
            Answer {
                answer: "Wait"
                icon: "hourglass_empty"
                interactable: false
            }
        }
        Answers {
            id: groupLogoutDeleteAccountCancel
            Answer {
                answer: "Cancel"
            }
            Answer {
                answer: "DeleteAccount"
                color: Theme.bad
            }
            Answer {
                answer: "Logout"
            }
        }
    }
    Behaviour {
        type: "MessageBoxViewBehaviour"
        fields: ({
                "_buttonGroupOk": groupOk,
                "_buttonGroupOkCancel": groupOkCancel,
                "_buttonGroupYesNo": groupYesNo,
                "_buttonGroupYesNoCancel": groupYesNoCancel,
                "_buttonGroupCancelPurchase": groupCancelPurchase,
                "_buttonGroupCancelOpenSettings": groupCancelOpenSettings,
                "_buttonGroupUpdate": groupUpdate,
                "_buttonGroupCancelRetry": groupCancelRetry,
                "_buttonGroupWait": groupWait,
                "_buttonGroupLogoutDeleteAccountCancel": groupLogoutDeleteAccountCancel,
                "_ContentsNoImage": message,
                "_ContentsWithImage": withImage,
                "_titleText": title,
                "_messageText": message,
                "_messageImageText": imageMessage,
                "_messageImage": image,
                "_restrictionIcons": restrictions,
                "_colourChangeGroups": [{
                        "BaseColor": Theme.teal,
                        "AccentColor": Theme.magenta,
                        "ImagesToTint": [badge]
                    }]
            })
    }
}
