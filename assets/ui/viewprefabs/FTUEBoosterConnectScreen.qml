import QtQuick
import Engine
import Kit
import "../onboarding"

OnboardingScreen {
    titleKey: "FTUE_Booster_Title"
    viewType: "FTUE_PortalBoosterConnectViewBehaviour"
    numberTimesToShow: 1
    hasArrows: true
    pageCount: 3
    moreFields: ({
            "_plainPictures": plain,
            "_reactorPictures": reactor
        })

    ConnectPages {
        id: plain

        accessory: "ui/art/onboarding/booster"
        firstKey: "FTUE_Booster_Page1"
        secondKey: "FTUE_Connect_Page2"
        thirdKey: "FTUE_Booster_Page3"
    }
    ConnectPages {
        id: reactor

        accessory: "ui/art/onboarding/reactor"
        firstKey: "FTUE_Connect_Reactor_Page1"
        secondKey: "FTUE_Connect_Page2"
        thirdKey: "FTUE_Booster_Page3"
    }
}
