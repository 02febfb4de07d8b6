import QtQuick
import Engine
import Kit
import "../physical"

// The four portal games as tiles, each with its picture and the player's best.
Row {
    id: modes
    readonly property var buttons: [hoops, slingshot, reactor, speeder]

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.gap

    component GameTile: PlayTile {
        id: tile
        property string picture
        property string game

        width: 420
        height: 600
        nameWraps: true

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            width: 330
            height: 220
            sprite: tile.picture
            opacity: tile.interactable ? 1 : 0.35
        }
        Label {
            id: best
            objectName: "highScoreText"
            Scene.active: false
            anchors.right: parent.right
            anchors.rightMargin: 48
            y: 62
            size: Theme.sizeSmall
            color: Theme.gold
        }
        Behaviour {
            type: "PortalArcadeGameModeButton"
            fields: ({
                    "_miniGameType": tile.game,
                    "_highScoreRootTransform": best,
                    "_highScoreText": best
                })
        }
    }

    GameTile {
        id: hoops
        objectName: "HoopsButton"
        game: "Hoops"
        textKey: "PortalArcade_Hoops"
        subKey: "PortalArcade_Hoops_Sub"
        icon: "sports_basketball"
        picture: "ui/art/arcade/hoops"
        accent: Theme.magenta
    }
    GameTile {
        id: slingshot
        objectName: "SlingshotButton"
        game: "Slingshot"
        textKey: "PortalArcade_Slingshot"
        subKey: "PortalArcade_Slingshot_Sub"
        icon: "timer"
        picture: "ui/art/arcade/marathon"
        accent: Theme.gold
    }
    GameTile {
        id: reactor
        objectName: "ReactorButton"
        game: "Reactor"
        textKey: "PortalArcade_Reactor"
        subKey: "PortalArcade_Reactor_Sub"
        icon: "bolt"
        picture: "ui/art/arcade/reactor"
        accent: Theme.teal
    }
    GameTile {
        id: speeder
        objectName: "SpeederButton"
        game: "Speeder"
        textKey: "PortalArcade_Speeder"
        subKey: "PortalArcade_Speeder_Sub"
        icon: "speed"
        picture: "ui/art/arcade/speeder"
        accent: Theme.blue
    }
}
