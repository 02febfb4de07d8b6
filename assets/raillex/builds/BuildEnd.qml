import QtQuick
import QtQuick3D
import Engine
import Kit3D

// What plays once a track is built: every piece in place and the main camera sweeping round the track to rest on
// a view of all of it.
Node {
    id: end
    property var pieces: []
    property vector3d centre
    property real radius: 50
    property real height: 30
    property real seconds: 5
    readonly property alias director: director

    // Half a turn in front of the track, in the game's axes, whose z runs the other way.
    function sweep() {
        const keys = [];
        for (let i = 0; i <= 6; ++i) {
            const angle = Math.PI * (0.15 + 0.6 * i / 6);
            const x = end.centre.x - end.radius * Math.cos(angle);
            const z = end.centre.z + end.radius * Math.sin(angle);
            keys.push([end.seconds * i / 6, x, end.height + 6 * Math.sin(Math.PI * i / 6), -z]);
        }
        return keys;
    }

    Node {
        id: target
        position: end.centre
    }
    Node {
        id: orbit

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
        id: director
        duration: end.seconds
        wrapMode: "Hold"
        tracks: [{
                "type": "CameraTrack",
                "name": "_Camera_Track",
                "cuts": [{
                        "start": 0,
                        "camera": orbit,
                        "blend": 1.2
                    }]
            }, {
                "type": "PoseTrack",
                "target": orbit,
                "position": end.sweep()
            }].concat(end.pieces.map(piece => ({
                            "type": "ActivationTrack",
                            "target": piece,
                            "clips": [{
                                    "start": 0,
                                    "duration": 100000
                                }]
                        })))
    }
}
