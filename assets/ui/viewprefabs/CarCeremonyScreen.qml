import QtQuick
import Engine
import Kit
import "../cards"

// Over the showroom, which reveals a newly gained car: first a loading veil, then the car's card and the way on.
Screen {
    id: screen

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.scrim

        Behaviour {
            type: "Image"
        }
    }
    Spinner {
        id: loading
        anchors.centerIn: parent
        width: 140
    }
    // While the showroom reveals the car, alone on the screen: what the reveal waits for.
    Label {
        id: revealing

        Scene.active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gap * 2
        textKey: "CEREMONY_Revealing"
        size: Theme.sizeSmall
        color: Theme.textSoft
        style: Text.Outline
        styleColor: Theme.night

        // It flashes while the car is revealed.
        Behaviour {
            type: "TextFlash"
            fields: ({
                    "TextToFade": revealing,
                    "speed": 3
                })
        }
    }
    Item {
        id: information
        anchors.fill: parent

        Heading {
            id: title
            x: Theme.margin + 140 * (1 - screen.shown)
            y: Theme.topBarHeight + Theme.gap
            width: 900
            size: Theme.sizeHero * 0.7
            textKey: "CEREMONY_Title"
            style: Text.Outline
            styleColor: Theme.night
        }
        Label {
            id: subtitle
            x: Theme.margin + 6
            y: title.y + title.height
            width: 800
            textKey: "CEREMONY_Subtitle"
            color: Theme.textSoft
        }
        CarCard {
            id: card
            x: parent.width - width - Theme.margin + 300 * (1 - screen.shown)
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -40
            width: 470
            starsOverTime: true
        }
        Button {
            id: next
            x: card.x + (card.width - width) / 2
            y: card.y + card.height + Theme.gap
            width: 420
            textKey: "CEREMONY_Next"
            sound: "event:/UI/UI_Next_Button"
        }
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "CarCeremonyScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_carRepresentation": card,
                "_ceremonyInformatoin": information,
                "_loadingIcon": loading,
                "_backdrop": backdrop,
                "_revealing": revealing,
                "_titleText": title,
                "_subtitleText": subtitle,
                "_nextButton": next
            })
    }
}
