/*
 * Measures and places an item's rectangle by its anchors and pivot. The getters work from the
 * item's present geometry, while moves and resizes go through Place, which also records the
 * anchored position and size delta. FollowParent repeats that placement at each drawing, so the
 * record must hold the latest values.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/services.h"
#include "engine/runtime.h"

namespace Engine {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Bind(Fields& fields) {
    fields.Optional("anchorMin", _anchorMin);
    fields.Optional("anchorMax", _anchorMax);
    fields.Optional("pivot", _pivot);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Both are computed from the anchors, so they must be read before these change.
    const Vec2 position = AnchoredPosition();
    const Vec2 sizeDelta = SizeDelta();
    _anchorMin = min;
    _anchorMax = max;
    Place(position, sizeDelta);
    // With both anchors at the top left, the anchor point and span are zero for any parent size,
    // so there is nothing to follow.
    if (min != Vec2(0, 1) || max != Vec2(0, 1))
        FollowParent();
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Place(position, SizeDelta());
}

void RectTransform::Stretch() {
    _pivot = Vec2(0.5f);
    SetAnchors({0, 0}, {1, 1});
    // SetAnchors has placed the old position and size delta again; zeros replace them, also in the
    // record that following uses.
    Place({}, {});
}

Vec2 RectTransform::AnchorPoint() const {
    // In a 200 by 100 parent, stretched anchors and a centred pivot give (0.5, 0.5) - (0, 1), so
    // (100, -50): the parent's centre.
    return Visual().ParentSize() * (glm::mix(_anchorMin, _anchorMax, _pivot) - Vec2(0, 1));
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Visual().Position()) + PivotOffset(Size()) - AnchorPoint();
}
Vec2 RectTransform::SizeDelta() const {
    return Size() - AnchorSpan();
}

void RectTransform::Place(Vec2 anchoredPosition, Vec2 sizeDelta) {
    _placedPosition = anchoredPosition;
    _placedSizeDelta = sizeDelta;
    const Vec2 size = AnchorSpan() + sizeDelta;
    Visual().SetSize(size);
    Visual().SetPosition({AnchorPoint() + anchoredPosition - PivotOffset(size), 0});
}

void RectTransform::FollowParent() {
    // One registration is enough, since the handler reads the recorded values anew each time.
    if (std::exchange(_followsParent, true))
        return;
    Service<Runtime>().Drawing.Add(this, [this] { Place(_placedPosition, _placedSizeDelta); });
}

Vec2 RectTransform::ScreenPosition() const {
    return Visual().ToScreen(PivotOffset(Size()));
}

void RectTransform::SetScreenPosition(Vec2 position) {
    // The offset from the pivot is in the item's own axes; scale and then rotation turn it into
    // the parent's, in which the anchored position is measured.
    const Vec3 step = GetObject().LocalRotation() * (GetObject().LocalScale() * Vec3(ScreenToLocal(position), 0));
    SetAnchoredPosition(AnchoredPosition() + Vec2(step));
}

Rect RectTransform::ScreenRect() const {
    const Vec2 topLeft = Visual().ToScreen({});
    const Vec2 bottomRight = Visual().ToScreen(Size() * Vec2(1, -1));
    // Minimum and absolute value keep the size positive even when a turn or flip swaps the
    // corners.
    return {glm::min(topLeft, bottomRight), glm::abs(bottomRight - topLeft)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 position) const {
    return Visual().FromScreen(position) - PivotOffset(Size());
}

} // namespace Engine
