import QtQuick
import Engine
import Kit

// The 3-2-1-GO before the skill challenge: three lamps over the number, sliding away once it has said go.
Item {
    id: countdown
    width: 700
    height: 360
    opacity: animator.state === "AnimateOut" ? 1 - animator.progress : 1
    scale: animator.state === "AnimateOut" ? 1 + 0.3 * animator.progress : 1

    Panel {
        anchors.fill: parent
        color: Theme.night
        border.color: Theme.magenta
        border.width: 4
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        spacing: 70

        CountdownLamp {
            id: lamp1
        }
        CountdownLamp {
            id: lamp2
        }
        CountdownLamp {
            id: lamp3
        }
    }
    Heading {
        id: number
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: parent.width - 2 * Theme.gap
        height: 200
        centered: true
        size: Theme.sizeHero
        localised: true
        color: Theme.gold
    }
    Animator {
        id: animator
        states: [{
                "name": "Default"
            }, {
                "name": "AnimateOut",
                "length": 0.4,
                "events": [{
                        "time": 0.4,
                        "method": "BroadcastAnimateOut"
                    }]
            }]
        transitions: [{
                "from": "Default",
                "to": "AnimateOut",
                "trigger": "AnimateOut"
            }]
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "RQRaceCountdownBehaviour"
        fields: ({
                "_countdownText": number,
                "_animator": animator,
                "_startDelay": 0.3,
                "_countdownTime": 3,
                "_countdownLight1gray": lamp1.gray,
                "_countdownLight1red": lamp1.red,
                "_countdownLight1green": lamp1.green,
                "_countdownLight2gray": lamp2.gray,
                "_countdownLight2red": lamp2.red,
                "_countdownLight2green": lamp2.green,
                "_countdownLight3gray": lamp3.gray,
                "_countdownLight3red": lamp3.red,
                "_countdownLight3green": lamp3.green
            })
    }
}
