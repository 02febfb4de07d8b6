import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// A car on the driver progress screen: its card, and under it the three milestones of it that matter most, side by
// side on a plate. The plate is one milestone wide until the list fills; its `MilestoneRewardSizeFitter` then widens it,
// and this whole entry with it, by a milestone and the row's spacing for each further one.
Item {
    id: entry
    readonly property real slide: animator.state === "SlideIn" ? Theme.easeOut(animator.progress) : animator.state === "Hidden" ? 0 : 1
    readonly property int milestoneWidth: 400

    width: milestoneWidth + 2 * Theme.gapSmall
    height: car.height + Theme.gapSmall + plate.height
    opacity: slide

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: 160 * (1 - entry.slide)

        CarCard {
            id: car
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            showsFuel: false
        }
        Item {
            id: plate
            y: car.height + Theme.gapSmall
            width: parent.width
            height: 132 + 2 * Theme.gapSmall

            Rectangle {
                id: gradient
                width: entry.milestoneWidth + 2 * Theme.gapSmall
                height: parent.height
                radius: Theme.radius
                border.color: Theme.alpha(Theme.teal, 0.4)
                border.width: 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Theme.alpha(Theme.violet, 0.45)
                    }
                    GradientStop {
                        position: 0.5
                        color: Theme.alpha(Theme.panelRaised, 0.85)
                    }
                    GradientStop {
                        position: 1
                        color: Theme.alpha(Theme.teal, 0.35)
                    }
                }
            }
            Row {
                id: milestones
                x: Theme.gapSmall
                y: Theme.gapSmall
                spacing: Theme.gapSmall
            }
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
    Behaviour {
        type: "MilestoneRewardSizeFitter"
        fields: ({
                "RewardLayout": milestones,
                "GradientObject": gradient,
                "expandValue": entry.milestoneWidth
            })
    }
}
