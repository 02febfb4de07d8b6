import QtQuick
import QtQuick3D
import Engine
import Kit3D

// A light crate that a car can knock flying, which knocks as it lands.
Node {
    id: crate
    property color tint: "#ffc531"

    objectName: "Crate"

    Mesh {
        mesh: "box"
        scale: Qt.vector3d(1.2, 1.2, 1.2)
        materials: Surface {
            color: crate.tint
            picture: "scenes/arcade/crate_face"
            gloss: 0.15
        }
    }
    Behaviour {
        type: "BoxCollider"
        fields: ({
                "size": [1.2, 1.2, 1.2],
                "friction": 0.7
            })
    }
    Behaviour {
        type: "AudioManagerCollisionAudioBehaviour"
        fields: ({
                "FmodEvent": "event:/Slingshot/Crate_Knock"
            })
    }
    Behaviour {
        type: "Rigidbody"
        fields: ({
                "mass": 0.25,
                "drag": 0.1,
                "angularDrag": 0.3
            })
    }
}
