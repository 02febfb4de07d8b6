import QtQuick
import Engine
import Kit

// Two slanted titles that sweep in from either side over a dark band, then leave. The end of each animation is its
// completion event.
Item {
    id: card
    readonly property string playing: animator.state
    readonly property real t: animator.progress
    readonly property bool shown: playing !== "Idle" && playing !== ""
    // In 0..1: sweep in during the first fifth, hold, sweep out during the last.
    readonly property real inward: Theme.easeOut(Math.min(1, t * 5))
    readonly property real outward: Math.max(0, (t - 0.82) / 0.18)

    function state(name, seconds) {
        return {
            "name": name,
            "length": seconds,
            "events": [{
                    "time": seconds,
                    "method": "_Trigger_AnimEventListener"
                }]
        };
    }

    anchors.fill: parent
    visible: shown
    opacity: 1 - outward

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.72 * card.inward)
    }
    Slant {
        anchors.verticalCenter: parent.verticalCenter
        x: -80 + (1 - card.inward) * -parent.width
        width: parent.width + 160
        height: 330
        color: Theme.alpha(Theme.panel, 0.96)
        borderColor: Theme.teal
        borderWidth: 4
    }
    Picture {
        id: centerImage
        anchors.centerIn: parent
        width: 420
        height: 300
        opacity: 0.35
        visible: card.playing === "TargetedMissionEventComplete"
    }
    Heading {
        id: left
        objectName: "InterstitialTitleLeft"
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: 24 - (1 - card.inward) * 900
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.46
        horizontalAlignment: Text.AlignRight
        size: 150
        color: Theme.text
        localised: false
    }
    Heading {
        id: right
        objectName: "InterstitialTitleRight"
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: 24 - (1 - card.inward) * 900
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.46
        size: 150
        color: Theme.magenta
        localised: false
    }
    Animator {
        id: animator
        states: [{
                "name": "Idle"
            }, card.state("ChallengeAccepted", 1.8), card.state("EventComplete", 2.4), card.state("TargetedMissionEventComplete", 2.4)]
        transitions: [{
                "from": "ChallengeAccepted",
                "to": "Idle"
            }, {
                "from": "EventComplete",
                "to": "Idle"
            }, {
                "from": "TargetedMissionEventComplete",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "AnimEventListener"
    }
    Behaviour {
        type: "Raycaster"
        enabled: false
    }
    Behaviour {
        type: "ChallengeAcceptScreenViewBehaviour"
        fields: ({
                "_titleLeft": left,
                "_titleRight": right,
                "_centerImage": centerImage,
                "_animator": card,
                "_onCompleteListener": card
            })
    }
}
