import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    titleKey: "FTUE_Legal_Title"
    viewType: "FTUE_LegalViewBehaviour"
    numberTimesToShow: 4

    OnboardingPage {
        number: 1
        textKey: "FTUE_Legal_Page1"

        Picture {
            anchors.centerIn: parent
            width: 320
            height: 370
            sprite: "ui/art/onboarding/shield"
        }
    }
    OnboardingPage {
        number: 2
        textKey: "FTUE_Legal_Page2"

        PortalOnTrack {
        }
    }
}
