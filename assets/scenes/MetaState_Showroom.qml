import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The stage behind the menus: the selected car on a turntable floor, an orbit camera that the player drags, and a
// slow tour that takes over when the home screen is left alone.
Scene {
    Node {
        objectName: "ShowroomWorld"

        Sky {
            zenithColor: "#060B22"
            horizonColor: "#22357E"
            groundColor: "#0B1538"
            ambientColor: "#8d98c4"
            sunColor: "#b8b0a4"
            sunGlow: 0.2
            fogStart: 25
            fogEnd: 90
        }
        Mesh {
            mesh: "plane"
            scale: Qt.vector3d(200, 1, 200)
            y: -0.02
            materials: Surface {
                color: "#0B1538"
            }
        }
        Mesh {
            mesh: "disc"
            scale: Qt.vector3d(11, 1, 11)
            y: -0.01
            materials: Surface {
                color: "#19E3D0"
            }
        }
        Node {
            objectName: "ShowroomFloorLogoParent"

            Mesh {
                objectName: "DefaultFloor"
                mesh: "disc"
                scale: Qt.vector3d(10.4, 1, 10.4)
                look: [{
                        "type": "Material",
                        "parameters": {
                            "color": "#16245A",
                            "mirror": 0.35
                        }
                    }]

                Behaviour {
                    type: "PlaneReflection"
                    fields: ({
                            "_farPlaneFarClipDistance": 40,
                            "_lowQualitySettings": {
                                "reflectionMapSize": "x384"
                            }
                        })
                }
            }
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-9, 3, -12)
            scale: Qt.vector3d(0.3, 6, 0.3)
            materials: Flare {
                color: "#19E3D0"
            }
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(9, 3, -12)
            scale: Qt.vector3d(0.3, 6, 0.3)
            materials: Flare {
                color: "#FF2E97"
            }
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(-15, 3, -2)
            scale: Qt.vector3d(0.3, 6, 0.3)
            materials: Flare {
                color: "#FF2E97"
            }
        }
        Mesh {
            mesh: "box"
            position: Qt.vector3d(15, 3, -2)
            scale: Qt.vector3d(0.3, 6, 0.3)
            materials: Flare {
                color: "#19E3D0"
            }
        }
    }
    Node {
        Scene.tag: "CarParent"
        objectName: "CarParent"
    }
    Node {
        id: cameraTarget
        objectName: "CameraTarget"
        y: 0.6

        Behaviour {
            type: "GarageCameraTarget"
            fields: ({
                    "_freeLookCamera": orbit,
                    "UIReturnTime": 2
                })
        }
    }
    Node {
        id: orbit
        objectName: "ShowroomOrbit"
        y: 0.4

        Behaviour {
            type: "FreeLookCamera"
            fields: ({
                    "priority": 10,
                    "fieldOfView": 38,
                    "follow": cameraTarget,
                    "lookAt": cameraTarget,
                    "xAxis": {
                        "value": 35,
                        "speed": 160,
                        "glide": 0.25
                    },
                    "yAxis": {
                        "value": 0.45,
                        "speed": 1.2
                    },
                    "orbits": [Qt.vector2d(0.6, 8.5), Qt.vector2d(2.2, 8), Qt.vector2d(5.5, 5)]
                })
        }
        Behaviour {
            type: "DragToDollycamFreeLookAxes"
            fields: ({
                    "_defaultFreeLookValues": Qt.vector2d(35, 0.45)
                })
        }
        Behaviour {
            type: "AttractCameraBehaviour"
            fields: ({
                    "_attractCameraDelay": 20,
                    "_ceremonyAttractCameraDelay": 8,
                    "_garageCamera": camera
                })
        }
    }
    Node {
        objectName: "CameraBoom"

        Director {
            duration: 24
            wrapMode: "Loop"
            tracks: [{
                    "type": "PoseTrack",
                    "name": "Boom",
                    "rotation": [[0, 0, 0, 0], [24, 0, 360, 0]]
                }, {
                    "type": "PoseTrack",
                    "name": "Camera",
                    "position": [[0, 0, 1.6, -7.5], [12, 0, 2.6, -6], [24, 0, 1.6, -7.5]],
                    "rotation": [[0, 8, 0, 0], [12, 16, 0, 0], [24, 8, 0, 0]]
                }]
        }
        Camera {
            id: camera
            Scene.tag: "MainCamera"
            objectName: "ShowroomCamera"
            position: Qt.vector3d(0, 1.6, 7.5)
            fieldOfView: 38
            effects: ({
                    "bloom": {
                        "intensity": 1.5
                    },
                    "vignette": {
                        "intensity": 0.45
                    }
                })

            Behaviour {
                type: "PostProcessCameraFX"
            }

            Behaviour {
                type: "CameraBrain"
                fields: ({
                        "defaultBlendSeconds": 0.6
                    })
            }
        }
    }
}
