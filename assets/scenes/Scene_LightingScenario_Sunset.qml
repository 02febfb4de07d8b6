import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A low sun in magenta and orange.
Node {
    objectName: "Lighting_Sunset"

    Sky {
        toSun: Qt.vector3d(0.7, 0.18, -0.7)
        sunColor: "#b07a56"
        ambientColor: "#7a6a8c"
        zenithColor: "#34307a"
        horizonColor: "#ff9a6a"
        groundColor: "#2c2434"
        fogStart: 180
        fogEnd: 700
        sunGlow: 0.9
    }
    Behaviour {
        type: "LightingBehaviour"
        fields: ({
                "_postProcessingProfile": {
                    "type": "PostProcessProfile",
                    "bloom": {
                        "intensity": 1.1
                    },
                    "vignette": {
                        "intensity": 0.35
                    }
                }
            })
    }
}
