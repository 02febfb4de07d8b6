#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A UI element's rectangle, with y up. Every item has one.
///
/// The item's geometry is the truth, however the template lays it out; anchors and pivot only say how it is measured.
/// Both start at the top left corner, so the anchored position starts as (x, -y) and the size delta as the size.
/// Templates change them with a `Behaviour` of this type. Once code sets anchors, the rectangle follows its parent's
/// size. An item that QML anchors or a layout holds in place cannot be moved from here.
class RectTransform : public Component {
public:
    void Bind(Fields& fields) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// Both keep the anchored position and the size delta, and so move the rectangle.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Covers the parent, now and when it resizes.
    void Stretch();

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { Place(position, SizeDelta()); }
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta) { Place(AnchoredPosition(), sizeDelta); }
    Vec2 Size() const { return Visual().Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, Size().y}); }

    /// Of the pivot, in window pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    Rect ScreenRect() const;
    /// A window position as a point measured from the pivot.
    Vec2 ScreenToLocal(Vec2 position) const;

    /// Settles the layouts in this element and around it now, not when the frame is drawn.
    void RebuildLayout() { Visual().RebuildLayout(); }

private:
    Peer& Visual() const { return *GetObject().GetPeer(); }
    Vec2 AnchorSpan() const { return Visual().ParentSize() * (_anchorMax - _anchorMin); }
    /// From the parent's top left corner.
    Vec2 AnchorPoint() const;
    /// From the rectangle's own top left corner.
    Vec2 PivotOffset(Vec2 size) const { return size * (_pivot - Vec2(0, 1)); }
    void Place(Vec2 anchoredPosition, Vec2 sizeDelta);
    void FollowParent();

    Vec2 _anchorMin{0, 1};
    Vec2 _anchorMax{0, 1};
    Vec2 _pivot{0, 1};
    Vec2 _placedPosition;
    Vec2 _placedSizeDelta;
    bool _followsParent = false;
};

} // namespace Engine
