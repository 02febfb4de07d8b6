import QtQuick
import Engine
import Kit
import "../widgets"
import "../rewards"

// A mission on the missions screen: what to do, how far the player is, its reward, and the claim or redraw button.
// `style` is the look of a targeted-missions event, or "Default". It takes the width and height of its place; a short
// place, as under a banner, gives the description one line and the claim button less height.
Item {
    id: card
    readonly property string style: animator.current.length > 1 ? animator.current[1].state : "Default"
    readonly property bool targeted: style !== "Default"
    readonly property color accent: targeted ? Theme.violet : Theme.teal
    readonly property real attract: animator.phase("Attract")
    readonly property real claiming: animator.phase("Claim")
    readonly property bool compact: height < 200
    readonly property real inset: compact ? 12 : 22

    width: 868
    height: 228
    scale: 1 + 0.03 * Math.sin(Math.PI * attract) - 0.08 * Math.sin(Math.PI * claiming)
    opacity: 1 - 0.6 * claiming

    Rectangle {
        y: 10
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.alpha(Theme.night, 0.6)
    }
    Rectangle {
        id: open

        anchors.fill: parent
        radius: Theme.radius
        border.width: 3
        border.color: Qt.tint(Theme.line, Theme.alpha(card.accent, 0.4))

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.tint(Theme.panelRaised, Theme.alpha(card.accent, 0.25))
            }
            GradientStop {
                position: 0.7
                color: Theme.panel
            }
        }
    }
    Rectangle {
        id: complete

        Scene.active: false
        anchors.fill: parent
        radius: Theme.radius
        border.width: 5
        border.color: Theme.gold

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.tint(Theme.panelRaised, Theme.alpha(Theme.gold, 0.35))
            }
            GradientStop {
                position: 0.8
                color: Theme.panel
            }
        }
    }
    Picture {
        id: styleArt

        Scene.sealed: true
        x: parent.width - 420
        width: 420
        height: parent.height
        opacity: card.targeted ? 0.3 : 0
        fillMode: Image.PreserveAspectCrop
    }
    Slant {
        Scene.sealed: true
        x: 0
        width: 26
        height: parent.height
        color: card.accent
    }
    Column {
        x: 56
        y: card.compact ? 10 : 22
        width: rewardPlace.x - x - 30
        spacing: card.compact ? 0 : 4

        Heading {
            id: name

            width: parent.width
            size: Theme.sizeSubheading
            color: complete.visible ? Theme.gold : Theme.text
        }
        Label {
            id: description

            width: parent.width
            height: card.compact ? 34 : 76
            size: Theme.sizeSmall
            color: Theme.textSoft
        }
    }
    Item {
        id: progressContainer

        x: 56
        y: card.height - height - card.inset
        width: rewardPlace.x - x - 30
        height: 36

        Item {
            id: barHolder

            width: parent.width - 140
            height: parent.height

            SlicedProgressBar {
                id: progressBar

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 22
                color: card.accent
            }
        }
        Heading {
            id: progressText

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 128
            size: Theme.sizeSmall
            horizontalAlignment: Text.AlignRight
        }
    }
    Item {
        id: rewardPlace

        x: refresh.x - width - 30
        y: 10
        width: height * reward.width / reward.height
        height: parent.height - 20

        RewardCard {
            id: reward

            playsSound: false
            transformOrigin: Item.TopLeft
            scale: parent.height / height
        }
    }
    IconButton {
        id: refresh

        x: parent.width - width - 30
        anchors.verticalCenter: parent.verticalCenter
        icon: "autorenew"

        // Takes the press also while no redraw is free, to tell when the next one is.
        Pressable {
            id: refreshPress

            anchors.fill: parent
            sound: ""
        }
    }
    Button {
        id: claim

        Scene.active: false
        x: 50
        y: parent.height - height - card.inset
        width: 260
        // Low enough to leave a gap under a line of description.
        height: card.compact ? 52 : 68
        color: Theme.gold
        textKey: "MISSION_Claim"
    }
    Rectangle {
        id: fade

        Scene.active: false
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.alpha(Theme.night, 0.7)
    }
    Panel {
        id: redrawPopup

        Scene.active: false
        x: parent.width - width - 20
        y: -height + 30
        width: 430
        height: 110
        blocks: true
        border.color: Theme.teal

        Label {
            x: 24
            y: 8
            width: parent.width - 48
            height: 40
            size: Theme.sizeTiny
            color: Theme.textSoft
            textKey: "MISSION_NextRedraw"
        }
        Heading {
            id: redrawTime

            x: 24
            y: 46
            width: 260
            size: Theme.sizeSubheading
            color: Theme.teal
        }
        IconButton {
            id: redrawPopupClose

            x: parent.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            icon: "close"
        }
        Behaviour {
            type: "MissionRedrawTimerViewBehaviour"
            fields: ({
                    "_timer": redrawTime
                })
        }
    }
    Animator {
        id: animator

        states: [{
                "name": "Idle"
            }, {
                "name": "Attract",
                "length": 0.45
            }, {
                "name": "Claim",
                "length": 0.5
            }]
        transitions: [{
                "from": "Attract",
                "to": "Idle"
            }]
        moreLayers: [{
                "states": [{
                        "name": "Default",
                        "loop": true,
                        "length": 1
                    }, {
                        "name": "SkyHigh",
                        "loop": true,
                        "length": 1
                    }],
                "transitions": []
            }]
    }
    Behaviour {
        type: "MissionScreenRepresentationViewBehaviour"
        fields: ({
                "_reward": reward,
                "_name": name,
                "_description": description,
                "_progressString": progressText,
                "_progressBar": progressBar,
                "_background": open,
                "_completeBackground": complete,
                "_bgImages": [styleArt],
                "_fade": fade,
                "_refreshButton": refresh,
                "_refreshPress": refreshPress,
                "_refreshButtonIcon": refresh,
                "_claimButton": claim,
                "_refreshTimerPopup": redrawPopup,
                "_refreshTimerPopupClose": redrawPopupClose,
                "_animator": animator,
                "_progressContainer": progressContainer
            })
    }
}
