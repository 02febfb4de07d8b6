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

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 120
            width: parent.width
            height: 64
            sprite: "ui/art/brand/track_straight"
            fillMode: Image.PreserveAspectCrop
        }
        Picture {
            x: 520
            y: 40
            width: 300
            height: 390
            sprite: "ui/art/brand/portal_back"
        }
        Picture {
            x: 560
            y: 40
            width: 300
            height: 390
            sprite: "ui/art/brand/portal_front"
        }
    }
}
