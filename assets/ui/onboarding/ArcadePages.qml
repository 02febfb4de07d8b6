import QtQuick
import Engine
import Kit
import "../widgets"

// The three pages of how one portal mini-game is played.
Row {
    id: pages
    // The picture of the game's goal: the launch, the hoop or the reactor.
    property string goal
    property string firstKey
    property string secondKey
    property string thirdKey

    OnboardingPage {
        number: 1
        textKey: pages.firstKey

        Portal {
            x: 300
            y: 40

            Picture {
                x: -60
                y: 130
                width: 560
                height: 160
                sprite: "ui/art/brand/hero_car"
            }
        }
        Picture {
            x: 860
            anchors.verticalCenter: parent.verticalCenter
            width: 440
            height: 220
            sprite: "ui/art/onboarding/launch"
        }
    }
    OnboardingPage {
        number: 2
        textKey: pages.secondKey

        Glow {
            anchors.centerIn: parent
            width: 1100
            height: 500
            color: Theme.alpha(Theme.magenta, 0.35)
        }
        Picture {
            x: 120
            y: 150
            width: 620
            height: 310
            sprite: "ui/art/onboarding/launch"
        }
        Picture {
            x: 820
            anchors.verticalCenter: parent.verticalCenter
            width: 360
            height: 360
            sprite: pages.goal
        }
    }
    OnboardingPage {
        number: 3
        textKey: pages.thirdKey

        Row {
            anchors.centerIn: parent
            spacing: 90

            Repeater {
                model: ["star", "star", "star"]

                Icon {
                    name: modelData
                    size: 200
                    color: index === 1 ? Theme.gold : Theme.teal
                }
            }
        }
    }
}
