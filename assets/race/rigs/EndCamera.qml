import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The end of a race, placed on the finish line: a low shot from beside the line as the cars come through.
Node {
    objectName: "EndCameraRig"

    Node {
        id: finish
        objectName: "FinishPoint"
        y: 1
    }
    Node {
        id: target
        objectName: "CarTarget"
    }
    Node {
        id: beside
        objectName: "EndSideCamera"
        position: Qt.vector3d(18, 4, -70)

        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 0,
                    "fieldOfView": 45,
                    "lookAt": target
                })
        }
    }
    Director {
        duration: 3
        tracks: [{
                "type": "PoseTrack",
                "target": beside,
                "position": [[0, 18, 4, 70], [3, 14, 5, 95]]
            }, {
                "type": "CameraTrack",
                "name": "Dollycam Track",
                "cuts": [{
                        "start": 0,
                        "camera": beside,
                        "blend": 0.3
                    }]
            }]
    }
    Behaviour {
        type: "DollycamTargetContainer"
        fields: ({
                "carTargetObject": target
            })
    }
}
