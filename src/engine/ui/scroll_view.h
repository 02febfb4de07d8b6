#pragma once

#include "engine/ui/controls.h"

namespace Engine {

/// Scrolls its content by drag and wheel, and lets it coast on the game clock. Disabling it freezes the content.
class ScrollView : public UIComponent {
public:
    void OnAwake() override;
    void OnLateUpdate() override;

    RectTransform& Content() const { return Read<Ref<SceneObject>>("content")->GetRect(); }
    /// x runs from 0 at the left end to 1 at the right, y from 0 at the bottom to 1 at the top. Content that fits
    /// counts as standing at both 0s.
    Vec2 NormalisedPosition() const;
    /// The normalised position at which the content, coasting from its velocity, comes to rest.
    Vec2 RestingPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);

    bool IsDragging() const { return Read<bool>("dragging"); }
    /// Keeps the player from moving the content, whether or not the view is enabled.
    void SetDraggable(bool draggable) { Write("draggable", draggable); }
    /// In layout units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    /// With the normalised position, in each frame that the content has moved.
    Event<Vec2> OnValueChanged;
    Event<> OnBeginDrag;
    Event<> OnEndDrag;

protected:
    void OnEnabledChanged() override { Write("frozen", !Enabled()); }

private:
    /// How far the content can move, and how far it has, from its top left rest.
    Vec2 Travel() const { return glm::max(Content().Size() - GetRect().Size(), Vec2(0)); }
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    Vec2 _velocity;
    Vec2 _lastOffset;
};

} // namespace Engine
