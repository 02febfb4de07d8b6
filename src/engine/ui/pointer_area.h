#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// In window pixels from the lower left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// Reports the presses and drags on a `PointerArea`. A press is down for one frame at least: one released within the
/// frame it came in, as a quick tap on a slow phone is, ends in the next, so that the frame's update sees it held.
class PointerArea : public UIComponent {
public:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDisable() override;

    Event<const PointerEvent&> OnPointerDown;
    Event<const PointerEvent&> OnPointerUp;
    /// After the release of a press that never became a drag.
    Event<const PointerEvent&> OnPointerClick;
    Event<const PointerEvent&> OnBeginDrag;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnEndDrag;

private:
    void Track();
    void Press();
    void Move();
    void Release(bool cancelled);
    void EndPress(bool cancelled);

    PointerEvent _pointer;
    bool _pressed = false;
    bool _dragging = false;
    int64_t _pressedInFrame = -1;
    /// A release that waits for the frame after its press; true when it was a cancel.
    std::optional<bool> _releaseDue;
};

} // namespace Engine
