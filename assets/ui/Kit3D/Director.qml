import QtQuick
import Engine

// A `PlayableDirector`. Looks may bind to `time` and `playing`. With a `duration`, it starts with a timeline of these
// `tracks`, each { type, name, target } and:
//   "PoseTrack"        position, rotation (degrees), scale: [[time, x, y, z], ...], local and in the game's axes
//   "ActivationTrack"  clips: [{ start, duration }]; the target is active only within them
//   "CameraTrack"      cuts: [{ start, camera, blend }]; the target holds a `CameraBrain`; no camera lets it choose
//   "AudioManagerSoundTrack"  clips: [{ type, start, duration, ... }] that play an event ("AudioManagerSoundPlayable"),
//                      drive a race car's engine ("AudioManagerCarAudioPlayable") or send a value
//                      ("AudioManagerFmodParameterPlayable") while the playhead is inside them
//   "CarAnimatorTrack" rotation (degrees), offset: [[time, x, y, z], ...] of the target's `CarAnimator`, which turns
//                      the car that a race's camera rig holds about its pivot; both return to zero when it stops
Behaviour {
    property real duration: 0
    property var tracks: []
    // "None", "Loop" or "Hold".
    property string wrapMode: "None"
    property bool playOnAwake: false
    // Written by the engine.
    property real time: 0
    property bool playing: false

    // Rises smoothly from 0 to 1 between two times.
    function ramp(from, to) {
        const t = Math.max(0, Math.min(1, (time - from) / (to - from)));
        return t * t * (3 - 2 * t);
    }

    type: "PlayableDirector"
    fields: ({
            "timeline": duration > 0 ? {
                "type": "Timeline",
                "duration": duration,
                "tracks": tracks
            } : null,
            "wrapMode": wrapMode,
            "playOnAwake": playOnAwake
        })
}
