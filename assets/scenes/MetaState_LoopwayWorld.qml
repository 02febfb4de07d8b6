import QtQuick
import QtQuick3D
import Kit
import Kit3D
import "loopway"

// The world of the track-set campaign: the race's track as it is built, on a play-room floor, with the portal's
// bridge, the track's manager, the booster's sound, a camera that frames the track and the celebration of a finished
// track.
Scene {
    Sky {
        toSun: Qt.vector3d(-0.3, 0.9, 0.35)
        sunColor: "#fff1dc"
        ambientColor: "#6b6f8a"
        zenithColor: "#2a3358"
        horizonColor: "#8d7d9e"
        groundColor: "#3a2f3a"
        fogStart: 400
        fogEnd: 900
    }
    Camera {
        id: trackCamera
        objectName: "TrackCamera"
        position: Qt.vector3d(0, 90, 70)
        eulerRotation.x: -52
        fieldOfView: 45
    }
    Mesh {
        objectName: "Floor"
        mesh: "plane"
        y: -0.2
        scale: Qt.vector3d(1600, 1, 1600)
        materials: Surface {
            color: "#c9a27a"
        }
    }
    Mesh {
        objectName: "Rug"
        mesh: "disc"
        y: -0.1
        scale: Qt.vector3d(190, 1, 190)
        materials: Surface {
            color: "#3f5fa8"
        }
    }
    Node {
        objectName: "PortalOutput"
        Behaviour {
            type: "LoopwayPortalOutput"
        }
    }
    Node {
        objectName: "LoopwayManager"
        Behaviour {
            type: "LoopwayManagerBehaviour"
            fields: ({
                    "viewCamera": trackCamera,
                    "_database": "loopway/LoopwayDatabase",
                    "CurrentGameMode": "Campaign",
                    "CameraRadius": 22,
                    "CameraZPos": -0.018
                })
        }
    }
    BoosterAudio {
    }
    // A finished track celebrates: rings of light sweep out over the rug from under the track, and confetti bursts
    // up around it and flutters down. Each plays once from its start whenever the track is finished again.
    Node {
        objectName: "TrackCelebration"

        Node {
            objectName: "CelebrationRings"
            Animator {
                id: rings
                readonly property bool playing: state === "Play"
                states: [{
                        "name": "Idle"
                    }, {
                        "name": "Play",
                        "length": 2.4
                    }]
                transitions: [{
                        "from": "Play",
                        "to": "Idle",
                        "atEnd": true
                    }]
            }
            Node {
                Scene.sealed: true
                visible: rings.playing

                Repeater3D {
                    model: 3

                    Mesh {
                        id: ring
                        readonly property real wave: rings.playing ? Math.max(0, Math.min(1, rings.time * 1.6 - index * 0.3)) : 0
                        mesh: "disc"
                        y: 0.05 + index * 0.02
                        scale: Qt.vector3d(10 + wave * 170, 1, 10 + wave * 170)
                        visible: wave > 0 && wave < 1
                        materials: Surface {
                            readonly property real fade: 0.55 * (1 - ring.wave)
                            color: index === 1 ? Qt.rgba(fade, 0.82 * fade, 0.25 * fade, 1) : Qt.rgba(0.13 * fade, 0.88 * fade, 0.78 * fade, 1)
                            blend: "add"
                            lit: false
                        }
                    }
                }
            }
        }
        Node {
            objectName: "CelebrationConfetti"
            Animator {
                id: confetti
                readonly property bool playing: state === "Play"
                states: [{
                        "name": "Idle"
                    }, {
                        "name": "Play",
                        "length": 4
                    }]
                transitions: [{
                        "from": "Play",
                        "to": "Idle",
                        "atEnd": true
                    }]
            }
            Node {
                Scene.sealed: true
                visible: confetti.playing

                Repeater3D {
                    model: 72

                    Mesh {
                        // Each scrap has its own spot, colour, height and spin, from its number.
                        readonly property real angle: index * 2.399
                        readonly property real reach: 3 + (index * 37 % 31)
                        readonly property real rise: 26 + (index * 13 % 17)
                        readonly property real seconds: confetti.playing ? confetti.time * 4 : 0
                        // Up fast, then down slowly, drifting outward as it falls.
                        readonly property real height: Math.max(0, rise * Math.min(1, seconds / 0.6) * (2 - Math.min(1, seconds / 0.6)) - Math.max(0, seconds - 0.6) * 8)
                        readonly property real drift: reach + Math.max(0, seconds - 0.6) * 2
                        mesh: "box"
                        position: Qt.vector3d(Math.cos(angle) * drift, 1 + height, Math.sin(angle) * drift)
                        eulerRotation: Qt.vector3d(seconds * (120 + index * 17 % 160), seconds * 90, seconds * (60 + index * 29 % 120))
                        scale: Qt.vector3d(1.8, 0.15, 1.2)
                        visible: confetti.time < 0.97
                        materials: Surface {
                            color: ["#ff2e97", "#22e0c8", "#ffd23f", "#9fb4ff", "#f07a1e", "#ffffff"][index % 6]
                            lit: false
                        }
                    }
                }
            }
        }
        Behaviour {
            type: "LoopwayWorldBehaviour"
            fields: ({
                    "_celebrationAnimators": [rings, confetti]
                })
        }
    }
}
