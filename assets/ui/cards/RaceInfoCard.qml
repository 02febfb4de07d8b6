import QtQuick
import Engine
import Kit

// The selected race as loading and result screens show it: its card over the current mix's art.
Item {
    id: info
    property alias card: card

    objectName: "raceInfoCard"
    width: card.width
    height: card.height

    Picture {
        id: art
        objectName: "raceInfoArt"
        anchors.fill: parent
        anchors.margins: -18
        fillMode: Image.PreserveAspectCrop
        opacity: 0.5
        clip: true
    }
    RaceCard {
        id: card
        full: true
        interactable: false
    }
    Behaviour {
        type: "RaceInfoPartBehaviour"
        fields: ({
                "RaceRepresentation": card,
                "BackgroundImage": art
            })
    }
}
