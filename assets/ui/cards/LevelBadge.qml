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
        anchors.margins: -badge.width * (animator.state === "LevelUp" ? 0.7 : 1.4)
        opacity: badge.burst
    }
    Item {
        id: tiers
        anchors.fill: parent
        scale: 1 + 0.35 * badge.burst

        Repeater {
            model: badge.metals

            Picture {
                objectName: "tier" + index
                Scene.active: false
                width: badge.width
                height: badge.height
                sprite: "ui/art/cards/level_badge"
                color: modelData

                Heading {
                    objectName: "level"
                    anchors.centerIn: parent
                    size: badge.width * 0.44
                    text: "0"
                }
            }
        }
    }
    Animator {
        id: animator
        states: [["Idle", 0], ["LevelUp", 0.5], ["Bronze", 1.1], ["Silver", 1.1], ["Gold", 1.1], ["Platinum", 1.1]].map(state => ({
                        "name": state[0],
                        "length": state[1]
                    }))
        transitions: states.slice(1).map(state => ({
                        "from": state.name,
                        "to": "Idle"
                    }))
    }
    Behaviour {
        type: "CarLevelBadgeSetter"
        fields: ({
                "_hideWhenLevelZero": badge.hideWhenLevelZero,
                "_badges": Array.from(tiers.children).filter(child => child.objectName !== ""),
                "_electricity": electricity,
                "badgeEffectColors": badge.metals
            })
    }
}
