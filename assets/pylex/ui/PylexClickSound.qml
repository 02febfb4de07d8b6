import Engine

// The click of a button of the garage play-set experience: its own click, through the experience's mixer, in place of
// the app's. Declared inside the button, beside `sound: ""`.
Behaviour {
    type: "PylexPlayAudioOnClickBehaviour"
    fields: ({
            "_audioClip": "pylex/audio/clips/Click",
            "_audioSource": clickSource
        })
    Behaviour {
        id: clickSource
        type: "AudioSource"
        fields: ({
                "mixer": "pylex/audio/PylexMixer",
                "outputAudioMixerGroup": "SFX"
            })
    }
}
