import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// A car on the driver progress screen: its card, and under it the three milestones of it that matter most.
Item {
    id: entry
    readonly property real slide: animator.state === "SlideIn" ? Theme.easeOut(animator.progress) : animator.state === "Hidden" ? 0 : 1

    width: 400
    height: 790
    opacity: slide

    Item {
        anchors.fill: parent
        anchors.topMargin: 160 * (1 - entry.slide)

        CarCard {
            id: car
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            showsFuel: false
        }
        Column {
            id: milestones
            y: car.height + Theme.gapSmall
            width: parent.width
            spacing: 10
        }
    }
    Tooltip {
        id: claimTip
        tooltipId: "ToolTip_Progressscreen_Milestone"
        anchors.fill: undefined
        width: entry.width
        height: entry.height

        TooltipStep {
            target: milestones
            side: "above"
            bubbleWidth: 380
            holds: true
            textKey: "MILESTONE_ClaimTip"
        }
    }
    Component {
        id: milestoneCard
        MilestoneCard {
        }
    }
    Animator {
        id: animator
        unscaledTime: true
        states: [{
                "name": "Hidden",
                "length": 0
            }, {
                "name": "SlideIn",
                "length": 0.45
            }, {
                "name": "Shown",
                "length": 0
            }, {
                "name": "SlideOut",
                "length": 0.3
            }]
        transitions: [{
                "from": "SlideIn",
                "to": "Shown"
            }]
    }
    Behaviour {
        type: "DriverLevelProgressController"
        fields: ({
                "_milestoneCardTemplate": milestoneCard,
                "_cardParent": milestones,
                "_carRepresentationViewBehaviour": car,
                "_carLevelBadge": car.levelBadge,
                "_animator": animator,
                "_claimTooltip": claimTip
            })
    }
}
