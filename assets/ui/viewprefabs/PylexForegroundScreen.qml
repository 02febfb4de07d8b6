import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The curtain that covers a switch from one game mode to the next: slanted neon panels sweep in across the whole
// window and away again once the next mode is ready.
Screen {
    id: screen
    fades: false

    readonly property real cover: curtain.state === "Activating" ? Theme.easeOut(curtain.progress) : curtain.state === "Deactivating" ? 1 - Theme.easeOut(curtain.progress) : 0

    Repeater {
        model: 5
        Slant {
            required property int index
            Scene.sealed: true
            x: -500 + index * 520 - 2600 * (1 - screen.cover) * (index % 2 ? -1 : 1)
            y: -300
            width: 720
            height: 1680
            color: [Theme.night, Theme.panel, Theme.night, Theme.panelRaised, Theme.night][index]
            visible: screen.cover > 0
        }
    }
    Heading {
        Scene.sealed: true
        anchors.centerIn: parent
        text: "Pylex"
        size: Theme.sizeHero
        color: Theme.teal
        opacity: screen.cover
        visible: screen.cover > 0
    }
    Item {
        PylexShowHide {
            id: curtain
            showSeconds: 0.35
            hideSeconds: 0.45
        }
    }
    Label {
        id: buildInfo
        x: Theme.margin
        y: parent.height - 60
        width: 600
        height: 40
        size: Theme.sizeTiny
        color: Theme.textFaint
    }
    // The sweep that the panels make as they come in.
    Item {
        Behaviour {
            id: transitionSource
            type: "AudioSource"
            fields: ({
                    "mixer": "pylex/audio/PylexMixer",
                    "outputAudioMixerGroup": "SFX"
                })
        }
        Behaviour {
            id: transitionSound
            type: "PylexAudioListBehaviour"
            fields: ({
                    "_audioClipList": ["pylex/audio/clips/Transition"],
                    "_audioSource": transitionSource
                })
        }
    }
    Behaviour {
        type: "PylexForegroundScreenViewBehaviour"
        fields: ({
                "_transitionAnimator": curtain,
                "_transitionAudioListBehaviour": transitionSound,
                "_buildInformationText": buildInfo
            })
    }
}
