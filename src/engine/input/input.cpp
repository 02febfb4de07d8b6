/*
 * Gathers raw input as it arrives and shows it as one steady picture per frame. Keys, wheel and
 * drag collect in pending fields and finger changes in a queue; `BeginFrame` moves them into the
 * public fields, which the `Input` functions read from the global feed. It has to run once per
 * frame, before the code that reads input. The queue keeps its order, so a finger change that must
 * wait holds back those behind it.
 */
#include "engine/input/input.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/host.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace Input {

const std::vector<Touch>& Touches() {
    return Global<InputFeed>().touches;
}
bool KeyDown(Key key) {
    return Global<InputFeed>().keysDown.contains(key);
}
bool KeyHeld(Key key) {
    return Global<InputFeed>().keysHeld.contains(key);
}
float Wheel() {
    return Global<InputFeed>().wheel;
}
Vec2 RightDrag() {
    return Global<InputFeed>().rightDrag;
}
void SetMultiTouchEnabled(bool enabled) {
    Global<InputFeed>().multiTouch = enabled;
}
bool MultiTouchEnabled() {
    return Global<InputFeed>().multiTouch;
}

void SetKeyboardFingers(bool enabled) {
    Global<InputFeed>().keyboardFingers = enabled;
}

Vec2 ScreenSize() {
    const Host* host = FindService<Host>();
    return host ? host->ScreenSize() : Vec2(1920, 1080);
}

} // namespace Input

// A repeated press of a held key adds nothing. `keysHeld` changes at once but `keysDown` waits for
// `BeginFrame`, so a key tapped between two frames still shows as down, though not as held.
void InputFeed::SetKey(Key key, bool held) {
    if (!held)
        keysHeld.erase(key);
    else if (keysHeld.insert(key).second)
        _pendingKeys.insert(key);
}

void InputFeed::BeginFrame() {
    keysDown = std::exchange(_pendingKeys, {});
    wheel = std::exchange(_pendingWheel, 0.0f);
    rightDrag = std::exchange(_pendingRightDrag, {});

    // Runs before the queue is applied, so that these fingers can show in this same frame.
    PlayKeyboardFingers();
    // Touches that ended have been seen for a frame and go. The rest are reset, because `Apply`
    // takes a phase of `Began` to mean that the finger came down in this frame.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches)
        touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}, Time::UnscaledDelta()};
    while (!_pending.empty() && Apply(_pending.front()))
        _pending.pop_front();
}

void InputFeed::PlayKeyboardFingers() {
    const Vec2 left = Input::ScreenSize() * Vec2(0.25f, 0.5f);
    const Vec2 right = Input::ScreenSize() * Vec2(0.75f, 0.5f);
    const auto hold = [this](Key key, int fingerId, Vec2 position) {
        // `keysDown` catches a tap shorter than a frame: the finger is pressed in this frame and
        // released in the next. Turning `keyboardFingers` off releases held fingers too.
        const bool held = keyboardFingers && (keysHeld.contains(key) || keysDown.contains(key));
        if (held && _keysAsFingers.insert(key).second)
            PressFinger(fingerId, position);
        else if (!held && _keysAsFingers.erase(key) > 0)
            ReleaseFinger(fingerId, position);
    };
    hold(Key::Left, 1, left);
    hold(Key::Right, 2, right);

    // All four changes are queued at once, but `Apply` refuses a release in the frame of its
    // press, so the releases show a frame later.
    if (keyboardFingers && keysDown.contains(Key::Space)) {
        PressFinger(3, left);
        PressFinger(4, right);
        ReleaseFinger(3, left);
        ReleaseFinger(4, right);
    }
}

bool InputFeed::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Later moves and releases of a finger that was turned away here are dropped; returning
        // true keeps them from blocking the queue.
        if (change.phase == TouchPhase::Began && (multiTouch || touches.empty()))
            touches.push_back(change);
        return true;
    }
    // A press and a release each stay visible for a whole frame before the same finger changes
    // again.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;

    touch->phase = change.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    // Several moves in a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    return true;
}

} // namespace Engine
