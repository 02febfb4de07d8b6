import QtQuick
import Engine
import Kit

// The card of a track-set challenge: its difficulty, the event and up to three goal lines.
Panel {
    id: card
    readonly property bool centred: goalCard.centred
    readonly property int shrink: goalCard.shrink

    width: 1100
    height: 220

    Heading {
        id: difficulty
        x: Theme.gap
        y: 18
        width: 360
        height: 60
        size: Theme.sizeSubheading
        color: Theme.gold
    }
    Label {
        id: eventName
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 22
        width: 600
        height: 50
        horizontalAlignment: Text.AlignRight
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Row {
        id: goals
        // Three long lines are drawn smaller, to stay within the card.
        readonly property real fit: Math.min(1, (card.width - 2 * Theme.gap) / Math.max(1, width))

        x: card.centred ? (parent.width - width * fit) / 2 : Theme.gap
        y: 100
        height: 96
        spacing: Theme.gap
        scale: fit
        transformOrigin: Item.Left

        Row {
            id: line1
            spacing: Theme.gapSmall
            height: parent.height
            Picture {
                id: icon1
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.teal
            }
            Heading {
                id: goal1
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeHeading - card.shrink
            }
        }
        Rectangle {
            id: divider1
            width: 4
            height: parent.height
            color: Theme.line
        }
        Row {
            id: line2
            spacing: Theme.gapSmall
            height: parent.height
            Picture {
                id: icon2
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.teal
            }
            Heading {
                id: goal2
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeHeading - card.shrink
            }
        }
        Rectangle {
            id: divider2
            width: 4
            height: parent.height
            color: Theme.line
        }
        Row {
            id: line3
            spacing: Theme.gapSmall
            height: parent.height
            Picture {
                id: icon3
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.teal
            }
            Heading {
                id: goal3
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeHeading - card.shrink
            }
        }
    }
    Behaviour {
        id: goalCard
        property bool centred: true
        property int shrink: 0
        property bool settled

        type: "ChallengeViewBehaviour"
        fields: ({
                "ChallengeID": difficulty,
                "EventName": eventName,
                "Goal1": goal1,
                "Goal1_Icon": icon1,
                "Goal2": goal2,
                "Goal2_Icon": icon2,
                "Goal3": goal3,
                "Goal3_Icon": icon3,
                "Icon_Car": "ui/art/loopway/goal_car",
                "Icon_Energy": "ui/art/loopway/goal_energy",
                "Icon_Jump": "ui/art/loopway/goal_jump",
                "Icon_Lap": "ui/art/loopway/goal_lap",
                "Icon_Launch": "ui/art/loopway/goal_launch",
                "Icon_Loop": "ui/art/loopway/goal_loop",
                "Icon_Pump": "ui/art/loopway/goal_pump",
                "Icon_Revs": "ui/art/loopway/goal_revs",
                "Icon_Speed": "ui/art/loopway/goal_speed",
                "Icon_Timer": "ui/art/loopway/goal_timer",
                "Divider1": divider1,
                "Divider2": divider2,
                "ChallengeLayout": goals
            })
    }
}
