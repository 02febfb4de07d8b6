/*
 * Turns the item's press, move, release and cancel signals into pointer events. Press opens a
 * press, Move may turn it into a drag, and Release ends it through EndPress, at once or, within
 * the press's own frame, by way of OnUpdate. Moves and releases that come while `_pressed` is
 * false are dropped.
 */
#include "engine/ui/pointer_area.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float DragThresholdPixels = 10;

} // namespace

REGISTER_COMPONENT(PointerArea);

void PointerArea::OnAwake() {
    Listen("pressed", [this] { Press(); });
    Listen("positionChanged", [this] { Move(); });
    Listen("released", [this] { Release(false); });
    Listen("canceled", [this] { Release(true); });
}

void PointerArea::Track() {
    // The item's y runs down and ToScreen is given y up, hence the minus.
    const Vec2 position = Visual().ToScreen({Read<float>("mouseX"), -Read<float>("mouseY")});
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
}

void PointerArea::OnUpdate() {
    if (_releaseDue && Time::Frame() != _pressedInFrame)
        EndPress(*std::exchange(_releaseDue, std::nullopt));
}

void PointerArea::OnDisable() {
    // Nothing would end it later.
    if (_releaseDue)
        EndPress(*std::exchange(_releaseDue, std::nullopt));
}

void PointerArea::Press() {
    // A second press may come before the first one's delayed release, whose up and click must be
    // reported before this down.
    if (_releaseDue)
        EndPress(*std::exchange(_releaseDue, std::nullopt));
    _pressedInFrame = Time::Frame();
    if (!(_pressed = IsActiveAndEnabled()))
        return;
    Track();
    // Track has just measured the way from the previous press's last position, which is no
    // movement of this one.
    _pointer.delta = {};
    _pointer.pressPosition = _pointer.position;
    OnPointerDown(_pointer);
}

void PointerArea::Move() {
    if (!_pressed)
        return;
    Track();
    // Exactly 10 pixels is still a click. Once begun, a drag stays one even if the pointer returns
    // to where it was pressed.
    if (!_dragging && glm::distance(_pointer.position, _pointer.pressPosition) > DragThresholdPixels) {
        _dragging = true;
        OnBeginDrag(_pointer);
    }
    if (_dragging)
        OnDrag(_pointer);
}

void PointerArea::Release(bool cancelled) {
    if (!_pressed || _releaseDue)
        return;
    if (Time::Frame() == _pressedInFrame) {
        _releaseDue = cancelled;
        return;
    }
    EndPress(cancelled);
}

void PointerArea::EndPress(bool cancelled) {
    // Cleared before the events go out, so a handler that leads back here finds no press to end
    // twice.
    if (!std::exchange(_pressed, false))
        return;
    OnPointerUp(_pointer);
    if (std::exchange(_dragging, false))
        OnEndDrag(_pointer);
    else if (!cancelled)
        OnPointerClick(_pointer);
}

} // namespace Engine
