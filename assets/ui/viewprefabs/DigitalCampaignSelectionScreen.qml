import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// The digital careers that run now, one card each, centred while they fit.
Screen {
    id: screen

    ScreenTitle {
        textKey: "CAMPAIGNSELECT_Title"
    }
    Item {
        id: viewport
        anchors.fill: parent
    }
    CareerCard {
        id: measure
        Scene.active: false
    }
    CardGrid {
        id: careers
        objectName: "careers"
        y: 290 + 60 * (1 - screen.shown)
        width: parent.width
        height: 660
        spacing: 60
        draggable: false
        card: CareerCard {
            objectName: "careerCard"
        }
    }
    Behaviour {
        type: "DigitalCampaignSelectionScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "_careerCollectionGrid": careers,
                "_careerCardRect": measure,
                "_fullViewportRec": viewport,
                "_gridScrollRect": careers
            })
    }
}
