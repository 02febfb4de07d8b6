import QtQuick
import Engine
import Kit
import "../onboarding"

// How a portal mini-game is played, shown before its first play: the pages of the game about to start.
OnboardingScreen {
    titleKey: "FTUE_Arcade_Title"
    viewType: "FTUESlideShowScreenViewBehaviour"
    numberTimesToShow: 1
    hasArrows: true
    pageCount: 3
    continueKey: "FTUE_Arcade_Play"
    moreFields: ({
            "_slingshotSlides": slingshot,
            "_hoopsSlides": hoops,
            "_reactorSlides": reactor
        })

    ArcadePages {
        id: slingshot
        objectName: "slingshotSlides"

        goal: "ui/art/brand/track_loop"
        firstKey: "FTUE_Slingshot_Page1"
        secondKey: "FTUE_Slingshot_Page2"
        thirdKey: "FTUE_Slingshot_Page3"
    }
    ArcadePages {
        id: hoops
        objectName: "hoopsSlides"

        goal: "ui/art/onboarding/hoop"
        firstKey: "FTUE_Hoops_Page1"
        secondKey: "FTUE_Hoops_Page2"
        thirdKey: "FTUE_Hoops_Page3"
    }
    ArcadePages {
        id: reactor
        objectName: "reactorSlides"

        goal: "ui/art/onboarding/reactor"
        firstKey: "FTUE_Reactor_Page1"
        secondKey: "FTUE_Reactor_Page2"
        thirdKey: "FTUE_Reactor_Page3"
    }
}
