import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D
import "../ui/cards"

// A reveal of its own: the car turning on a small lit stage beside its card and the picture of its collection.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.4, 0.8, 0.45)
        sunColor: "#c4caea"
        ambientColor: "#47538a"
        zenithColor: "#070b22"
        horizonColor: "#3a1a5e"
        groundColor: "#0a0e24"
        sunGlow: 0
    }
    Node {
        objectName: "CarReveal"

        Behaviour {
            type: "CarRevealSceneManager"
            fields: ({
                    "_carAnchor": anchor,
                    "_carRepresentation": card,
                    "_miniCollectionImage": collection
                })
        }
    }
    Camera {
        objectName: "RevealCamera"
        position: Qt.vector3d(0, 1.7, 7.5)
        eulerRotation.x: -8
        fieldOfView: 36
        backgroundColor: "#060a1f"
    }
    Node {
        objectName: "Turntable"

        Clips {
            playOnAwake: true
            wrapMode: "Loop"
            clips: [{
                    "name": "Turn",
                    "duration": 12,
                    "tracks": [{
                            "type": "PoseTrack",
                            "target": anchor,
                            "rotation": [[0, 0, 0, 0], [12, 0, 360, 0]]
                        }]
                }]
        }
        Node {
            id: anchor
            objectName: "CarAnchor"
            x: 1.2
        }
        Mesh {
            Scene.sealed: true
            mesh: "cylinder"
            position: Qt.vector3d(1.2, -0.05, 0)
            scale: Qt.vector3d(5.6, 0.1, 5.6)
            materials: Surface {
                color: "#1b2452"
                gloss: 0.5
            }
        }
    }
    Item {
        objectName: "RevealCard"
        x: 90
        y: 180
        width: 1920
        height: 1080

        CarCard {
            id: card
            width: 420
            glints: false
        }
        Picture {
            id: collection
            y: card.height + 30
            width: 420
            height: 140
        }
    }
}
