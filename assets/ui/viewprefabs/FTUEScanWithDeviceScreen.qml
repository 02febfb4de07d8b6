import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    id: screen
    titleKey: "FTUE_ScanPhone_Title"
    viewType: "FTUE_ScanWithDeviceViewBehaviour"
    numberTimesToShow: 2
    continueKey: "FTUE_ScanPhone_Scan"
    moreFields: ({
            "_waitingForCar": waiting
        })

    // Once the phone is listening, in the button's place: what the game waits for. The screen's own children are its
    // pages, so the row is handed to it.
    property Item waitingRow: Row {
        id: waiting
        parent: screen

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
