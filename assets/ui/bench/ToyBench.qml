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
        objectName: "ToyBenchPanel"

        // Slides on the game clock, so that the panel stands where a press expects it.
        property real toggledAt: -10
        readonly property real slid: Theme.easeOut(Math.min(1, (Game.time - toggledAt) / 0.22))
        readonly property real shown: bench.open ? slid : 1 - slid

        // Drawn at three quarters of its size, and smaller still where that would take more than half the width, so
        // that the screen under it can keep its read-outs in view beside it and below it.
        scale: Math.min(0.75, root.width / 2 / width)
        transformOrigin: Item.TopLeft
        // The part of its rounded edge that stays past the window's edge, and its width as drawn.
        readonly property real tucked: Theme.radius * scale
        readonly property real drawnWidth: width * scale

        // It slides in from the right edge, or from the left one once moved there.
        x: bench.left ? shown * (drawnWidth + 20 - tucked) - drawnWidth - 20 : parent.width + 20 - shown * (drawnWidth + 20 - tucked)
        y: Theme.gapSmall
        // On the left it ends short of the panels that screens keep at their right.
        width: 1120 + 3 * Theme.gap + (bench.left ? 0 : 40)
        height: Math.min((parent.height - 2 * Theme.gapSmall) / scale, 790)
        blocks: true
        visible: shown > 0
        // Opaque: the bright texts of the screen under it would show through its own.
        color: Theme.night

        Connections {
            target: bench
            function onOpenChanged() {
                panel.toggledAt = Game.time;
            }
        }
        // Where it stands once it has slid in, for the screens to keep clear of.
        Binding {
            target: Game
            property: "coverLeft"
            value: bench.open && bench.left ? panel.drawnWidth - panel.tucked : 0
        }
        Binding {
            target: Game
            property: "coverRight"
            value: bench.open && !bench.left ? panel.drawnWidth - panel.tucked : 0
        }
        Binding {
            target: Game
            property: "coverBottom"
            value: bench.open ? panel.y + panel.height * panel.scale : 0
        }
        Heading {
            x: Theme.gap + (bench.left ? Theme.radius : 0)
            y: Theme.gapSmall
            text: "Toy bench"
            size: Theme.sizeHeading
        }
        Key {
            id: side
            objectName: "BenchSideButton"
            x: parent.width - width - Theme.gap - (bench.left ? 0 : Theme.radius)
            y: Theme.gapSmall + 6
            width: 230
            icon: bench.left ? "arrow_forward" : "arrow_back"
            text: bench.left ? "Move right" : "Move left"
            secondary: true
        }
        Row {
            x: Theme.gap + (bench.left ? Theme.radius : 0)
            y: Theme.gapSmall + Theme.sizeHeading + 24
            spacing: Theme.gap

            Column {
                width: 560
                spacing: 20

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
                            width: 130
                            text: bench.charging ? "Unplug" : "Plug in"
                            secondary: !bench.charging
                        }
                        Key {
                            id: batteryDown
                            width: 70
                            icon: "remove"
                            secondary: true
                        }
                        Reading {
                            width: 80
                            text: bench.battery
                        }
                        Key {
                            id: batteryUp
                            width: 70
                            icon: "add"
                            secondary: true
                        }
                    }
                    Row {
                        spacing: 10

                        Reading {
                            objectName: "portalMode"
                            width: 170
                            text: bench.mode
                        }
                        Reading {
                            objectName: "portalClock"
                            width: 170
                            text: bench.clock
                        }
                        Key {
                            id: clockWrap
                            width: 200
                            text: "Near the wrap"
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
                            width: 80
                            icon: "chevron_left"
                            secondary: true
                        }
                        Label {
                            objectName: "carName"
                            width: 380
                            height: 52
                            centered: true
                            text: bench.carName
                            size: Theme.sizeSmall
                        }
                        Key {
                            id: carNext
                            width: 80
                            icon: "chevron_right"
                            secondary: true
                        }
                    }
                    Row {
                        spacing: 10

                        Key {
                            id: putOn
                            width: 180
                            text: bench.carOnPortal ? "On the portal" : "Put on portal"
                        }
                        Key {
                            id: takeOff
                            width: 160
                            text: "Take off"
                            secondary: true
                        }
                        Key {
                            id: copy
                            width: 200
                            text: "Another tag"
                            secondary: true
                        }
                    }
                    Row {
                        spacing: 10

                        Key {
                            id: slower
                            width: 80
                            icon: "remove"
                            secondary: true
                        }
                        Reading {
                            width: 120
                            text: bench.speed
                        }
                        Key {
                            id: faster
                            width: 80
                            icon: "add"
                            secondary: true
                        }
                        Key {
                            id: driveThrough
                            width: 240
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
                            objectName: "lapTime"
                            width: 250
                            text: bench.lapTime
                        }
                    }
                    Row {
                        spacing: 10

                        Key {
                            id: tapPhone
                            width: 270
                            text: "Hold to phone"
                        }
                        Key {
                            id: phoneNfc
                            width: 280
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
                            width: 160
                            text: bench.booster ? "Detach" : "Attach"
                        }
                        Key {
                            id: pump
                            width: 160
                            text: "Pump"
                            interactable: bench.booster
                            onDownChanged: Game.send(root, "HoldPump", down ? "true" : "false")
                        }
                        Reading {
                            objectName: "boosterRpm"
                            width: 220
                            text: bench.rpm + " rpm"
                            color: bench.rpm > 3000 ? Theme.magenta : Theme.textSoft
                        }
                    }
                }
                Row {
                    spacing: 10

                    Key {
                        id: gateA
                        width: 150
                        text: bench.gateA ? "Free A" : "Block A"
                        secondary: !bench.gateA
                    }
                    Key {
                        id: gateB
                        width: 150
                        text: bench.gateB ? "Free B" : "Block B"
                        secondary: !bench.gateB
                    }
                    Reading {
                        text: "v" + bench.firmware
                    }
                    Key {
                        id: olderFirmware
                        width: 200
                        text: "Old firmware"
                        secondary: true
                    }
                }
            }
            Column {
                width: 560
                spacing: 20

                Section {
                    title: "Track"

                    Row {
                        spacing: 10

                        Key {
                            id: piecePrevious
                            width: 80
                            icon: "chevron_left"
                            secondary: true
                        }
                        Label {
                            objectName: "pieceName"
                            width: 380
                            height: 52
                            centered: true
                            text: bench.piece
                            size: Theme.sizeSmall
                        }
                        Key {
                            id: pieceNext
                            width: 80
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
                            width: 200
                            text: "Add ahead"
                        }
                        Key {
                            id: removeAhead
                            width: 220
                            text: "Remove ahead"
                            secondary: true
                        }
                        Reading {
                            width: 120
                            text: bench.piecesAhead + " ahead"
                        }
                    }
                    Row {
                        spacing: 10

                        Key {
                            id: addBehind
                            width: 200
                            text: "Add behind"
                        }
                        Key {
                            id: removeBehind
                            width: 220
                            text: "Remove behind"
                            secondary: true
                        }
                        Reading {
                            width: 120
                            text: bench.piecesBehind + " behind"
                        }
                    }
                    Row {
                        spacing: 10

                        Key {
                            id: positionPrevious
                            width: 80
                            icon: "chevron_left"
                            secondary: true
                            interactable: bench.canSwap
                        }
                        Reading {
                            objectName: "swapPosition"
                            width: 200
                            text: bench.position
                        }
                        Key {
                            id: positionNext
                            width: 80
                            icon: "chevron_right"
                            secondary: true
                            interactable: bench.canSwap
                        }
                        Key {
                            id: swap
                            width: 160
                            text: "Swap in"
                            interactable: bench.canSwap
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
                Section {
                    title: "Whole tracks"

                    Row {
                        spacing: 10

                        Key {
                            id: ringSmall
                            width: 170
                            text: "Small ring"
                            secondary: true
                        }
                        Key {
                            id: ringLoop
                            width: 200
                            text: "Ring, loop"
                            secondary: true
                        }
                        Key {
                            id: lineFinish
                            width: 170
                            text: "Line"
                            secondary: true
                        }
                    }
                    Key {
                        id: clearTrack
                        width: 290
                        text: "Clear the track"
                        secondary: true
                    }
                }
            }
        }
    }
    Behaviour {
        id: bench
        property bool open
        property bool left
        property bool powered
        property string battery
        property bool charging
        property bool gateA
        property bool gateB
        property string firmware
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
        property string mode
        property string clock
        property string position
        property bool canSwap

        type: "ToyBenchPanel"
        fields: ({
                "buttons": {
                    "side": side,
                    "power": power,
                    "charging": charging,
                    "gateA": gateA,
                    "gateB": gateB,
                    "olderFirmware": olderFirmware,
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
                    "finishLine": finishLine,
                    "clockWrap": clockWrap,
                    "positionPrevious": positionPrevious,
                    "positionNext": positionNext,
                    "swap": swap,
                    "ringSmall": ringSmall,
                    "ringLoop": ringLoop,
                    "lineFinish": lineFinish,
                    "clearTrack": clearTrack
                }
            })
    }
}
