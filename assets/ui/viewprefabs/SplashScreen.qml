import QtQuick
import Engine
import Kit

Screen {
    id: screen

    fades: false
    hideSeconds: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }
    Glow {
        anchors.centerIn: parent
        width: 2200
        height: 1100
        color: Theme.alpha(Theme.violet, 0.5 * screen.shown)
    }
    Picture {
        id: logo

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -240 * (1 - screen.shown)
        anchors.verticalCenterOffset: -40
        width: 1240
        height: 380
        opacity: screen.shown
        sprite: "ui/art/logo"
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.gapSmall
        opacity: screen.shown
        textKey: "LOADING_Tagline"
        size: Theme.sizeSubheading
        color: Theme.teal
        font.letterSpacing: 8
    }
    Behaviour {
        type: "SplashScreenViewBehaviour"
    }
}
