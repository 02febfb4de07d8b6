#pragma once

#include "engine/math/math.h"

#include <deque>
#include <set>
#include <vector>

namespace Engine {

/// `Back` is the phone's back key (Escape); `Left` and `Right` are the arrows and A and D. The letters serve the
/// free camera. `F1` and `Shift` are the desktop's own, for what stands in for the world around the phone; the toy
/// bench also reads `F` and `L`. `D` is the D key itself, which is also `Right`, for a developer's shift with D.
enum class Key { Back, Left, Right, Space, W, S, E, Q, F1, Shift, F, L, D };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, in pixels from the lower left corner. The mouse is finger 0.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
};

/// Raw input of this frame, whatever the UI made of it.
namespace Input {

const std::vector<Touch>& Touches();
bool KeyDown(Key key);
bool KeyHeld(Key key);
/// Wheel notches, positive away from the player.
float Wheel();
/// How far the mouse moved, in pixels, with its right button held.
Vec2 RightDrag();
/// While off, only the first finger down counts.
void SetMultiTouchEnabled(bool enabled);
bool MultiTouchEnabled();
/// While on, `Left` and `Right` hold a finger on their half of the screen, and `Space` taps both halves at once.
void SetKeyboardFingers(bool enabled);
Vec2 ScreenSize();

} // namespace Input

/// Where the window and tests put raw input; a global. It shows from the next frame on, and a press that is shorter
/// than a frame is spread over two.
class InputFeed {
public:
    void PressFinger(int fingerId, Vec2 position) { _pending.push_back({fingerId, TouchPhase::Began, position}); }
    void MoveFinger(int fingerId, Vec2 position) { _pending.push_back({fingerId, TouchPhase::Moved, position}); }
    void ReleaseFinger(int fingerId, Vec2 position) { _pending.push_back({fingerId, TouchPhase::Ended, position}); }
    void SetKey(Key key, bool held);
    void TurnWheel(float notches) { _pendingWheel += notches; }
    void DragRight(Vec2 pixels) { _pendingRightDrag += pixels; }

    void BeginFrame();

    std::vector<Touch> touches;
    std::set<Key> keysDown;
    std::set<Key> keysHeld;
    float wheel = 0;
    Vec2 rightDrag;
    bool multiTouch = true;
    bool keyboardFingers = false;

private:
    /// False when the change has to wait for the next frame.
    bool Apply(const Touch& change);
    void PlayKeyboardFingers();

    std::deque<Touch> _pending;
    std::set<Key> _pendingKeys;
    std::set<Key> _keysAsFingers;
    float _pendingWheel = 0;
    Vec2 _pendingRightDrag;
};

} // namespace Engine
