import QtQuick
import Engine
import Kit
import "../firmware"

// The toys run their new software.
Screen {
    id: screen

    UpdateForms {
        id: forms

        portal: UpdateNotice {
            icon: "check_circle"
            iconColor: Theme.good
            titleKey: "OTACompleteScreen_Title"
            textKey: "OTACompleteScreen_PortalMessage"
        }
        boosterTrack: UpdateNotice {
            icon: "check_circle"
            iconColor: Theme.good
            titleKey: "OTACompleteScreen_Title"
            textKey: "OTACompleteScreen_BoosterTrackMessage"
        }
    }
    Button {
        id: close

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 2 * Theme.gap
        width: 420
        textKey: "GENUI_Continue"
    }
    Behaviour {
        type: "OTAUpdateCompleteScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_portalContainer": forms.portalContainer,
                "_boosterTrackContainer": forms.boosterTrackContainer,
                "CloseButton": close
            })
    }
}
