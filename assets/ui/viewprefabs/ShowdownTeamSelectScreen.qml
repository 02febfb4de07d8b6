import QtQuick
import Engine
import Kit
import "../showdowns"
import "../rewards"

// The two teams of a showdown side by side, each with the blueprints of the car that its members win, and a button
// to join each.
Screen {
    id: screen

    // What a team's members win, beside its card: the rival's line, the blueprints and the car's name.
    component Prize: Column {
        readonly property alias nemesis: nemesis
        readonly property alias reward: reward
        readonly property alias carNameContainer: carName
        readonly property alias carName: carNameText
        property alias carNameObjectName: carNameText.objectName

        y: 10
        width: 260
        spacing: 10

        Label {
            id: nemesis

            width: parent.width
            height: 40
            centered: true
            size: Theme.sizeSmall
            color: Theme.gold
        }
        Item {
            width: parent.width
            height: 330

            RewardCard {
                id: reward

                anchors.horizontalCenter: parent.horizontalCenter
                kind: "Blueprint"
                playsSound: false
                transformOrigin: Item.Top
                scale: parent.height / height
            }
        }
        Item {
            id: carName

            Scene.active: false
            width: parent.width
            height: 56

            Heading {
                id: carNameText

                width: parent.width
                size: Theme.sizeSubheading
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ScreenTitle {
        textKey: "SHOWDOWN_TeamSelect_Title"
    }
    Label {
        x: Theme.margin
        y: Theme.topBarHeight + 112
        width: parent.width - 2 * Theme.margin
        height: 44
        size: Theme.sizeSmall
        color: Theme.textSoft
        textKey: "SHOWDOWN_TeamSelect_Body"
    }
    Picture {
        id: beamsA

        x: 20
        y: 160
        width: 860
        height: 860
        sprite: "ui/art/showdown/sunrise"
        color: Theme.alpha(Theme.teal, 0.25)
        rotation: -Game.time * 4
    }
    Picture {
        id: beamsB

        x: parent.width - width - 20
        y: 160
        width: 860
        height: 860
        sprite: "ui/art/showdown/sunrise"
        color: Theme.alpha(Theme.magenta, 0.25)
        rotation: Game.time * 4
    }
    Item {
        id: columnA

        x: 110 - 60 * (1 - screen.shown)
        y: 300
        width: 790
        height: 700

        ShowdownTeamCard {
            id: teamOne

            width: 480
            height: 520
            selectSound: team1
        }
        Prize {
            id: prizeA

            x: 520
            carNameObjectName: "prizeCarOne"
        }
        Button {
            id: team1

            y: 560
            width: 480
            height: 104
            color: teamOne.teamColor
            textKey: "SHOWDOWN_Join"
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 470
        size: 120
        color: Theme.gold
        opacity: screen.shown
        textKey: "SHOWDOWN_VS"
    }
    Item {
        id: columnB

        x: parent.width - width - 110 + 60 * (1 - screen.shown)
        y: 300
        width: 790
        height: 700

        ShowdownTeamCard {
            id: teamTwo

            x: parent.width - width
            width: 480
            height: 520
            selectSound: team2
        }
        Prize {
            id: prizeB

            carNameObjectName: "prizeCarTwo"
        }
        Button {
            id: team2

            x: parent.width - width
            y: 560
            width: 480
            height: 104
            color: teamTwo.teamColor
            textKey: "SHOWDOWN_Join"
        }
    }
    Behaviour {
        type: "ShowdownSelectViewBehaviour"
        fields: ({
                "_backgroundTag": "Rewards",
                "_nemesisOne": prizeA.nemesis,
                "_nemesisTwo": prizeB.nemesis,
                "_nemesisOneBlueprintReward": prizeA.carName,
                "_nemesisTwoBlueprintReward": prizeB.carName,
                "_team1Button": team1,
                "_team2Button": team2,
                "_teamOneRepresentationViewBehaviour": teamOne,
                "_teamTwoRepresentationViewBehaviour": teamTwo,
                "_teamOneRewardRepresentationViewBehaviour": prizeA.reward,
                "_teamTwoRewardRepresentationViewBehaviour": prizeB.reward,
                "_sunBeams": [beamsA, beamsB],
                "_teamCarNameContainerA": prizeA.carNameContainer,
                "_teamCarNameContainerB": prizeB.carNameContainer
            })
    }
}
