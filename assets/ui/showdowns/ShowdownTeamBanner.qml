import QtQuick
import Engine
import Kit

// A showdown team on one line: its mascot in a disc of its colour, its name and its points. `mirrored` puts the disc
// on the right, for the team on the right of a face-off.
Item {
    id: banner
    property bool mirrored: false

    width: 520
    height: 150

    Rectangle {
        id: backer

        anchors.fill: parent
        anchors.topMargin: 22
        anchors.bottomMargin: 10
        radius: height / 2
        color: Theme.panel
        border.width: 3
        border.color: Theme.alpha(Theme.text, 0.25)

        Behaviour {
            type: "Image"
        }
    }
    TeamDisc {
        id: disc

        x: banner.mirrored ? parent.width - width : 0
        width: parent.height
        height: parent.height
        color: Theme.teal
        border.width: 5
    }
    Column {
        x: banner.mirrored ? 30 : disc.width + 20
        width: parent.width - disc.width - 50
        anchors.verticalCenter: backer.verticalCenter
        spacing: 0

        Heading {
            id: name

            width: parent.width
            size: Theme.sizeSubheading
            horizontalAlignment: banner.mirrored ? Text.AlignRight : Text.AlignLeft
        }
        Row {
            anchors.right: banner.mirrored ? parent.right : undefined
            spacing: 8
            layoutDirection: banner.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            Picture {
                id: token

                width: 34
                height: 34
            }
            Heading {
                id: points

                size: Theme.sizeSmall
                color: Theme.gold
            }
        }
    }
    Behaviour {
        type: "ShowdownTeamRepresentationViewBehaviour"
        fields: ({
                "_name": name,
                "_points": points,
                "_mascotFrontView": disc.mascot,
                "_currencyIcon": token,
                "_baseColoredAssets": [disc],
                "_backerColoredAssets": [backer]
            })
    }
}
