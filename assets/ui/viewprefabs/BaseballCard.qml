import QtQuick
import Engine
import Kit
import "../cards"

// The shareable stat card of a car, drawn into a square picture.
Item {
    id: root

    width: 1080
    height: 1080

    Picture {
        id: uncommon

        anchors.fill: parent
        sprite: "ui/art/cards/stat_back_uncommon"
    }
    Picture {
        id: rare

        anchors.fill: parent
        sprite: "ui/art/cards/stat_back_epic"
    }
    Picture {
        id: qelvo

        anchors.fill: parent
        sprite: "ui/art/cards/stat_back_legendary"
    }
    Picture {
        id: special

        anchors.fill: parent
        sprite: "ui/art/cards/stat_back_classified"
    }
    Picture {
        x: 60
        y: 56
        width: 330
        height: 100
        sprite: "ui/art/logo"
    }
    CarCard {
        x: 60
        y: 190
        width: 500
        showsFuel: false
        glints: false
    }
    StatDial {
        id: races

        x: 690
        y: 60
        scale: 0.82
        transformOrigin: Item.TopLeft
        titleKey: "GENUI_Metadata_TotalRaces"
    }
    StatDial {
        id: wins

        x: 690
        y: 390
        scale: 0.82
        transformOrigin: Item.TopLeft
        titleKey: "GENUI_Metadata_RacesWon"
    }
    StatDial {
        id: speed

        x: 690
        y: 720
        scale: 0.82
        transformOrigin: Item.TopLeft
        titleKey: "GENUI_Metadata_TopSpeed"
        showsNext: false
    }
    Column {
        x: 60
        y: 850
        spacing: 8

        Label {
            textKey: "GENUI_Metadata_Distance"
            size: Theme.sizeSmall
            color: Theme.textSoft
        }
        Odometer {
            id: miles

            counts: false
        }
    }
    Behaviour {
        type: "BaseballCard"
        fields: ({
                "_uncommonBackground": uncommon,
                "_rareBackground": rare,
                "_qelvoBackground": qelvo,
                "_specialBackground": special,
                "_totalRacesTitle": races.title,
                "_racesWonTitle": wins.title,
                "_topMPHTitle": speed.title,
                "_totalRaces": races.value,
                "_racesWon": wins.value,
                "_totalRacesNext": races.next,
                "_racesWonNext": wins.next,
                "_topMph": speed.value,
                "_speedSlider": speed.ring,
                "_mileometerGroup": miles
            })
    }
}
