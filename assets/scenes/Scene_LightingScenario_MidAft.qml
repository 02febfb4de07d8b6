import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A warm, hazy afternoon with long light.
Node {
    objectName: "Lighting_MidAft"

    Sky {
        toSun: Qt.vector3d(-0.6, 0.5, 0.6)
        sunColor: "#a08c6c"
        ambientColor: "#8a8a96"
        zenithColor: "#4a78c4"
        horizonColor: "#f2dcc0"
        groundColor: "#3c3a3a"
        fogStart: 200
        fogEnd: 800
    }
    Behaviour {
        type: "LightingBehaviour"
        fields: ({
                "_postProcessingProfile": {
                    "type": "PostProcessProfile",
                    "bloom": {
                        "intensity": 0.8
                    },
                    "vignette": {
                        "intensity": 0.3
                    }
                }
            })
    }
}
