import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The dino battle's heads-up: the bar that empties between hits, and the damage done when the battle ends.
Screen {
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 1000
        height: 120
        opacity: timerBar.animator.shown

        PylexText {
            width: parent.width
            height: 56
            centered: true
            font.family: Theme.headingFont
            size: Theme.sizeSubheading
            pylexKey: "RACE_DRIVE_THROUGH"
        }
        PylexFillBar {
            id: timerBar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 1000
            color: Theme.good
            tintBelow: 0.25
            animated: true
        }
    }
    Item {
        id: damage
        anchors.centerIn: parent
        width: 900
        height: 420
        opacity: damageShowHide.shown
        scale: 0.6 + 0.4 * damageShowHide.shown

        Panel {
            anchors.fill: parent
            Column {
                anchors.centerIn: parent
                spacing: Theme.gapSmall
                PylexText {
                    width: 800
                    height: 80
                    centered: true
                    font.family: Theme.headingFont
                    size: Theme.sizeHeading
                    color: Theme.textSoft
                    pylexKey: "DINO_DAMAGE"
                }
                Heading {
                    id: damageAmount
                    width: 800
                    centered: true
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
                "_damageAnimator": damageShowHide,
                "_damageAmountText": damageAmount
            })
    }
}
