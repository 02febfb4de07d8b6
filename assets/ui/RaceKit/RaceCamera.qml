import QtQuick
import Kit
import Kit3D

// The camera that shows a race: a soft bloom that the race turns up as time seems to slow, and a kick of bloom,
// vignette, colour and fringes when a boost starts (the state "BoostPostFx" of its animator).
Camera {
    id: camera
    fieldOfView: 60
    nearClip: 0.5
    farClip: 1400
    effects: ({
            "bloom": {
                "intensity": 0.5,
                "threshold": 0.85
            },
            "vignette": {
                "intensity": 0.22,
                "smoothness": 0.5
            },
            "chromaticAberration": {
                "intensity": 0
            },
            "colorGrading": {
                "saturation": 10
            }
        })

    Animator {
        id: fx
        states: [{
                "name": "Idle"
            }, {
                "name": "BoostPostFx",
                "length": 0.9
            }]
        transitions: [{
                "from": "BoostPostFx",
                "to": "Idle"
            }]
    }
    Behaviour {
        // Strongest as the boost fires, gone by the end of the state.
        readonly property real kick: fx.phase("BoostPostFx") > 0 ? Math.pow(1 - fx.phase("BoostPostFx"), 2) : 0
        property var offsets: ({
                "_bloomIntensityOffset": 1.4 * kick,
                "_vignetteIntensityOffset": 0.22 * kick,
                "_chromaticAbberationIntensityOffset": 0.7 * kick,
                "_colourGradingSaturationOffset": 25 * kick
            })

        type: "PostProcessAnimationBehaviour"
    }
    Behaviour {
        type: "PostProcessCameraFX"
    }
}
