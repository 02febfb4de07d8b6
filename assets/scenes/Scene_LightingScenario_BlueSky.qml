import QtQuick
import QtQuick3D
import Engine
import Kit3D

// Midday under a clear sky.
Node {
    objectName: "Lighting_BlueSky"

    Sky {
        toSun: Qt.vector3d(0.35, 0.85, 0.4)
        sunColor: "#958f82"
        ambientColor: "#8d99ad"
        zenithColor: "#2f74dc"
        horizonColor: "#cfe5ff"
        groundColor: "#37404c"
        fogStart: 250
        fogEnd: 900
    }
    Behaviour {
        type: "LightingBehaviour"
        fields: ({
                "_postProcessingProfile": {
                    "type": "PostProcessProfile",
                    "bloom": {
                        "intensity": 0.6
                    },
                    "vignette": {
                        "intensity": 0.25
                    }
                }
            })
    }
}
