import QtQuick
import Engine
import Kit

// A career in the campaign list: its picture in its colour, its name and, for a seasonal career, the time it has
// left. Greyed out while it cannot be played. `more` holds further fields, such as an onboarding tooltip.
Card {
    id: card
    property var more: ({})
    readonly property bool greyed: view.greyedOut

    width: 460
    height: 620
    color: outline.color
    interactable: !greyed

    Item {
        anchors.fill: parent
        anchors.margins: 14
        clip: true

        Picture {
            id: image
            anchors.fill: parent
            anchors.bottomMargin: 130
            fillMode: Image.PreserveAspectCrop
            material: card.greyed ? "UI/Default_GS" : ""
            color: card.greyed ? Qt.rgba(view.darkScale, view.darkScale, view.darkScale, 1) : "white"
        }
        Rectangle {
            anchors.fill: image
            gradient: Gradient {
                GradientStop {
                    position: 0.55
                    color: Theme.clear
                }
                GradientStop {
                    position: 1
                    color: Theme.alpha(Theme.ground, 0.9)
                }
            }
        }
    }
    // Code sets its `color`; it draws the border in it.
    Item {
        id: outline
        property color color: Theme.teal

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.clear
            border.width: 6
            border.color: card.greyed ? Theme.disabled : outline.color
        }
        Behaviour {
            type: "Image"
        }
    }
    Heading {
        id: name
        x: Theme.gap
        y: parent.height - 120
        width: parent.width - 2 * Theme.gap
        height: 84
        size: Theme.sizeHeading
        color: card.greyed ? Theme.textFaint : Theme.text
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
    }
    Chip {
        id: timer
        Scene.active: false
        x: Theme.gapSmall + 6
        y: Theme.gapSmall + 6
        plate: card.greyed ? Theme.disabled : Theme.magenta

        Behaviour {
            type: "CareerTimerViewBehaviour"
            fields: ({
                    "_timer": timer
                })
        }
    }
    Icon {
        id: lock
        anchors.centerIn: image.parent
        anchors.verticalCenterOffset: -60
        visible: card.greyed
        name: "lock"
        size: 120
        color: Theme.textSoft
    }
    // Why the career cannot be played yet.
    Label {
        objectName: "lockedReason"
        visible: card.greyed && text !== ""
        x: Theme.gap
        y: lock.y + lock.height + Theme.gapSmall
        width: parent.width - 2 * Theme.gap
        centered: true
        text: view.lockedReason
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.night
    }
    Behaviour {
        id: view
        property bool greyedOut: false
        property real darkScale: 0.7
        property string lockedReason

        type: "CareerRepresentationViewBehaviour"
        fields: Object.assign({
                "_selectable": card,
                "_nameText": name,
                "_Image": image,
                "_PanelOutline": outline,
                "_timer": timer
            }, card.more)
    }
}
