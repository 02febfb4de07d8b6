import QtQuick
import Engine
import Kit

// A car's progress level on the badge of its tier: steel, bronze, silver, gold or platinum.
Item {
    id: badge
    property bool hideWhenLevelZero: true
    readonly property var metals: [Theme.blue, Theme.orange, Theme.textSoft, Theme.gold, Theme.teal]
    readonly property real burst: animator.state === "Idle" ? 0 : Math.sin(Math.PI * animator.progress)

    implicitWidth: 80
    implicitHeight: width * 1.1

    Glow {
        id: electricity
        anchors.fill: parent
        anchors.margins: -badge.width * (animator.state === "Animate" ? 0.7 : 1.4)
        opacity: badge.burst
    }
    // Declared rather than repeated, so that a card is built in one pass. A tier is its level alone: one picture,
    // in the metal of the tier shown, stands under all of them.
    component Tier: Item {
        Scene.active: false
        width: badge.width
        height: badge.height

        Heading {
            objectName: "level"
            anchors.centerIn: parent
            size: badge.width * 0.44
            text: "0"
        }
    }

    Item {
        id: tiers
        anchors.fill: parent
        scale: 1 + 0.35 * badge.burst

        Picture {
            readonly property int shown: [tier0, tier1, tier2, tier3, tier4].findIndex(tier => tier.visible)

            width: badge.width
            height: badge.height
            visible: shown >= 0
            sprite: "ui/art/cards/level_badge"
            color: badge.metals[Math.max(shown, 0)]
        }
        Tier {
            id: tier0
            objectName: "tier0"
        }
        Tier {
            id: tier1
            objectName: "tier1"
        }
        Tier {
            id: tier2
            objectName: "tier2"
        }
        Tier {
            id: tier3
            objectName: "tier3"
        }
        Tier {
            id: tier4
            objectName: "tier4"
        }
    }
    // A level-up within a tier, and the four that reach a new tier. At the height of each burst, the new level (and
    // its tier's badge) takes the place of the old.
    Animator {
        id: animator
        states: [["Idle", 0], ["Animate", 0.5], ["Bronze", 1.1], ["Silver", 1.1], ["Gold", 1.1], ["Platinum", 1.1]].map(state => ({
                        "name": state[0],
                        "length": state[1],
                        "events": state[1] > 0 ? [{
                                "time": state[1] / 2,
                                "method": "ChangeLevelNumberEvent"
                            }] : []
                    }))
        transitions: states.slice(1).map(state => ({
                        "from": state.name,
                        "to": "Idle"
                    }))
    }
    Behaviour {
        type: "CarLevelUpAnimationBehaviour"
        fields: ({
                "CarLevelUpAnimator": animator
            })
    }
    Behaviour {
        type: "CarLevelBadgeSetter"
        fields: ({
                "_hideWhenLevelZero": badge.hideWhenLevelZero,
                "_badges": [tier0, tier1, tier2, tier3, tier4],
                "_electricity": electricity,
                "badgeEffectColors": badge.metals
            })
    }
}
