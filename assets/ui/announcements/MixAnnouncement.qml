import QtQuick
import Engine
import Kit

// A new mix in two pages: its key art and texts, then its new cars, whose names light up when a car is pressed.
Item {
    id: page

    anchors.fill: parent

    NewMixPages {
        id: mix

        seasonKey: "ANNOUNCEMENT_NewSeason"

        Label {
            id: body

            width: parent.width
            height: 300
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
    }
    Component {
        id: carTemplate

        NewMixCarCell {
        }
    }
    Component {
        id: nameTemplate

        NewMixCarName {
        }
    }
    Behaviour {
        type: "MixTemplate"
        fields: ({
                "_continue": mix.continueButton,
                "_rightKeyArtImage": mix.art,
                "_title": mix.title,
                "_subTitle": mix.subtitle,
                "_body": body,
                "_baseCarRepresentation": carTemplate,
                "_baseCarNameContainer": nameTemplate,
                "_carListContainer": mix.names,
                "_newMixCarGrid": mix.grid,
                "_pageOneInfo": mix.pageOneInfo,
                "_pageTwoInfo": mix.pageTwoInfo,
                "_pagination": mix.dots
            })
    }
}
