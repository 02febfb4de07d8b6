import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    titleKey: "FTUE_Boost_Title"
    viewType: "FTUE_HowToBoostYourCarBehaviour"
    numberTimesToShow: 4

    OnboardingPage {
        number: 1
        textKey: "FTUE_Boost_Page1"

        Picture {
            anchors.centerIn: parent
            width: 330
            height: 394
            sprite: "ui/art/onboarding/booster"
        }
    }
    OnboardingPage {
        number: 2
        textKey: "FTUE_Boost_Page2"

        Glow {
            anchors.centerIn: parent
            width: 1100
            height: 500
            color: Theme.alpha(Theme.teal, 0.4)
        }
        Picture {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 150
            width: parent.width
            height: 64
            sprite: "ui/art/brand/track_straight"
            fillMode: Image.PreserveAspectCrop
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            width: 620
            height: 310
            sprite: "ui/art/brand/hero_car"
        }
    }
}
