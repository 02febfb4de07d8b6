import QtQuick
import Engine
import Kit
import "../widgets"

// One milestone of a car: its tier's colours, its progress towards the next tier and the claim of a tier reached.
// The information side tells what it counts.
Item {
    id: card
    readonly property var tiers: [Theme.panelRaised, Theme.orange, Theme.textSoft, Theme.gold, Theme.teal]
    readonly property real flip: animator.phase("ShowInfo", animator.phase("Info", 0) > 0 ? 1 : 0) - animator.phase("HideInfo", 0)
    readonly property bool informing: animator.current.length > 1 && (animator.current[1].state === "Info" || animator.current[1].state === "ShowInfo")
    readonly property real burst: Math.sin(Math.PI * Math.max(animator.phase("Bronze", 0), animator.phase("Silver", 0), animator.phase("Gold", 0), animator.phase("Platinum", 0), animator.phase("Max", 0)))

    width: 400
    height: 132
    opacity: 1 - animator.phase("Hide", 0)
    scale: 1 + 0.05 * burst

    component Face: Rectangle {
        property int tier

        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.tint(Theme.panel, Theme.alpha(card.tiers[tier], 0.35))
        border.color: card.tiers[tier]
        border.width: 3
    }
    component Dot: Rectangle {
        width: 10
        height: 10
        radius: 5
        color: "white"

        Behaviour {
            type: "Image"
        }
    }

    Face {
        id: genericFace
        tier: 0
    }
    Face {
        id: bronzeFace
        tier: 1
    }
    Face {
        id: silverFace
        tier: 2
    }
    Face {
        id: goldFace
        tier: 3
    }
    Face {
        id: platinumFace
        tier: 4
    }
    Item {
        id: front
        anchors.fill: parent
        visible: !card.informing

        Icon {
            id: icon
            x: 14
            y: 14
            name: "emoji_events"
            size: 56
        }
        Heading {
            id: title
            x: 80
            y: 8
            width: parent.width - x - claim.width - 20
            height: 44
            size: Theme.sizeBody
        }
        Heading {
            id: platinumTitle
            Scene.active: false
            x: 80
            y: 8
            width: parent.width - x - 20
            height: 44
            size: Theme.sizeBody
            color: Theme.teal
        }
        Label {
            id: progress
            x: 80
            y: 52
            width: 200
            height: 32
            size: Theme.sizeTiny
            color: Theme.textSoft
        }
        Label {
            id: platinumProgress
            Scene.active: false
            x: 80
            y: 52
            width: 200
            height: 32
            size: Theme.sizeTiny
            color: Theme.teal
        }
        SlicedProgressBar {
            id: bar
            x: 80
            y: 92
            width: parent.width - x - claim.width - 24
            height: 18
            color: Theme.violet
        }
        SlicedProgressBar {
            id: platinumBar
            Scene.active: false
            x: 80
            y: 92
            width: bar.width
            height: 18
            color: Theme.teal
        }
        Row {
            x: 12
            y: 98
            spacing: 4

            Dot {
                id: dot0
            }
            Dot {
                id: dot1
            }
            Dot {
                id: dot2
            }
            Dot {
                id: dot3
            }
            Dot {
                id: dot4
            }
        }
        Glow {
            id: platinumGlow
            Scene.active: false
            anchors.fill: parent
            anchors.margins: -30
            color: Theme.teal
            opacity: 0.5
        }
        Rectangle {
            id: glimmer
            Scene.active: false
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.clear
            border.color: Theme.gold
            border.width: 4
            opacity: 0.5 + 0.5 * Math.sin(Game.time * 5)
        }
        Button {
            id: claim
            x: parent.width - width - 12
            y: 14
            width: 112
            height: 64
            textKey: "MILESTONE_Claim"
            color: Theme.gold
        }
        IconButton {
            id: info
            x: parent.width - width - 12
            y: parent.height - height - 8
            width: 40
            icon: "info"
        }
    }
    Item {
        id: infoSide
        anchors.fill: parent
        visible: card.informing

        Label {
            id: infoText
            x: 16
            y: 10
            width: parent.width - 80
            height: parent.height - 20
            size: Theme.sizeSmall
        }
        IconButton {
            id: back
            x: parent.width - width - 12
            y: (parent.height - height) / 2
            width: 48
            icon: "close"
        }
    }
    Animator {
        id: animator
        unscaledTime: true
        states: ["Idle", "Bronze", "Silver", "Gold", "Platinum", "Max"].map(name => ({
                        "name": name,
                        "length": name === "Idle" ? 0 : 0.5
                    }))
        transitions: ["Bronze", "Silver", "Gold", "Platinum", "Max"].map(name => ({
                        "from": name,
                        "to": "Idle"
                    }))
        moreLayers: [{
                "states": [{
                        "name": "Front",
                        "length": 0
                    }, {
                        "name": "ShowInfo",
                        "length": 0.25
                    }, {
                        "name": "Info",
                        "length": 0
                    }, {
                        "name": "HideInfo",
                        "length": 0.25
                    }, {
                        "name": "Hide",
                        "length": 0.4
                    }],
                "transitions": [{
                        "from": "ShowInfo",
                        "to": "Info"
                    }, {
                        "from": "HideInfo",
                        "to": "Front"
                    }]
            }]
    }
    Behaviour {
        type: "MetaDataMilestoneCard"
        fields: ({
                "GenericCard": genericFace,
                "BronzeCard": bronzeFace,
                "SilverCard": silverFace,
                "GoldCard": goldFace,
                "PlatinumCard": platinumFace,
                "MilestoneIconColors": card.tiers,
                "Title": title,
                "Progress": progress,
                "PlatinumTitle": platinumTitle,
                "PlatinumProgress": platinumProgress,
                "ClaimButton": claim,
                "InfoButton": info,
                "BackButton": back,
                "InfoText": infoText,
                "ProgressIndicators": [dot0, dot1, dot2, dot3, dot4],
                "ProgressSlider": bar,
                "PlatinumProgressSlider": platinumBar,
                "PlatinumGlow": platinumGlow,
                "IconImage": icon,
                "Glimmer": glimmer,
                "Animator": animator
            })
    }
}
