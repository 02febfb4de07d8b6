import QtQuick
import Engine

// A state machine on the game clock. Bind looks to `state`, `progress`, `phase()` and `parameters`.
//   states:      [{ name, length (seconds), loop, events: [{ time, method, argument }], behaviours: [{ type, ... }] }]
//   transitions: [{ from (left out: any), to, when: { parameter: value }, trigger, atEnd }]
// The first state is the initial one. A transition without `when` or `trigger` waits for its state's end. Events are
// messages to the components of the same object. `moreLayers` are further { states, transitions }.
Behaviour {
    property var states: []
    property var transitions: []
    property var moreLayers: []
    property bool unscaledTime: false
    // Written by the engine: { state, time } for each layer, and the parameters as numbers.
    property var current: []
    property var parameters: ({})
    readonly property string state: current.length > 0 ? current[0].state : ""
    // Normalised: 1 at the state's end. Only a looping state is followed further.
    readonly property real time: current.length > 0 ? current[0].time : 0
    readonly property real progress: Math.min(time, 1)

    // The progress of the named state while it is current in any layer, and `otherwise` (0) when it is not.
    function phase(name, otherwise) {
        const layer = current.find(each => each.state === name);
        return layer ? Math.min(layer.time, 1) : otherwise || 0;
    }

    type: "Animator"
    fields: ({
            "layers": [{
                    "states": states,
                    "transitions": transitions
                }].concat(moreLayers),
            "unscaledTime": unscaledTime
        })
}
