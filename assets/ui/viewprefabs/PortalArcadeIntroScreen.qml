import QtQuick
import Engine
import Kit

// The game's name and the best score to beat, over the scene while its intro plays.
Screen {
    id: screen

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 - 60 * (1 - screen.shown)
        spacing: Theme.gap

        Heading {
            id: name
            objectName: "gameName"
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.sizeHero
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.night
        }
        Item {
            id: best
            objectName: "highScore"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 720
            height: 110

            Slant {
                Scene.sealed: true
                anchors.fill: parent
                color: Theme.alpha(Theme.panel, 0.92)
                borderColor: Theme.gold
                borderWidth: 4
            }
            Heading {
                id: bestText
                anchors.centerIn: parent
                size: Theme.sizeHeading
                color: Theme.gold
            }
        }
    }
    Behaviour {
        type: "PortalArcadeIntroScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_gameModeNameText": name,
                "_highScoreRootTransform": best,
                "_highScoreText": bestText
            })
    }
}
