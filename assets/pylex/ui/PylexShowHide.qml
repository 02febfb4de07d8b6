import QtQuick
import Kit

// The show and hide of a piece of the experience's screens: "Activating" brings it in and holds there, "Deactivating"
// takes it away and holds there. With `follows`, the bool parameter "Active" moves it between the two.
Animator {
    property real showSeconds: 0.3
    property real hideSeconds: 0.2
    property bool follows: false
    readonly property real shown: state === "Activating" ? Theme.easeOut(progress) : state === "Deactivating" ? 1 - progress : 0

    unscaledTime: true
    states: [{
            "name": "Hidden"
        }, {
            "name": "Activating",
            "length": showSeconds
        }, {
            "name": "Deactivating",
            "length": hideSeconds
        }]
    transitions: follows ? [{
            "from": "Hidden",
            "to": "Activating",
            "when": {
                "Active": true
            }
        }, {
            "from": "Deactivating",
            "to": "Activating",
            "when": {
                "Active": true
            }
        }, {
            "from": "Activating",
            "to": "Deactivating",
            "when": {
                "Active": false
            }
        }] : []
}
