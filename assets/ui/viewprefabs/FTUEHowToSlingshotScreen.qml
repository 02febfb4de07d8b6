import QtQuick
import Engine
import Kit
import "../onboarding"

// The steps of a slingshot launch, with arrows that point on until the last step.
OnboardingScreen {
    titleKey: "FTUE_HowToSlingshot_Title"
    viewType: "FTUE_UsingSlingshotViewBehaviour"
    numberTimesToShow: 2
    hasArrows: true

    OnboardingPage {
        number: 1
        textKey: "FTUE_HowToSlingshot_Page1"

        Picture {
            anchors.centerIn: parent
            width: 330
            height: 394
            sprite: "ui/art/onboarding/booster"
        }
    }
    OnboardingPage {
        number: 2
        textKey: "FTUE_HowToSlingshot_Page2"

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 150
            width: parent.width
            height: 64
            sprite: "ui/art/brand/track_straight"
            fillMode: Image.PreserveAspectCrop
        }
        Picture {
            x: 200
            y: 120
            width: 620
            height: 310
            sprite: "ui/art/brand/hero_car"
        }
        Picture {
            x: 860
            y: 40
            width: 300
            height: 390
            sprite: "ui/art/brand/portal_front"
        }
    }
    OnboardingPage {
        number: 3
        textKey: "FTUE_HowToSlingshot_Page3"

        Picture {
            x: 160
            y: 60
            width: 700
            height: 350
            sprite: "ui/art/onboarding/launch"
        }
        Picture {
            x: 900
            y: 60
            width: 340
            height: 340
            sprite: "ui/art/brand/track_loop"
        }
    }
}
