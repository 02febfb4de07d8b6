import QtQuick
import Engine
import Kit

// A play's score counted up against the best before it, then play again or go on.
Screen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.5)
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170 + 80 * (1 - screen.shown)
        width: 1100
        height: 720

        Slant {
            Scene.sealed: true
            anchors.fill: parent
            color: Theme.alpha(Theme.panel, 0.95)
            borderColor: Theme.teal
            borderWidth: 6
        }
        // Within the slanted card's edges at that height, whose middle lies right of the card's middle.
        Heading {
            id: name
            objectName: "gameName"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 50
            width: 820
            centered: true
            y: 50
            size: Theme.sizeTitle
            color: Theme.teal
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            textKey: "PortalArcade_YourScore"
            size: Theme.sizeBody
            color: Theme.textSoft
        }
        Heading {
            id: score
            objectName: "score"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            size: Theme.sizeHero
            color: Theme.gold
            text: "0"
        }
        Heading {
            id: best
            objectName: "highScore"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            size: Theme.sizeSubheading
            color: Theme.text
            visible: !newBest.visible
        }
        Heading {
            id: newBest
            objectName: "newBest"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            visible: outroAnimator.state === "PreviousHighScore"
            size: Theme.sizeSubheading
            color: Theme.magenta
            textKey: "PortalArcade_NewHighScore"
        }
        // What the visit has earned so far, or what it takes to earn anything: a sentence a line, each wrapped into
        // lines of even length, so that no word is left alone on a line of its own.
        Label {
            id: reward
            objectName: "reward"
            readonly property real widest: 780
            anchors.horizontalCenter: parent.horizontalCenter
            y: 445
            width: {
                let width = 0;
                for (const line of text.split("\n")) {
                    const natural = rewardMetrics.advanceWidth(line);
                    width = Math.max(width, natural / Math.ceil(natural / widest));
                }
                return Math.min(widest, Math.ceil(width) + size);
            }
            centered: true
            color: Theme.gold

            FontMetrics {
                id: rewardMetrics
                font: reward.font
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            spacing: Theme.gap

            Button {
                id: again
                objectName: "PlayAgainButton"
                width: 420
                height: Theme.buttonHeight
                secondary: true
                icon: "replay"
                textKey: "PortalArcade_PlayAgain"
            }
            Button {
                id: next
                objectName: "NextButton"
                width: 420
                height: Theme.buttonHeight
                textKey: "PortalArcade_Next"
            }
        }
    }
    Animator {
        id: outroAnimator
        states: [{
                "name": "Idle"
            }, {
                "name": "PreviousHighScore"
            }]
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "PortalArcadeOutroScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_gameModeNameText": name,
                "_highScoreText": best,
                "_scoreText": score,
                "_rewardText": reward,
                "_playAgainButton": again,
                "_nextButton": next,
                "_timeToTickUp": 1.2,
                "_highScoreAnimator": outroAnimator
            })
    }
}
