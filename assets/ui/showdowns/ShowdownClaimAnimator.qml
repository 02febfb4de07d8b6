import QtQuick
import Kit

// How the showdown's card on the home screen and its panel on the showdown screens play a claim, on the way back to
// rest.
Animator {
    states: [{
            "name": "Idle",
            "length": 0
        }, {
            "name": "Claim",
            "length": 0.6
        }]
    transitions: [{
            "from": "Claim",
            "to": "Idle",
            "atEnd": true
        }]
}
