import QtQuick
import Engine
import Kit

// A tier of four showdown activities under its name. The tier after the highest open one offers its unlock for
// gems; the tiers beyond it say that the one before must open first.
Item {
    id: tier
    property string tierName: "Bronze"
    property color accent: Theme.orange
    readonly property real unlocking: animator.phase("Unlock")

    width: 430
    height: 658

    Row {
        x: 4
        spacing: 12

        Slant {
            Scene.sealed: true
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 38
            color: tier.accent
        }
        Heading {
            width: 380
            size: Theme.sizeSubheading
            color: tier.accent
            textKey: "SHOWDOWN_TIER_" + tier.tierName
        }
    }
    Column {
        id: cards

        y: 68
        spacing: 10
    }
    Item {
        id: locked

        Scene.active: false
        y: 68
        width: parent.width
        height: parent.height - y
        opacity: 1 - tier.unlocking

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.night, 0.72)
            border.width: 3
            border.color: Theme.alpha(tier.accent, 0.8)
        }
        Column {
            anchors.centerIn: parent
            spacing: 18
            scale: 1 + 0.2 * tier.unlocking

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: tier.unlocking > 0 ? "lock_open" : "lock"
                size: 96
                color: tier.accent
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 80
                centered: true
                size: Theme.sizeSmall
                textKey: "SHOWDOWN_TierLocked"
            }
            Button {
                id: buy

                anchors.horizontalCenter: parent.horizontalCenter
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
    Item {
        id: lockedBehind

        Scene.active: false
        y: 68
        width: parent.width
        height: parent.height - y

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.night, 0.8)
            border.width: 3
            border.color: Theme.alpha(Theme.line, 0.8)
        }
        Column {
            anchors.centerIn: parent
            spacing: 18

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "lock"
                size: 96
                color: Theme.textFaint
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 80
                centered: true
                size: Theme.sizeSmall
                color: Theme.textSoft
                textKey: "SHOWDOWN_TierLockedBehind"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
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
            accent: tier.accent
        }
    }
}
