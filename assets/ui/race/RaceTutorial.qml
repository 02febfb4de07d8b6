import QtQuick
import Engine
import Kit

// The hints of the first races: a glowing half of the screen for each steering side, both for a boost, and a heading
// for recharging and the race position.
Item {
    id: tutorial
    readonly property string glowState: animator.current.length > 0 ? animator.current[0].state : "Hidden"
    readonly property real glow: glowState === "Glow_Enter" ? animator.current[0].time : glowState === "Shown" ? 1 : glowState === "Glow_Exit" ? 1 - animator.current[0].time : 0
    readonly property real tap: animator.current.length > 1 && animator.current[1].state === "Tap" ? animator.current[1].time % 1 : 0
    readonly property real pulse: animator.current.length > 2 && animator.current[2].state === "Pulse" ? animator.current[2].time % 1 : 0

    opacity: Math.min(1, glow)

    Animator {
        id: animator
        states: [{
                "name": "Hidden"
            }, {
                "name": "Glow_Enter",
                "length": 0.35
            }, {
                "name": "Shown"
            }, {
                "name": "Glow_Exit",
                "length": 0.3
            }]
        transitions: [{
                "from": "Glow_Enter",
                "to": "Shown"
            }, {
                "from": "Glow_Exit",
                "to": "Hidden"
            }]
        moreLayers: [{
                "states": [{
                        "name": "DefaultState"
                    }, {
                        "name": "Tap",
                        "length": 0.9,
                        "loop": true
                    }]
            }, {
                "states": [{
                        "name": "DefaultState"
                    }, {
                        "name": "Pulse",
                        "length": 1.2,
                        "loop": true
                    }]
            }]
    }
    Heading {
        id: topText
        objectName: "TutorialHeading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: 1200
        height: 90
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeHeading
        localised: true
        scale: 1 + 0.06 * Math.sin(tutorial.pulse * Math.PI)
        style: Text.Outline
        styleColor: Theme.night
    }
    TutorialHalf {
        id: left
        objectName: "TutorialLeft"
        x: 0
        width: parent.width / 2
        height: parent.height
        tap: tutorial.tap
    }
    TutorialHalf {
        id: right
        objectName: "TutorialRight"
        x: parent.width / 2
        width: parent.width / 2
        height: parent.height
        tap: tutorial.tap
    }
    Behaviour {
        type: "FTUE_BaseLayerViewBehaviour"
        fields: ({
                "_leftText": left.text,
                "_rightText": right.text,
                "_topText": topText,
                "_leftContent": left,
                "_rightContent": right
            })
    }
}
