import QtQuick
import Engine
import Kit
import "../onboarding"

// How to race on a classic track: join it to the portal, then drive through.
OnboardingScreen {
    titleKey: "RAILLEX_Classic_Title"
    viewType: "RaillexClassicSlideshowViewBehaviour"
    numberTimesToShow: 3

    OnboardingPage {
        number: 1
        textKey: "RAILLEX_Classic_Page1"

        Picture {
            anchors.centerIn: parent
            width: 500
            height: 375
            sprite: "ui/art/raillex/configuration_a"
        }
    }
    OnboardingPage {
        number: 2
        textKey: "RAILLEX_Classic_Page2"

        Picture {
            anchors.centerIn: parent
            width: 620
            height: 310
            sprite: "ui/art/brand/hero_car"
        }
    }
}
