import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The dino battle's heads-up: the line that asks for a car through the portal, from the start, with under it, from the
// first hit, the bar that empties between hits; and the damage done when the battle ends.
Screen {
    PylexDriveThroughPrompt {
        id: driveThrough
        barColor: Theme.good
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
        Scene.active: false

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
        // A desktop panel over the window steps aside while this shows, for it to be read whole.
        Behaviour {
            type: "PanelsStepAside"
        }
    }
    Behaviour {
        type: "PylexDinoBattleScreenViewBehaviour"
        fields: ({
                "_timerFillBarBehaviour": driveThrough.bar,
                "_promptShowHide": driveThrough.showHide,
                "_damageAnimator": damageShowHide,
                "_damageAmountText": damageAmount
            })
    }
}
