import QtQuick
import QtQuick3D
import Kit
import Kit3D

// A rare car's showroom effect: four light pillars standing well back from it, out of the way of every camera that
// looks at it, and motes that rise round it from the stage. While the idle tour runs, the pillars flare and the motes
// thicken, and the tour takes a low sweep of its own round the car.
// It stands under the car's slot, whose origin is the stage's top under the car's middle.
Node {
    id: aura

    property color glow: "#ffd35a"
    property color motes: "#fff2b8"
    readonly property real touring: look.phase("Attract", 0)
    readonly property real calming: look.phase("Calm", 1)
    // 0 beside the car, 1 in the tour.
    readonly property real flare: look.state === "Attract" ? touring : look.state === "Calm" ? 1 - calming : 0

    Animator {
        id: look
        states: [{
                "name": "Idle",
                "loop": true,
                "length": 1
            }, {
                "name": "Attract",
                "length": 1.2
            }, {
                "name": "Calm",
                "length": 0.8
            }]
        transitions: [{
                "from": "Idle",
                "to": "Attract",
                "when": {
                    "IsAttractMode": true
                }
            }, {
                "from": "Attract",
                "to": "Calm",
                "when": {
                    "IsAttractMode": false
                }
            }, {
                "from": "Calm",
                "to": "Idle"
            }]
    }

    Behaviour {
        type: "MetaGameEffect"
        fields: ({
                "_attractCameraEffectAnimator": look,
                "_attractCameraAnimator": {
                    "type": "Timeline",
                    "duration": 24,
                    "tracks": [{
                            "type": "PoseTrack",
                            "name": "Boom",
                            "rotation": [[0, 0, 20, 0], [12, 0, 200, 0], [24, 0, 380, 0]]
                        }, {
                            "type": "PoseTrack",
                            "name": "Camera",
                            "position": [[0, 0, 0.55, -5.6], [6, 0, 1.1, -6.6], [12, 0, 0.45, -5.2], [18, 0, 1.3, -7.0], [24, 0, 0.55, -5.6]],
                            "rotation": [[0, -3, 0, 0], [6, 4, 0, 0], [12, -4, 0, 0], [18, 6, 0, 0], [24, -3, 0, 0]]
                        }]
                }
            })
    }

    Repeater3D {
        model: 4
        delegate: Node {
            id: pillar
            required property int index
            position: Qt.vector3d(index % 2 ? 5.4 : -5.4, 0, index < 2 ? -8.2 : 8.2)

            // Two crossed quads, so that the pillar shows from every side.
            Repeater3D {
                model: 2
                delegate: Mesh {
                    required property int index
                    mesh: "quad"
                    y: 1.6 + aura.flare * 0.5
                    eulerRotation.y: 45 + index * 90
                    scale: Qt.vector3d(0.32 + aura.flare * 0.14, 3.2 + aura.flare, 1)
                    materials: Flare {
                        picture: "scenes/showroom/light_beam"
                        color: Qt.rgba(aura.glow.r, aura.glow.g, aura.glow.b, 0.3 + 0.35 * aura.flare + 0.08 * Math.sin(Game.time * 2.2 + pillar.index * 1.7))
                    }
                }
            }
            Mesh {
                mesh: "plane"
                y: 0.014
                scale: Qt.vector3d(0.9, 1, 0.9)
                depthBias: 40
                materials: Flare {
                    picture: "scenes/showroom/floor_ring"
                    color: Qt.rgba(aura.glow.r, aura.glow.g, aura.glow.b, 0.55 + 0.4 * aura.flare)
                }
            }
        }
    }

    Particles {
        objectName: "Motes"
        y: 0.1
        rate: 14
        life: 2.6
        area: Qt.vector3d(4.6, 0.1, 6.6)
        velocity: Qt.vector3d(0, 0.7, 0)
        spread: Qt.vector3d(0.15, 0.3, 0.15)
        gravity: -0.1
        startSize: 0.07
        endSize: 0.02
        startColor: aura.motes
        endColor: Qt.rgba(aura.glow.r, aura.glow.g, aura.glow.b, 0)
    }
    Particles {
        objectName: "TourMotes"
        visible: aura.flare > 0.05
        y: 0.1
        rate: 40
        life: 2
        area: Qt.vector3d(4.8, 0.1, 6.8)
        velocity: Qt.vector3d(0, 1.4, 0)
        spread: Qt.vector3d(0.3, 0.5, 0.3)
        startSize: 0.1
        endSize: 0.02
        startColor: aura.motes
        endColor: Qt.rgba(aura.glow.r, aura.glow.g, aura.glow.b, 0)
    }
}
