import QtQuick
import QtQuick3D
import Kit3D

// What a car model shows in a race beyond its body: sparks where it scrapes a wall, tyre smoke and skid marks,
// exhaust and boost flames, speed lines and a glow while boosting, and the boost skin that follows the track beside
// it. Put it on the car model's root; the sizes are the car's, in metres, with the front towards -z. The boost skin's
// meshes start switched off, so that the car has only its own shape in the showroom, in AR and in the arcade: a race's
// car visuals switch them on.
Node {
    id: fx

    // The car's body, which the boost skin copies and measures from.
    property Node body: null
    property real halfWidth: 0.95
    property real length: 4.2
    property real height: 1.2
    readonly property real rear: length / 2
    // The boost colours of the player's car and of the opponent.
    property color playerTint: "#35e6ff"
    property color opponentTint: "#ff3d9a"

    Node {
        id: scrapeLeft
        position: Qt.vector3d(-fx.halfWidth, 0.35, 0.2)
    }
    Node {
        id: scrapeRight
        position: Qt.vector3d(fx.halfWidth, 0.35, 0.2)
    }
    Node {
        id: smokeLeft
        position: Qt.vector3d(-fx.halfWidth + 0.25, 0.15, fx.rear - 0.6)
    }
    Node {
        id: smokeRight
        position: Qt.vector3d(fx.halfWidth - 0.25, 0.15, fx.rear - 0.6)
    }
    Node {
        id: exhaustLeft
        position: Qt.vector3d(-0.35, 0.35, fx.rear)
    }
    Node {
        id: exhaustRight
        position: Qt.vector3d(0.35, 0.35, fx.rear)
    }
    Node {
        id: boostMount
        position: Qt.vector3d(0, 0.45, fx.rear + 0.1)
    }
    Node {
        id: speedLinesMount
        position: Qt.vector3d(0, fx.height, -14)
    }
    Node {
        id: overflowMount
        position: Qt.vector3d(0, fx.height / 2, 0)
    }
    Node {
        id: skidLeft
        position: Qt.vector3d(-fx.halfWidth + 0.3, 0.03, fx.rear - 0.6)
    }
    Node {
        id: skidRight
        position: Qt.vector3d(fx.halfWidth - 0.3, 0.03, fx.rear - 0.6)
    }

    Behaviour {
        type: "CarParticleControllerBehaviour"
        fields: ({
                "ScrapeTemplate": sparks,
                "ScrapeLeftTransforms": [scrapeLeft],
                "ScrapeRightTransforms": [scrapeRight],
                "TireSmokeTemplate": smoke,
                "TireSmokeTransforms": [smokeLeft, smokeRight],
                "ExhaustTemplate": exhaust,
                "ExhaustTransforms": [exhaustLeft, exhaustRight],
                "BoostTemplate": flame,
                "BoostTransforms": [boostMount],
                "SpeedLinesTemplate": speedLines,
                "SpeedLinesTransform": [speedLinesMount],
                "OverflowTemplate": overflow,
                "OverflowTransform": [overflowMount],
                "TireSkidTemplate": skid,
                "TireSkidTransform": [skidLeft, skidRight]
            })
    }

    // The boost skin: a glowing sheath that trails the car along the track, and a tinted copy of the body.
    Mesh {
        id: sheath
        Scene.active: false
        mesh: "box"
        scale: Qt.vector3d(fx.halfWidth * 2.3, fx.height * 1.1, fx.length * 1.15)
        Behaviour {
            id: sheathFollower
            type: "MultiEffectRouteFollower"
            fields: ({
                    "type": "BOOST",
                    "material": {
                        "type": "Material",
                        "shader": "Flare"
                    },
                    "segments": [{
                            "playerCarTrackDistanceOffset": -0.6,
                            "aiCarTrackDistanceOffset": -0.6,
                            "followObject": sheath
                        }],
                    "yawScaleResponseX": {
                        "curve": [[0, 0], [1, 1]],
                        "inMin": 0,
                        "inMax": 10,
                        "outMin": fx.halfWidth * 2.3,
                        "outMax": fx.halfWidth * 2.8
                    },
                    "yawScaleResponseY": {
                        "curve": [[0, 0], [1, 1]],
                        "inMin": 0,
                        "inMax": 10,
                        "outMin": fx.height * 1.1,
                        "outMax": fx.height * 1.1
                    }
                })
        }
    }
    Node {
        id: trailGlow
        Scene.active: false
        Mesh {
            mesh: "quad"
            eulerRotation.x: -90
            scale: Qt.vector3d(fx.halfWidth * 1.6, fx.length * 2.5, 1)
            y: 0.06
            z: fx.length * 1.25
        }
        // The glow lies close behind the car, where its picture is never drawn much smaller than it is: it needs no
        // chain of smaller copies, with which the software renderer would hold some 20 MB more through a race.
        Behaviour {
            id: trailFollower
            type: "MultiEffectRouteFollower"
            fields: ({
                    "type": "BOOST",
                    "material": {
                        "type": "Material",
                        "shader": "Flare",
                        "parameters": {
                            "picture": "ui/art/race/boost_trail",
                            "mipmapped": false
                        }
                    },
                    "segments": [{
                            "playerCarTrackDistanceOffset": -fx.length * 0.4,
                            "aiCarTrackDistanceOffset": -fx.length * 0.4,
                            "followObject": trailGlow
                        }],
                    "yawScaleResponseX": {
                        "curve": [[0, 0], [1, 1]],
                        "inMin": 0,
                        "inMax": 10,
                        "outMin": 1,
                        "outMax": 1.6
                    },
                    "yawScaleResponseY": {
                        "outMin": 1,
                        "outMax": 1
                    }
                })
        }
    }
    Behaviour {
        type: "CarVisualEffectsSystem"
        fields: ({
                "animatedTextureEffectOuterSheath": {
                    "effect": sheathFollower,
                    "playerEffectTintColour": Qt.rgba(fx.playerTint.r, fx.playerTint.g, fx.playerTint.b, 0.35),
                    "aiEffectTintColour": Qt.rgba(fx.opponentTint.r, fx.opponentTint.g, fx.opponentTint.b, 0.35),
                    "alphaCurve": {
                        "duration": 1.3,
                        "multiplier": 1,
                        "curve": [[0, 0], [0.12, 1], [0.75, 0.6], [1, 0]]
                    }
                },
                "animatedTextureEffectSides": {
                    "effect": trailFollower,
                    "playerEffectTintColour": Qt.rgba(fx.playerTint.r, fx.playerTint.g, fx.playerTint.b, 0.6),
                    "aiEffectTintColour": Qt.rgba(fx.opponentTint.r, fx.opponentTint.g, fx.opponentTint.b, 0.6),
                    "alphaCurve": {
                        "duration": 1.3,
                        "multiplier": 1,
                        "curve": [[0, 0], [0.15, 1], [0.7, 0.8], [1, 0]]
                    }
                },
                "skinEffect": {
                    "skinfocus": fx.body,
                    "carSkinMaterial": {
                        "type": "Material",
                        "shader": "Flare"
                    },
                    "playerEffectTintColour": fx.playerTint,
                    "aiEffectTintColour": fx.opponentTint,
                    "skinAlphaCurve": {
                        "duration": 0.4,
                        "multiplier": 0.45,
                        "curve": [[0, 0], [0.5, 1], [1, 0.7]]
                    }
                }
            })
    }

    Component {
        id: sparks
        // A short burst that the scrape renews while it lasts.
        Particles {
            loop: false
            duration: 0.25
            burst: 24
            rate: 220
            life: 0.3
            velocity: Qt.vector3d(0, 3, 9)
            spread: Qt.vector3d(4, 2.5, 4)
            gravity: 12
            startSize: 0.45
            endSize: 0.08
            stretch: 0.05
            startColor: "#fff0b0"
            endColor: "#00ff5a00"
        }
    }
    Component {
        id: smoke
        Particles {
            rate: 30
            life: 0.5
            worldSpace: true
            velocity: Qt.vector3d(0, 1, 3)
            spread: Qt.vector3d(1, 0.6, 1)
            startSize: 0.3
            endSize: 1.3
            startColor: "#50c8d0e0"
            blend: "alpha"
        }
    }
    Component {
        id: exhaust
        Particles {
            rate: 60
            life: 0.16
            velocity: Qt.vector3d(0, 0.3, 6)
            spread: Qt.vector3d(0.4, 0.4, 1)
            startSize: 0.35
            endSize: 0.1
            startColor: "#ff9a3a"
            endColor: "#00ff2050"
        }
    }
    Component {
        id: flame
        Particles {
            rate: 120
            life: 0.22
            velocity: Qt.vector3d(0, 0, 12)
            spread: Qt.vector3d(0.8, 0.6, 2)
            area: Qt.vector3d(0.6, 0.2, 0)
            startSize: 0.8
            endSize: 0.15
            stretch: 0.03
            startColor: "#9af4ff"
            endColor: "#00ff40c0"
        }
    }
    Component {
        id: speedLines
        // Streaks that rush past the camera.
        Particles {
            rate: 160
            life: 0.3
            worldSpace: true
            area: Qt.vector3d(16, 7, 4)
            velocity: Qt.vector3d(0, 0, 30)
            startSize: 0.05
            endSize: 0.05
            stretch: 0.08
            startColor: "#e0ffffff"
            endColor: "#00ffffff"
        }
    }
    Component {
        id: overflow
        Particles {
            rate: 50
            life: 0.5
            worldSpace: true
            area: Qt.vector3d(fx.halfWidth * 2, fx.height, fx.length)
            velocity: Qt.vector3d(0, 1.5, 4)
            spread: Qt.vector3d(1, 1, 1)
            startSize: 0.12
            endSize: 0
            startColor: fx.playerTint
        }
    }
    Component {
        id: skid
        Trail {
            life: 0.45
            width: 0.22
            startColor: "#50101014"
        }
    }
}
