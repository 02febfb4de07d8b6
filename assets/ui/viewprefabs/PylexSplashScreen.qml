import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// Covers the garage play-set experience while it starts: its name over the garage's neon, and a progress section that
// stays hidden.
Screen {
    fades: false

    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        anchors.margins: -400
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.night
            }
            GradientStop {
                position: 1
                color: "#241048"
            }
        }
    }
    Item {
        Scene.sealed: true
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 1100
        height: 520
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            sprite: "pylex/ui/art/portal"
        }
        Heading {
            y: 320
            width: parent.width
            centered: true
            text: "Pylex garage"
            size: Theme.sizeHero
            color: Theme.teal
        }
    }
    Repeater {
        model: 6
        Rectangle {
            required property int index
            x: -200 + index * 420
            y: 980
            width: 300
            height: 10
            radius: 5
            color: index % 2 ? Theme.magenta : Theme.teal
            opacity: 0.8
        }
    }
    Item {
        id: progress
        anchors.horizontalCenter: parent.horizontalCenter
        y: 820
        width: 900
        height: 120
        PylexText {
            id: progressText
            width: parent.width
            height: 60
            centered: true
            pylexLocId: "SPLASH_GETTING_READY"
        }
        PylexFillBar {
            id: progressBar
            y: 70
        }
    }
    Behaviour {
        type: "PylexSplashScreenViewBehaviour"
        fields: ({
                "_progressRoot": progress,
                "_text": progressText,
                "_fillBarBehaviour": progressBar
            })
    }
}
