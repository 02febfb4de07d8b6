import QtQuick
import Engine
import Kit

// The 3-2-1-GO before a lap race: three lamps over the count. It shrinks away once the race is on.
Item {
    id: countdown
    readonly property real out: animator.phase("Out", 0)

    width: 760
    height: 520
    opacity: 1 - out
    scale: 1 - 0.3 * out

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 60

        Repeater {
            model: 3

            Item {
                width: 170
                height: 170

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.well
                    border.color: Theme.line
                    border.width: 4
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 60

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
        id: count
        objectName: "countdownText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        size: Theme.sizeHero * 1.6
        color: Theme.gold
    }
    Animator {
        id: animator
        states: [{
                "name": "Waiting",
                "length": 0
            }, {
                "name": "Default",
                "length": 0
            }, {
                "name": "Out",
                "length": 0.35,
                "events": [{
                        "time": 0.35,
                        "method": "BroadcastAnimateOut"
                    }]
            }, {
                "name": "Gone",
                "length": 0
            }]
        transitions: [{
                "from": "Default",
                "to": "Out",
                "trigger": "AnimateOut"
            }, {
                "from": "Out",
                "to": "Gone"
            }]
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "RQRaceCountdownBehaviour"
        fields: ({
                "_countdownText": count,
                "_animator": animator,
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
