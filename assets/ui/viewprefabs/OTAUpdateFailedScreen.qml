import QtQuick
import Engine
import Kit
import "../firmware"

// An update that did not get through, to be tried again or left for later.
Screen {
    id: screen

    UpdateForms {
        id: forms

        portal: UpdateNotice {
            icon: "error"
            iconColor: Theme.bad
            titleKey: "OTAFailScreen_Title"
            textKey: "OTAFailScreen_PortalMessage"
        }
        boosterTrack: UpdateNotice {
            icon: "error"
            iconColor: Theme.bad
            titleKey: "OTAFailScreen_Title"
            textKey: "OTAFailScreen_BoosterTrackMessage"
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.buttonHeight - 2 * Theme.gap
        spacing: Theme.gap

        Button {
            id: home

            width: 420
            secondary: true
            textKey: "OTAFailScreen_HomeButton"
        }
        Button {
            id: retry

            width: 420
            textKey: "OTAFailScreen_RetryButton"
        }
    }
    Behaviour {
        type: "OTAUpdateFailedScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_portalContainer": forms.portalContainer,
                "_boosterTrackContainer": forms.boosterTrackContainer,
                "RetryButton": retry,
                "HomeButton": home
            })
    }
}
