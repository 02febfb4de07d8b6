import QtQuick
import Engine
import Kit
import "../widgets"

// The driver's level inside a badge of its tier. A rise in level pops the number; a rise into a new tier turns the
// badge over, and the number changes halfway. `more` holds further fields, such as the badge titles.
Item {
    id: badge
    property var more: ({})
    property bool showsPip: true
    readonly property var metals: [Theme.disabled, Theme.blue, Theme.orange, Theme.textSoft, Theme.gold, Theme.teal, Theme.magenta, Theme.violet]
    readonly property int baseTier: tierOf(base.state, "Tier ")
    readonly property int upgradeTier: upgrade.time >= 0.55 ? tierOf(upgrade.state, "ToTier") : -1
    readonly property int tier: upgradeTier >= 0 ? upgradeTier : baseTier
    readonly property color metal: metals[Math.max(0, Math.min(metals.length - 1, tier))]
    readonly property real levelPop: Math.sin(Math.PI * base.phase("LevelUp", 0))
    readonly property real turn: upgrade.state.startsWith("ToTier") && upgrade.time < 1 ? upgrade.time : 0

    function tierOf(state, prefix) {
        return state.startsWith(prefix) ? parseInt(state.substring(prefix.length)) : 0;
    }

    function states(prefix, count, length, events) {
        return Array.from({
                "length": count
            }, (_, index) => ({
                        "name": prefix + index,
                        "length": length,
                        "events": events
                    }));
    }

    width: 180
    height: 200

    Glow {
        anchors.centerIn: shield
        width: shield.width * 2.2
        height: width
        color: badge.metal
        opacity: 0.35 + 0.6 * Math.sin(Math.PI * badge.turn) + 0.4 * badge.levelPop
    }
    Item {
        id: shield
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height / 1.1)
        height: width * 1.1
        scale: 1 + 0.12 * badge.levelPop

        transform: Rotation {
            origin.x: shield.width / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
            angle: 360 * Theme.easeOut(badge.turn)
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.74
            height: width
            rotation: 45
            radius: width * 0.16
            color: Qt.darker(badge.metal, 1.8)
            border.color: badge.metal
            border.width: parent.width * 0.05
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.56
            height: width
            rotation: 45
            radius: width * 0.14
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.lighter(badge.metal, 1.35)
                }
                GradientStop {
                    position: 1
                    color: Qt.darker(badge.metal, 1.25)
                }
            }
        }
        Heading {
            id: level
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.03
            width: parent.width * 0.6
            height: parent.height * 0.34
            size: parent.width * 0.3
            centered: true
            color: Theme.textOn(badge.metal)
        }
    }
    Label {
        id: maxText
        Scene.active: false
        text: "999+"
    }
    NotificationPip {
        id: pip
        Scene.active: false
        visible: badge.showsPip
        x: shield.x + shield.width * 0.78
        y: shield.y + shield.height * 0.02
    }
    Animator {
        id: base
        unscaledTime: true
        states: badge.states("Tier ", badge.metals.length, 0, [])
        transitions: []
        moreLayers: [{
                "states": [{
                        "name": "Idle",
                        "length": 0
                    }, {
                        "name": "LevelUp",
                        "length": 0.6
                    }],
                "transitions": [{
                        "from": "LevelUp",
                        "to": "Idle"
                    }]
            }, {
                "states": [{
                        "name": "Idle",
                        "length": 0
                    }, {
                        "name": "TierUpgrade",
                        "length": 1.6
                    }],
                "transitions": [{
                        "from": "TierUpgrade",
                        "to": "Idle"
                    }]
            }]
    }
    // Each "ToTier" state holds its tier at its end, until the next upgrade.
    Animator {
        id: upgrade
        unscaledTime: true
        states: [{
                "name": "Idle",
                "length": 0
            }].concat(badge.states("ToTier", badge.metals.length, 1.6, [{
                        "time": 0.1,
                        "method": "PlayTierUpgradeAudio"
                    }, {
                        "time": 0.88,
                        "method": "SetLevel"
                    }]))
        transitions: []
    }
    Behaviour {
        type: "DriverLevelViewBehaviour"
        fields: Object.assign({
                "_currentLevel": level,
                "_MaxText": maxText,
                "_baseAnimator": base,
                "_tierUpgradeAnimator": upgrade,
                "_notificationPip": pip,
                "FmodTierEvent": "event:/Celebration/LevelUp",
                "_driverLevelTiersDefinition": "definitions/driverlevel/DriverLevelTiers"
            }, badge.more)
    }
}
