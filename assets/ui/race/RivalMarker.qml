import QtQuick
import Engine
import Kit

// Points at the rival's car: over it while it is in view, at the screen's edge while it is not.
Item {
    id: marker
    objectName: "RivalMarker"

    width: 0
    height: 0

    Animator {
        id: flash
        states: [{
                "name": "Steady"
            }, {
                "name": "Flashing",
                "length": 0.5,
                "loop": true
            }]
        transitions: [{
                "from": "Steady",
                "to": "Flashing",
                "when": {
                    "ShouldFlash": true
                }
            }, {
                "from": "Flashing",
                "to": "Steady",
                "when": {
                    "ShouldFlash": false
                }
            }]
    }
    Item {
        opacity: flash.state === "Flashing" ? 0.35 + 0.65 * Math.abs(Math.cos(flash.time * Math.PI)) : 1

        Icon {
            id: arrow
            x: -36
            y: 10
            name: "arrow_drop_down"
            size: 72
            color: Theme.magenta
        }
        Rectangle {
            id: badge
            x: -44
            y: -62
            width: 88
            height: 64
            radius: 16
            color: Theme.magenta
            border.color: Theme.text
            border.width: 3

            Behaviour {
                type: "Image"
            }
            Heading {
                anchors.centerIn: parent
                size: Theme.sizeSmall
                localised: true
                textKey: "RACEGAMEPLAY_RIVAL"
                color: Theme.text
            }
        }
    }
    Behaviour {
        type: "PositionIndicatorScript"
        fields: ({
                "_colorImages": [arrow, badge]
            })
    }
}
