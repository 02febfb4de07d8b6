import QtQuick
import Engine
import Kit
import "../onboarding"
import "../rewards"
import "../showdowns"

// What a showdown is: two teams, points won in races, and a prize for the winning side, with arrows that point on
// until the last page. It goes on to the team choice.
OnboardingScreen {
    id: screen

    titleKey: "FTUE_Showdown_Title"
    viewType: "FTUE_ShowdownEventViewBehaviour"
    hasArrows: true
    moreFields: ({
            "_showdownName": showdownName,
            "_teamCards": [team],
            "_rewardMarkers": [reward]
        })

    OnboardingPage {
        number: 1
        textKey: "FTUE_Showdown_Page1"

        Heading {
            id: showdownName
            objectName: "showdownName"
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            width: 700
            size: Theme.sizeTitle
            color: Theme.gold
            wrapMode: Text.WordWrap
            localised: false
        }
        ShowdownTeamCard {
            id: team
            objectName: "showdownIntroTeam"
            x: 900
            y: 20
            width: 400
            height: 430
        }
    }
    OnboardingPage {
        number: 2
        textKey: "FTUE_Showdown_Page2"

        Picture {
            x: 120
            anchors.verticalCenter: parent.verticalCenter
            width: 620
            height: 310
            sprite: "ui/art/brand/hero_car"
        }
        RewardCard {
            id: reward
            objectName: "showdownIntroReward"
            kind: "ShowdownCurrency"
            x: 880
            y: 50
            scale: 0.8
            transformOrigin: Item.TopLeft
        }
    }
    OnboardingPage {
        number: 3
        textKey: "FTUE_Showdown_Page3"

        Glow {
            anchors.centerIn: parent
            width: 900
            height: 460
            color: Theme.alpha(Theme.gold, 0.4)
        }
        Icon {
            anchors.centerIn: parent
            name: "emoji_events"
            size: 320
            color: Theme.gold
        }
    }
}
