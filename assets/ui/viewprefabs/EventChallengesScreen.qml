import QtQuick
import Engine
import Kit
import "../physical"
import "../widgets"

// The three challenges of the chosen track-set event, and the way onto the track.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "PHYSICAL_Challenges_Title"
    }
    Heading {
        id: raceName
        objectName: "physicalEventName"
        x: Theme.margin
        y: title.y + title.height
        size: Theme.sizeSubheading
        color: Theme.teal
        localised: false
    }
    Row {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330 + 80 * (1 - screen.shown)
        spacing: Theme.gap

        ChallengeCard {
            id: first
            objectName: "challenge1"
            number: 1
            accent: Theme.teal
        }
        ChallengeCard {
            id: second
            objectName: "challenge2"
            number: 2
            accent: Theme.gold
        }
        ChallengeCard {
            id: third
            objectName: "challenge3"
            number: 3
            accent: Theme.magenta
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin - 30
        spacing: Theme.gap

        Label {
            visible: !play.interactable
            anchors.verticalCenter: parent.verticalCenter
            textKey: "GENUI_ComingSoon"
            size: Theme.sizeBody
            color: Theme.textFaint
        }
        Button {
            id: play
            objectName: "challengesPlay"
            width: 480
            height: Theme.buttonHeight
            icon: "sports_score"
            textKey: "GENUI_Play"
        }
    }
    Behaviour {
        type: "EventChallengesScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_playButton": play,
                "_challenge1Reward": first,
                "_challenge2Reward": second,
                "_challenge3Reward": third,
                "_raceNameText": raceName,
                "_layoutsToFix": [cards]
            })
    }
}
