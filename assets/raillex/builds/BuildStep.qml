import QtQuick
import QtQuick3D
import Engine
import Kit3D

// One step of a guided build. While it is the current step its camera frames where its pieces go, a glowing
// footprint marks the spot and the pieces drop into place again and again; the pieces of later steps are not there
// yet. Left, it leaves its pieces in place.
Node {
    id: step
    // The pieces that this step places, and those that later steps place.
    property var pieces: []
    property var later: []
    // In the track's space: the middle of the new pieces, the footprint's size and turn, and where the camera stands
    // from that middle.
    property vector3d focus
    property vector3d footprint: Qt.vector3d(7, 0.2, 13)
    property real footprintYaw: 0
    property vector3d offset: Qt.vector3d(14, 26, 32)
    property real drop: 10
    property real seconds: 2.4

    // Pose keys are in the game's axes, whose z runs the other way.
    function slide(piece) {
        const p = piece.position;
        return {
            "type": "PoseTrack",
            "target": piece,
            "position": [[0, p.x, p.y + step.drop, -p.z], [step.seconds * 0.45, p.x, p.y, -p.z], [step.seconds, p.x, p.y, -p.z]]
        };
    }
    function shown(piece) {
        return {
            "type": "ActivationTrack",
            "target": piece,
            "clips": [{
                    "start": 0,
                    "duration": 100000
                }]
        };
    }
    function hidden(piece) {
        return {
            "type": "ActivationTrack",
            "target": piece,
            "clips": []
        };
    }

    Node {
        id: target
        position: step.focus
    }
    // The camera stands back far enough that the pieces already laid stay in the picture, clear of the track's name
    // at the top left and the steps at the bottom.
    Node {
        id: camera
        position: step.focus.plus(step.offset.times(1.25))

        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 0,
                    "fieldOfView": 42,
                    "lookAt": target
                })
        }
    }
    Mesh {
        id: ghost
        Scene.active: false
        mesh: "box"
        position: Qt.vector3d(step.focus.x, 0.05, step.focus.z)
        eulerRotation.y: step.footprintYaw
        scale: step.footprint
        materials: Surface {
            color: "#1a8f86"
            lit: false
            blend: "add"
        }
    }
    Director {
        id: loop
        duration: step.seconds
        // The footprint goes as the step ends, a moment before its last frame.
        tracks: step.pieces.map(step.slide).concat(step.pieces.map(step.shown), step.later.map(step.hidden), [{
                    "type": "ActivationTrack",
                    "target": ghost,
                    "clips": [{
                            "start": 0,
                            "duration": step.seconds * 0.99
                        }]
                }])
    }
    Behaviour {
        type: "RaillexTrackStepBehaviour"
        fields: ({
                "_stepCamera": camera,
                "_loopingAnim": loop
            })
    }
}
