import QtQuick
import Engine
// Named last, so that the kit's Animator hides the one of Qt Quick.
import Kit

// The root of a screen: it fills its layer, and fades in and out with the four states of its animator.
Item {
    id: screen
    property real showSeconds: 0.25
    property real hideSeconds: 0.15
    property bool fades: true
    // Animator events of the two moving states, and further states, transitions and layers of the same animator.
    property var showEvents: []
    property var hideEvents: []
    property var moreStates: []
    property var moreTransitions: []
    property var moreLayers: []
    readonly property alias animator: animator
    // 0 hidden to 1 shown, eased; for sliding parts in, as in `x: -200 * (1 - screen.shown)`.
    readonly property real shown: animator.state === "Deactivated" ? 0 : animator.state === "Activating" ? Theme.easeOut(animator.progress) : animator.state === "Deactivating" ? 1 - animator.progress : 1

    function viewState(name, reported, length, events) {
        return {
            "name": name,
            "length": length,
            "events": events,
            "behaviours": [{
                    "type": "UIScreenStateMachineBehaviour",
                    "_uiViewState": reported
                }]
        };
    }

    // Set for one frame while a kept screen waits for its opening: it is drawn then, too faint to be seen, so that
    // its pictures reach the renderer and the shaders that fade it in are readied before it opens, not in its first
    // frame. The renderer leaves out what is fainter still, as a screen that is fully faded out.
    property bool drawnAhead: false

    anchors.fill: parent
    opacity: drawnAhead ? 0.002 : fades ? shown : 1

    Animator {
        id: animator
        unscaledTime: true
        moreLayers: screen.moreLayers
        states: [screen.viewState("Deactivated", "Deactivated", 0, []), screen.viewState("Activating", "Activating", screen.showSeconds, screen.showEvents), screen.viewState("Activated", "Activated", 0, []), screen.viewState("Deactivating", "Deactiving", screen.hideSeconds, screen.hideEvents)].concat(screen.moreStates)
        transitions: [{
                "from": "Deactivated",
                "to": "Activating",
                "when": {
                    "IsActivated": true
                }
            }, {
                "from": "Activating",
                "to": "Activated"
            }, {
                "from": "Activated",
                "to": "Deactivating",
                "when": {
                    "IsActivated": false
                }
            }, {
                "from": "Deactivating",
                "to": "Deactivated"
            }].concat(screen.moreTransitions)
    }
}
