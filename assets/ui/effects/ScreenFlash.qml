import QtQuick
import Kit

// A white flash, then the picture that was taken in a frame that tilts in and flies off.
Item {
    anchors.fill: parent

    Item {
        id: preview
        readonly property real arrived: Math.min(animator.phase("Preview") * 6, 1)
        readonly property real departed: Math.max(animator.phase("Preview") * 6 - 5, 0)

        x: parent.width * 0.35
        y: parent.height * 0.2
        width: parent.width * 0.3
        height: parent.height * 0.6
        // Drawn unseen from the flash on, so that the picture is decoded by the time it shows, and never as a blank
        // frame.
        visible: animator.state !== "Idle"
        opacity: animator.state === "Preview" && screenShot.ready ? 1 - departed : 0
        rotation: -4 * arrived
        scale: 1.3 - 0.3 * arrived - 0.5 * departed
        // Its width changes with the picture, and its left edge stays.
        transform: Translate {
            x: (preview.parent.width - preview.width) / 2 - preview.x
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.gapSmall
            radius: Theme.radiusSmall
            color: Theme.text
        }
        Picture {
            id: screenShot
            anchors.fill: parent
        }
        Behaviour {
            type: "RectTransform"
            fields: ({
                    "anchorMin": [0.35, 0.2],
                    "anchorMax": [0.65, 0.8],
                    "pivot": [0, 0]
                })
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.text
        opacity: 1 - animator.phase("Flash", 1)
    }
    Animator {
        id: animator
        states: [{
                "name": "Idle"
            }, {
                "name": "Flash",
                "length": 0.35
            }, {
                "name": "Preview",
                "length": 1.8
            }]
        transitions: [{
                "from": "Idle",
                "to": "Flash",
                "trigger": "Flash"
            }, {
                "from": "Flash",
                "to": "Preview",
                "when": {
                    "TextureReady": true
                },
                "atEnd": true
            }, {
                "from": "Preview",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "ScreenFlash"
        fields: ({
                "_animator": animator,
                "_screenShotImage": screenShot,
                "_previewParent": preview
            })
    }
}
