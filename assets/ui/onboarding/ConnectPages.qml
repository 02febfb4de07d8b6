import QtQuick
import Engine
import Kit
import "../widgets"

// The three pages of how to join the portal, and the booster or the reactor when there is one, to the track.
Row {
    id: pages
    // "ui/art/onboarding/booster", "ui/art/onboarding/reactor", or empty for the portal alone.
    property string accessory
    property string firstKey
    property string secondKey
    property string thirdKey

    OnboardingPage {
        number: 1
        textKey: pages.firstKey

        Row {
            anchors.centerIn: parent
            spacing: 100

            Portal {
            }
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                height: 340
                visible: pages.accessory !== ""
                sprite: pages.accessory
            }
        }
    }
    OnboardingPage {
        number: 2
        textKey: pages.secondKey

        PortalOnTrack {
        }
    }
    OnboardingPage {
        number: 3
        textKey: pages.thirdKey

        Picture {
            anchors.centerIn: parent
            width: 300
            height: 300
            sprite: "ui/art/onboarding/power"
        }
    }
}
