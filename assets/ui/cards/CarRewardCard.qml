import QtQuick
import Engine
import Kit

// A car's card on the car rewards screen, under a caption that says what happened to the car. The screen points its
// tip on car series at the one that `explainsSeries`.
CarCard {
    id: card
    property string captionKey
    property color plate: Theme.magenta
    property bool explainsSeries: false

    width: 420
    starsOverTime: true

    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - Theme.gapSmall
        textKey: card.captionKey
        size: Theme.sizeBody
        plate: card.plate
    }
    Behaviour {
        type: "AudioManagerGenericAudioBehaviour"
        fields: ({
                "ClipPath": "event:/Celebration/Reward",
                "_playOnEnabled": true
            })
    }
}
