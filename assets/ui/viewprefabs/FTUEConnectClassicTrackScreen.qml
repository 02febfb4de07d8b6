import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    id: screen
    // The first-time slot that this version counts in.
    property string ftueScreen: "PortalConnectToClassicTrack"

    titleKey: "FTUE_Connect_Title"
    viewType: "FTUE_PortalConnectToClassicTrackViewBehaviour"
    numberTimesToShow: 1
    hasArrows: true
    pageCount: 3
    moreFields: ({
            "_plainPictures": plain,
            "_reactorPictures": reactor,
            "_ftueScreen": screen.ftueScreen
        })

    ConnectPages {
        id: plain

        firstKey: "FTUE_Connect_Page1"
        secondKey: "FTUE_Connect_Page2"
        thirdKey: "FTUE_Connect_Page3"
    }
    ConnectPages {
        id: reactor

        accessory: "ui/art/onboarding/reactor"
        firstKey: "FTUE_Connect_Reactor_Page1"
        secondKey: "FTUE_Connect_Page2"
        thirdKey: "FTUE_Connect_Page3"
    }
}
