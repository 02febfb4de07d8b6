import QtQuick
import QtQuick3D
import Engine

// A `Camera`, looking along the node's -z. Its properties are read once, on loading.
// `effects` are the blocks of its post-processing profile, such as ({ bloom: { intensity: 2 } }), or a profile's path.
Node {
    id: root
    property real fieldOfView: 60
    property real nearClip: 0.3
    property real farClip: 1000
    property int depth: 0
    property color backgroundColor: "black"
    property var hiddenLayers: []
    property var effects: ({})
    property alias enabled: camera.enabled

    Behaviour {
        id: camera
        type: "Camera"
        fields: ({
                "fieldOfView": root.fieldOfView,
                "nearClip": root.nearClip,
                "farClip": root.farClip,
                "depth": root.depth,
                "backgroundColor": root.backgroundColor,
                "hiddenLayers": root.hiddenLayers
            })
    }
    Behaviour {
        type: "PostProcessLayer"
    }
    Behaviour {
        type: "PostProcessVolume"
        fields: ({
                "profile": typeof root.effects === "string" ? root.effects : Object.assign({
                        "type": "PostProcessProfile"
                    }, root.effects)
            })
    }
    Behaviour {
        type: "FlareLayer"
    }
}
