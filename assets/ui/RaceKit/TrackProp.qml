import QtQuick
import QtQuick3D
import Engine
import Kit

// A prop beside the track that comes to life as the player's car nears it. The race poses its one state, "Play", a
// race step at a time; `place` is where it stands in the world, since the race puts the prop itself at the origin.
Node {
    id: prop
    property vector3d place
    property real length: 3
    // Seconds into the clip.
    readonly property real t: clip.progress * length
    default property alias content: spot.data

    // How far a stretch of the clip from `start` and `duration` seconds long has run, 0 to 1.
    function span(start, duration) {
        return Math.max(0, Math.min(1, (t - start) / duration));
    }
    function easeOut(x) {
        return 1 - (1 - x) * (1 - x);
    }

    Animator {
        id: clip
        states: [{
                "name": "Play",
                "length": prop.length
            }]
    }
    Node {
        id: spot
        objectName: "Spot"
        position: prop.place
    }
}
