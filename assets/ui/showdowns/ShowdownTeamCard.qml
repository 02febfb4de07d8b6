import QtQuick
import Engine
import Kit

// A showdown team as a tall card: its mascot (or its car's blueprint) in front of a sunrise in the team's colours,
// with its name on a plate below. The team's asset tints every part.
Item {
    id: card
    // The click sounds of the button that chooses this team, if any.
    property var selectSound: null
    // The team's own colour, which its join button wears.
    readonly property color teamColor: plate.color

    width: 560
    height: 600

    Rectangle {
        y: 12
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.alpha(Theme.night, 0.6)
    }
    Rectangle {
        id: backer

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.panel
        border.width: 4
        border.color: Theme.line

        Behaviour {
            type: "Image"
        }
    }
    Item {
        id: stage

        anchors.fill: parent
        anchors.margins: 4
        anchors.bottomMargin: 150
        clip: true

        Picture {
            id: sunrise

            anchors.centerIn: parent
            width: parent.width * 1.5
            height: width
            rotation: Game.time * 6
        }
        Picture {
            id: silhouette

            x: parent.width / 2 - width / 2 + 18
            y: 38
            width: 380
            height: 380
            opacity: 0.5
        }
        // Behind a car team's blueprint, where a mascot team has its silhouette.
        Item {
            id: versus

            Scene.active: false
            anchors.fill: parent

            Label {
                anchors.centerIn: parent
                size: 300
                font.family: Theme.headingFont
                font.weight: Font.Black
                font.italic: true
                color: Theme.alpha(Theme.night, 0.35)
                textKey: "SHOWDOWN_VS"
            }
            Behaviour {
                type: "Image"
            }
        }
        Picture {
            id: mascot

            anchors.centerIn: parent
            width: 380
            height: 380
        }
    }
    Rectangle {
        id: plate

        x: 4
        y: parent.height - 150
        width: parent.width - 8
        height: 146
        radius: Theme.radius
        color: Theme.teal

        Behaviour {
            type: "Image"
        }
        Rectangle {
            id: lightEdge

            width: parent.width
            height: 6
            color: Theme.text

            Behaviour {
                type: "Image"
            }
        }
        Heading {
            id: nameShadow

            x: 34
            y: 20
            width: parent.width - 60
            size: Theme.sizeHeading
            color: Theme.alpha(Theme.night, 0.45)
        }
        Heading {
            id: name

            x: 28
            y: 14
            width: parent.width - 60
            size: Theme.sizeHeading
            color: Theme.text
        }
        Row {
            x: 30
            y: 86
            spacing: 10

            Picture {
                id: token

                width: 40
                height: 40
            }
            Label {
                id: points

                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSmall
                color: Theme.text
            }
        }
    }
    Behaviour {
        type: "ShowdownTeamRepresentationViewBehaviour"
        fields: ({
                "_teamText": name,
                "_teamTextShadow": nameShadow,
                "_points": points,
                "_mascotFrontView": mascot,
                "_mascotSilhouetteView": silhouette,
                "_vsSilhouetteView": versus,
                "_teamBackgroundView": sunrise,
                "_currencyIcon": token,
                "_baseColoredAssets": [plate],
                "_lightColoredAssets": [lightEdge],
                "_backerColoredAssets": [backer],
                "_sunriseColouredAssets": [sunrise],
                "_teamSelectAudioBehaviour": card.selectSound
            })
    }
}
