import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The race's render camera, which also reads the fingers and carries the listener.
Node {
    objectName: "GameplayCamera"

    Camera {
        objectName: "RaceCamera"
        Scene.tag: "MainCamera"
        fieldOfView: 60
        nearClip: 0.5
        farClip: 1400
        backgroundColor: "#9cc8f0"
    }
    Behaviour {
        type: "InputScript"
    }
    Behaviour {
        type: "AudioManagerListenerBehaviour"
    }
}
