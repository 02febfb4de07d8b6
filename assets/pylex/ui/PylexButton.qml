import QtQuick
import Engine
import Kit

// A button whose label comes from the garage play-set experience's own string tables.
Button {
    property string pylexLocId
    // Its own click, through the experience's mixer, in place of the app's.
    sound: ""
    Behaviour {
        id: clickSource
        type: "AudioSource"
        fields: ({
                "mixer": "pylex/audio/PylexMixer",
                "outputAudioMixerGroup": "SFX"
            })
    }
    Behaviour {
        type: "PylexPlayAudioOnClickBehaviour"
        fields: ({
                "_audioClip": "pylex/audio/clips/Click",
                "_audioSource": clickSource
            })
    }

    Behaviour {
        type: "PylexLocaliseTextBehaviour"
        fields: ({
                "_localisationKey": pylexLocId
            })
    }
}
