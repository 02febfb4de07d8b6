import QtQuick
import Engine
import Kit

// A tier of showdown activities on one line: its name, then its cards sharing the rest of the width. The tier after
// the highest open one offers its unlock for gems; the tiers beyond it say that the one before must open first.
Item {
    id: tier
    property string tierName: "Bronze"
    property color accent: Theme.orange
    readonly property real unlocking: animator.phase("Unlock")
    // The server may send fewer than four activities for a tier; those it sends share the line.
    readonly property int shownCards: {
        let shown = 0;
        for (let i = 0; i < cards.children.length; ++i)
            if (cards.children[i].visible)
                ++shown;
        return Math.max(1, shown);
    }

    width: 1776
    height: 150

    Slant {
        id: header

        Scene.sealed: true
        width: 250
        height: parent.height
        color: Theme.alpha(Theme.panel, 0.9)
        lowerColor: Theme.alpha(Theme.ground, 0.9)
        borderColor: Theme.alpha(tier.accent, 0.8)
        borderWidth: 3
    }
    Heading {
        x: 44
        anchors.verticalCenter: header.verticalCenter
        width: header.width - 60
        size: Theme.sizeSubheading
        color: tier.accent
        textKey: "SHOWDOWN_TIER_" + tier.tierName
    }
    Row {
        id: cards

        x: header.width + 16
        width: parent.width - x
        height: parent.height
        spacing: 12
    }
    // What covers the cards of a tier that is not open yet: a lock, why, and what it costs.
    component Cover: Item {
        x: cards.x
        width: cards.width
        height: tier.height

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.night, 0.88)
            border.width: 3
            border.color: Theme.alpha(tier.accent, 0.8)
        }
    }
    Cover {
        id: locked

        Scene.active: false
        opacity: 1 - tier.unlocking

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap
            scale: 1 + 0.2 * tier.unlocking

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: tier.unlocking > 0 ? "lock_open" : "lock"
                size: 84
                color: tier.accent
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 640)
                height: 80
                size: Theme.sizeSmall
                textKey: "SHOWDOWN_TierLocked"
            }
            Button {
                id: buy

                anchors.verticalCenter: parent.verticalCenter
                width: 260
                height: 92
                color: Theme.gold

                Row {
                    anchors.centerIn: parent
                    spacing: 10

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        height: 48
                        sprite: "ui/art/icons/gem"
                    }
                    Heading {
                        id: price

                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.sizeSubheading
                        color: Theme.textOnBright
                    }
                }
            }
        }
    }
    Cover {
        id: lockedBehind

        Scene.active: false

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "lock"
                size: 84
                color: Theme.textFaint
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 640)
                height: 80
                size: Theme.sizeSmall
                color: Theme.textSoft
                textKey: "SHOWDOWN_TierLockedBehind"
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    sprite: "ui/art/icons/gem"
                }
                Heading {
                    id: priceBehind

                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.sizeSubheading
                    color: Theme.textSoft
                }
            }
        }
    }
    Animator {
        id: animator

        states: [{
                "name": "Idle"
            }, {
                "name": "Unlock",
                "length": 1.2
            }]
        transitions: [{
                "trigger": "Trigger",
                "to": "Unlock"
            }, {
                "from": "Unlock",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "ShowdownActivityTierViewBehaviour"
        fields: ({
                "_activitySlot": slot,
                "_activitySlotContainer": cards,
                "_activityTier": tier.tierName,
                "_lockedTier": locked,
                "_lockedTierButton": buy,
                "_lockedAmount": price,
                "_lockPreviousTier": lockedBehind,
                "_lockedPrevAmount": priceBehind,
                "_animator": animator
            })
    }
    Component {
        id: slot

        ShowdownActivityCard {
            width: (cards.width - cards.spacing * (tier.shownCards - 1)) / tier.shownCards
            height: cards.height
            accent: tier.accent
        }
    }
}
