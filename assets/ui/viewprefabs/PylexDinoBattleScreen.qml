import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The dino battle's heads-up: the line that asks for a car through the portal, from the start, with under it, from the
// first hit, the bar that empties between hits; and the damage done when the battle ends.
Screen {
    Item {
        objectName: "DriveThroughPrompt"
        // In the middle, or as near it as a desktop panel at either edge leaves room for, and never under the home
        // button at the top left.
        readonly property real leftBound: Game.coverLeft > 0 ? Game.coverLeft + 2 * Theme.gap : 300
        readonly property real rightBound: parent.width - Game.coverRight - 2 * Theme.gap
        x: Math.max(leftBound, Math.min((parent.width - width) / 2, rightBound - width))
        y: 190
        width: Math.max(400, Math.min(1000, rightBound - leftBound))
        // The bar's room opens as the bar comes in.
        height: 56 + 64 * timerBar.animator.shown
        opacity: prompt.shown

        PylexShowHide {
            id: prompt
            follows: true
        }

        Rectangle {
            Scene.sealed: true
            x: -Theme.gap
            y: -Theme.gapSmall
            width: parent.width + 2 * Theme.gap
            height: parent.height + 2 * Theme.gapSmall
            radius: Theme.radius
            color: "#C0091030"
            border.color: Theme.line
            border.width: 2
        }
        PylexText {
            width: parent.width
            height: 56
            centered: true
            font.family: Theme.headingFont
            size: Theme.sizeSubheading
            pylexLocId: "RACE_DRIVE_THROUGH"
        }
        PylexFillBar {
            id: timerBar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: parent.width
            color: Theme.good
            tintBelow: 0.25
            animated: true
        }
    }
    // Over the top of the view, where the bar stood, so that the dinosaur's defeat plays in full view below it.
    Item {
        id: damage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 900
        height: 210
        opacity: damageShowHide.shown
        scale: 0.6 + 0.4 * damageShowHide.shown

        Panel {
            anchors.fill: parent
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap * 2
                PylexText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 340
                    height: 80
                    font.family: Theme.headingFont
                    size: Theme.sizeHeading
                    color: Theme.textSoft
                    horizontalAlignment: Text.AlignRight
                    pylexLocId: "DINO_DAMAGE"
                }
                Heading {
                    id: damageAmount
                    anchors.verticalCenter: parent.verticalCenter
                    width: 380
                    size: Theme.sizeHero
                    color: Theme.gold
                }
            }
        }
        PylexShowHide {
            id: damageShowHide
            showSeconds: 0.4
        }
    }
    Behaviour {
        type: "PylexDinoBattleScreenViewBehaviour"
        fields: ({
                "_timerFillBarBehaviour": timerBar,
                "_promptShowHide": prompt,
                "_damageAnimator": damageShowHide,
                "_damageAmountText": damageAmount
            })
    }
}
