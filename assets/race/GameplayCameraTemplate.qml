import QtQuick
import QtQuick3D
import Engine
import Kit3D
import RaceKit

// The race's render camera, which also reads the fingers and carries the listener.
Node {
    objectName: "GameplayCamera"

    RaceCamera {
        objectName: "RaceCamera"
        Scene.tag: "MainCamera"
        backgroundColor: "#9cc8f0"
    }
    Behaviour {
        type: "InputScript"
    }
    Behaviour {
        type: "AudioManagerListenerBehaviour"
    }
}
