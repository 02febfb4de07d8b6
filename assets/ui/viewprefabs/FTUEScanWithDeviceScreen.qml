import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    titleKey: "FTUE_ScanPhone_Title"
    viewType: "FTUE_ScanWithDeviceViewBehaviour"
    numberTimesToShow: 2
    continueKey: "FTUE_ScanPhone_Scan"
    moreFields: ({
            "_waitingForCar": waiting
        })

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
    // Once the phone is listening, in the button's place: what the game waits for.
    Row {
        id: waiting

        Scene.active: false
        x: parent.width - width - Theme.margin
        y: parent.height - height - Theme.gap
        height: 96
        spacing: Theme.gap

        Spinner {
            width: 64
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            textKey: "FTUE_ScanPhone_Waiting"
            color: Theme.textSoft
        }
    }
}
