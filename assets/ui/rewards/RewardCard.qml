import QtQuick
import Engine
import Kit
import "../cards"
import "../showdowns"

// One reward: a currency whose picture grows with the amount, a car's blueprints counted up on the car's card
// ("Blueprint"), or showdown currency in the look of the player's team ("ShowdownCurrency"). Its first child is what
// appears when the card is revealed. `more` holds further fields, such as a team view.
Item {
    id: card
    property string kind: "Currency"
    property bool playsSound: true
    property var more: ({})
    readonly property bool blueprint: kind === "Blueprint"
    readonly property color accent: kind === "ShowdownCurrency" ? Theme.violet : blueprint ? Theme.blue : Theme.gold

    function art(name) {
        return "ui/art/rewards/" + name;
    }

    width: 340
    height: 470

    RevealedContent {
        id: content

        Rectangle {
            y: 12
            width: parent.width
            height: parent.height
            radius: Theme.radius
            color: Theme.alpha(Theme.night, 0.6)
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            border.width: 4
            border.color: Qt.tint(Theme.line, Theme.alpha(card.accent, 0.6))

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.tint(Theme.panelRaised, Theme.alpha(card.accent, 0.3))
                }
                GradientStop {
                    position: 0.7
                    color: Theme.panel
                }
                GradientStop {
                    position: 1
                    color: Theme.ground
                }
            }
        }
        Glow {
            anchors.centerIn: picture
            width: picture.width * 1.6
            height: width
            color: card.accent
            opacity: card.blueprint ? 0 : 0.45 + 0.15 * Math.sin(Game.time * 3)
        }
        Picture {
            id: picture
            Scene.active: !card.blueprint
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 270
            height: 270
            sprite: card.kind === "ShowdownCurrency" ? card.art("token") : card.art("coins_1")
        }
        Picture {
            id: teamCircle
            Scene.active: card.kind === "ShowdownCurrency"
            anchors.centerIn: picture
            width: 200
            height: 200
            sprite: card.art("token")
        }
        // A car team's points show its car on the team's disc.
        TeamDisc {
            id: teamCar
            Scene.active: false
            anchors.centerIn: picture
            width: 220
            height: 220

            Behaviour {
                id: teamCarLook
                type: "ShowdownTeamRepresentationViewBehaviour"
                fields: ({
                        "_mascotFrontView": teamCar.mascot,
                        "_baseColoredAssets": [teamCar]
                    })
            }
        }
        CarCard {
            id: car
            Scene.active: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 290
            showsFuel: false
            glints: false
        }
        Item {
            id: counter
            readonly property real beat: 1 - countAnimator.phase("Repeat", 1)

            anchors.horizontalCenter: parent.horizontalCenter
            y: card.blueprint ? 392 : 340
            width: amountRow.width
            height: 64
            scale: 1 + 0.22 * beat

            Row {
                id: amountRow
                spacing: 10

                Picture {
                    id: icon
                    width: 58
                    height: 58
                    sprite: card.blueprint ? "ui/art/cards/blueprint" : "ui/art/icons/coin"
                }
                Heading {
                    id: amount
                    height: 64
                    width: Math.min(implicitWidth, 240)
                    size: Theme.sizeHeading
                    font.capitalization: Font.MixedCase
                    color: Theme.text
                    style: Text.Outline
                    styleColor: Theme.night
                }
            }
            Animator {
                id: countAnimator
                unscaledTime: true
                states: [{
                        "name": "Idle",
                        "length": 0
                    }, {
                        "name": "Repeat",
                        "length": 0.3,
                        "events": [{
                                "time": 0,
                                "method": "PlaySound"
                            }]
                    }]
                transitions: [{
                        "from": "Repeat",
                        "to": "Idle"
                    }]
            }
            Behaviour {
                type: "AudioManagerGenericAudioBehaviour"
                fields: ({
                        "ClipPath": "event:/UI/UI_Count"
                    })
            }
        }
        Icon {
            id: qelvoMark
            Scene.active: false
            x: 22
            y: parent.height - 78
            name: "nfc"
            size: 50
            color: Theme.teal
        }
        Rectangle {
            id: claimed
            Scene.active: false
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.alpha(Theme.night, 0.55)

            Icon {
                anchors.centerIn: parent
                name: "check_circle"
                size: 150
                color: Theme.good
            }
        }
    }
    Pressable {
        id: skip
        Scene.active: false
        anchors.fill: parent
        sound: ""
    }
    Behaviour {
        type: "RewardRepresentationViewBehaviour"
        fields: Object.assign({
                "_rewardRepresentationType": card.kind,
                "_rewardAmountText": amount,
                "_currencyImage": picture,
                "_SCImages": [1, 2, 3, 4, 5, 6].map(n => card.art("coins_" + n)),
                "_SCThresholds": [0, 100, 300, 750, 1500, 5000],
                "_HCImages": [1, 2, 3, 4, 5, 6].map(n => card.art("gems_" + n)),
                "_HCThresholds": [0, 5, 15, 40, 100, 300],
                "_PRplusImage": card.art("prplus"),
                "_PRplusQelvoIcon": qelvoMark,
                "_currencyIcons": ["ui/art/icons/coin", "ui/art/icons/gem", card.art("fuel"), card.art("token"), card.art("trophy"), "ui/art/cards/blueprint", card.art("prplus")],
                "_currencyIcon": icon,
                "_iconImage": teamCircle,
                "_currencySpriteCircle": picture,
                "_currencySpriteCarTeamIcon": teamCar,
                "_teamRepresentation": teamCar,
                "_carRepresentation": card.blueprint ? car : null,
                "_blueprintAnimator": countAnimator,
                "_animatorButton": card.blueprint ? skip : null,
                "_alreadyClaimedIcon": claimed
            }, card.kind === "ShowdownCurrency" ? {} : {
                "_currencySpriteCircle": null,
                "_iconImage": null,
                "_currencySpriteCarTeamIcon": null,
                "_teamRepresentation": null
            }, card.more)
    }
    Behaviour {
        type: "AudioManagerGenericAudioBehaviour"
        when: card.playsSound
        fields: ({
                "ClipPath": "event:/Celebration/Reward"
            })
    }
}
