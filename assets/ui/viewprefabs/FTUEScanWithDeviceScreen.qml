import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    titleKey: "FTUE_ScanPhone_Title"
    viewType: "FTUE_ScanWithDeviceViewBehaviour"
    numberTimesToShow: 2
    continueKey: "FTUE_ScanPhone_Scan"

    OnboardingPage {
        number: 1
        textKey: "FTUE_ScanPhone_Page1"

        Picture {
            x: 420
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            height: 410
            sprite: "ui/art/onboarding/phone"
        }
        Picture {
            x: 640 + 40 * Math.sin(Game.time * 2)
            anchors.verticalCenter: parent.verticalCenter
            width: 460
            height: 230
            sprite: "ui/art/brand/hero_car"
        }
    }
}
