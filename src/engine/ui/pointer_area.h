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

/// Reports the presses and drags on a `PointerArea`.
class PointerArea : public UIComponent {
public:
    void OnAwake() override;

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

    PointerEvent _pointer;
    bool _pressed = false;
    bool _dragging = false;
};

} // namespace Engine
