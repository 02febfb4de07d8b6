import QtQuick
import Engine
import Kit
import "../firmware"
import "../widgets"

// A toy's software on its way.
Screen {
    id: screen

    ScreenTitle {
        id: title
    }
    UpdateForms {
        id: forms

        portal: UpdateNotice {
            icon: "system_update"
            textKey: "OTAProgress_PortalMessage"
        }
        boosterTrack: UpdateNotice {
            icon: "system_update"
            textKey: "OTAProgress_BoosterTrackMessage"
        }
    }
    SlicedProgressBar {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        y: 820
        width: 1200
        height: 48
    }
    Behaviour {
        type: "OTAUpdateProgressScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_portalContainer": forms.portalContainer,
                "_boosterTrackContainer": forms.boosterTrackContainer,
                "ProgressBar": bar,
                "TitleText": title
            })
    }
}
