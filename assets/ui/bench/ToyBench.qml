import QtQuick
import Engine
import Kit

// The toys on the player's floor, worked by hand: F1 slides this panel over the game and back.
Item {
    id: root
    objectName: "ToyBench"
    anchors.fill: parent
    z: 9000

    component Section: Column {
        property alias title: heading.text

        width: parent.width
        spacing: 10

        Heading {
            id: heading

            size: Theme.sizeSmall
            color: Theme.teal
        }
    }
    component Key: Button {
        height: 52
        width: 190
        size: Theme.sizeTiny
    }
    component Reading: Label {
        height: 52
        width: 110
        size: Theme.sizeSmall
        centered: true
        color: Theme.textSoft
    }

    Panel {
        id: panel

        // Slides on the game clock, so that the panel stands where a press expects it.
        property real toggledAt: -10
        readonly property real slid: Theme.easeOut(Math.min(1, (Game.time - toggledAt) / 0.22))
        readonly property real shown: bench.open ? slid : 1 - slid

        x: parent.width + 20 - shown * (width + 20 - Theme.radius)
        y: Theme.gapSmall
        width: 700
        height: parent.height - 2 * Theme.gapSmall
        blocks: true
        visible: x < root.width
        color: Theme.alpha(Theme.night, 0.96)

        Connections {
            target: bench
            function onOpenChanged() {
                panel.toggledAt = Game.time;
            }
        }
        Column {
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * Theme.gap - Theme.radius
            spacing: 20

            Heading {
                text: "Toy bench"
                size: Theme.sizeHeading
            }
            Section {
                title: "Portal"

                Row {
                    spacing: 10

                    Key {
                        id: power
                        width: 170
                        text: bench.powered ? "Switch off" : "Switch on"
                    }
                    Key {
                        id: charging
                        width: 150
                        text: bench.charging ? "Unplug" : "Plug in"
                        secondary: !bench.charging
                    }
                    Key {
                        id: batteryDown
                        width: 80
                        icon: "remove"
                        secondary: true
                    }
                    Reading {
                        text: bench.battery
                    }
                    Key {
                        id: batteryUp
                        width: 80
                        icon: "add"
                        secondary: true
                    }
                }
            }
            Section {
                title: "Car"

                Row {
                    spacing: 10

                    Key {
                        id: carPrevious
                        width: 90
                        icon: "chevron_left"
                        secondary: true
                    }
                    Label {
                        width: 400
                        height: 52
                        centered: true
                        text: bench.carName
                        size: Theme.sizeSmall
                    }
                    Key {
                        id: carNext
                        width: 90
                        icon: "chevron_right"
                        secondary: true
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: putOn
                        text: bench.carOnPortal ? "On the portal" : "Put on portal"
                    }
                    Key {
                        id: takeOff
                        text: "Take off"
                        secondary: true
                    }
                    Key {
                        id: copy
                        text: "Another copy"
                        secondary: true
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: slower
                        width: 90
                        icon: "remove"
                        secondary: true
                    }
                    Reading {
                        text: bench.speed
                    }
                    Key {
                        id: faster
                        width: 90
                        icon: "add"
                        secondary: true
                    }
                    Key {
                        id: driveThrough
                        width: 260
                        text: "Drive through"
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: laps
                        width: 300
                        text: bench.driving ? "Stop driving laps" : "Drive laps"
                        secondary: !bench.driving
                    }
                    Reading {
                        width: 250
                        text: bench.lapTime
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: tapPhone
                        width: 300
                        text: "Hold to phone"
                    }
                    Key {
                        id: phoneNfc
                        width: 300
                        text: bench.phoneNfc ? "Phone NFC: on" : "Phone NFC: off"
                        secondary: !bench.phoneNfc
                    }
                }
            }
            Section {
                title: "Booster"

                Row {
                    spacing: 10

                    Key {
                        id: booster
                        text: bench.booster ? "Detach" : "Attach"
                    }
                    Key {
                        id: pump
                        text: "Pump"
                        interactable: bench.booster
                    }
                    Reading {
                        text: bench.rpm + " rpm"
                    }
                }
            }
            Section {
                title: "Track"

                Row {
                    spacing: 10

                    Key {
                        id: piecePrevious
                        width: 90
                        icon: "chevron_left"
                        secondary: true
                    }
                    Label {
                        objectName: "pieceName"
                        width: 400
                        height: 52
                        centered: true
                        text: bench.piece
                        size: Theme.sizeSmall
                    }
                    Key {
                        id: pieceNext
                        width: 90
                        icon: "chevron_right"
                        secondary: true
                    }
                }
                Key {
                    id: flip
                    width: 290
                    text: bench.reversed ? "Turn it back" : "Turn it round"
                    secondary: !bench.reversed
                }
                Row {
                    spacing: 10

                    Key {
                        id: addAhead
                        text: "Add ahead"
                    }
                    Key {
                        id: removeAhead
                        text: "Remove ahead"
                        secondary: true
                    }
                    Reading {
                        text: bench.piecesAhead + " ahead"
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: addBehind
                        text: "Add behind"
                    }
                    Key {
                        id: removeBehind
                        text: "Remove behind"
                        secondary: true
                    }
                    Reading {
                        text: bench.piecesBehind + " behind"
                    }
                }
                Key {
                    id: finishLine
                    width: 290
                    text: "Cross the finish"
                    secondary: true
                    interactable: bench.finishGate
                }
            }
        }
    }
    Behaviour {
        id: bench
        property bool open
        property bool powered
        property string battery
        property bool charging
        property string carName
        property bool carOnPortal
        property string speed
        property bool phoneNfc
        property bool booster
        property int rpm
        property string piece
        property int piecesAhead
        property int piecesBehind
        property bool finishGate
        property bool reversed
        property bool driving
        property string lapTime

        type: "ToyBenchPanel"
        fields: ({
                "buttons": {
                    "power": power,
                    "charging": charging,
                    "batteryDown": batteryDown,
                    "batteryUp": batteryUp,
                    "carPrevious": carPrevious,
                    "carNext": carNext,
                    "putOn": putOn,
                    "takeOff": takeOff,
                    "copy": copy,
                    "slower": slower,
                    "faster": faster,
                    "driveThrough": driveThrough,
                    "laps": laps,
                    "tapPhone": tapPhone,
                    "phoneNfc": phoneNfc,
                    "booster": booster,
                    "pump": pump,
                    "piecePrevious": piecePrevious,
                    "pieceNext": pieceNext,
                    "addAhead": addAhead,
                    "removeAhead": removeAhead,
                    "addBehind": addBehind,
                    "removeBehind": removeBehind,
                    "flip": flip,
                    "finishLine": finishLine
                }
            })
    }
}
