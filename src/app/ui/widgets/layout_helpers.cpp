/*
 * Components that size or place rectangles from other rectangles or from their children. Two of
 * them act after a delay, in routines that wait before they read any sizes, while
 * LerpToRectTransform works again on each update. MilestoneRewardSizeFitter acts at once when
 * called.
 */
#include "app/ui/widgets/layout_helpers.h"

#include "app/core/routine_runner.h"

namespace Nimbra {

REGISTER_COMPONENT(MilestoneRewardSizeFitter);
REGISTER_COMPONENT(CopyRectTransform);
REGISTER_COMPONENT(LerpToRectTransform);
REGISTER_COMPONENT(DynamicSetWidth);

void MilestoneRewardSizeFitter::Bind(Fields& fields) {
    fields.Required("RewardLayout", RewardLayout);
    fields.Required("GradientObject", GradientObject);
    fields.Optional("expandValue", expandValue);
}

void MilestoneRewardSizeFitter::SetUpSizes() {
    const float spacing = ValueAs<float>(RewardLayout->GetPeer()->Get("spacing"));
    // Only the rewards after the first add width: with three children, an expandValue of 540 and a
    // spacing of 20, both rectangles grow by 2 * 560 = 1120.
    const float growth = static_cast<float>(RewardLayout->ChildCount() - 1) * (expandValue + spacing);
    for (RectTransform* rect : {&GetRect(), &*GradientObject})
        rect->SetWidth(rect->Size().x + growth);
}

void CopyRectTransform::Bind(Fields& fields) {
    fields.Optional("rectToCopy", rectToCopy);
    fields.Optional("offset", offset);
}

void CopyRectTransform::CopyRect() {
    RoutineRunner::StartRoutine(Copy(true));
}

void CopyRectTransform::CopyRectOnly() {
    RoutineRunner::StartRoutine(Copy(false));
}

Routine CopyRectTransform::Copy(bool withAnchors) {
    co_await NextFrame{};
    // The offset goes into the source rectangle itself, so it accumulates over repeated calls; the
    // copy below then takes the enlarged size.
    if (offset != Vec2(0))
        rectToCopy->SetSizeDelta(rectToCopy->SizeDelta() + offset);
    if (withAnchors)
        GetRect().SetAnchors(rectToCopy->AnchorMin(), rectToCopy->AnchorMax());
    GetRect().SetSizeDelta(rectToCopy->SizeDelta());
}

LerpToRectTransform::Placement LerpToRectTransform::Placement::Of(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(), rect.SizeDelta()};
}

void LerpToRectTransform::Bind(Fields& fields) {
    fields.Optional("_target", _target);
    fields.Optional("_interpolation", _interpolation);
}

void LerpToRectTransform::OnStart() {
    // The starting placement is taken once, whereas the target's is read on every update, so a
    // target that moves is followed.
    _start = Placement::Of(GetRect());
}

void LerpToRectTransform::OnUpdate() {
    if (!_target)
        return;
    // Where the element has the property, its value replaces the bound one on each update.
    if (const Element* element = GetElement(); element && element->Has("interpolation"))
        _interpolation = ValueAs<float>(element->Get("interpolation"));
    const Placement end = Placement::Of(*_target);
    const auto between = [&](Vec2 Placement::* part) { return Math::Lerp(_start.*part, end.*part, _interpolation); };
    GetRect().SetAnchors(between(&Placement::anchorMin), between(&Placement::anchorMax));
    GetRect().SetSizeDelta(between(&Placement::sizeDelta));
    GetRect().SetAnchoredPosition(between(&Placement::position));
}

void DynamicSetWidth::Bind(Fields& fields) {
    // The two rectangles are required only when the flag is bound and true; otherwise SetWidth
    // uses the children.
    if (fields.Optional("useExposedValues", useExposedValues) && useExposedValues) {
        fields.Required("referenceRect", referenceRect);
        fields.Required("dynamicRect", dynamicRect);
    }
}

Routine DynamicSetWidth::SetWidth() {
    co_await Seconds{0.2};
    if (useExposedValues) {
        dynamicRect->SetWidth(dynamicRect->Size().x + referenceRect->Size().x);
        co_return;
    }
    const int cells = GetObject().ChildCount();
    const float cellWidth = cells > 0 ? GetObject().Child(0)->GetRect().Size().x : 0;
    // Rounds up to whole columns of two cells: five cells make (5 + 1) / 2 = 3 columns, so cells
    // 100 wide with a spacing of 10 give 330.
    GetRect().SetWidth(static_cast<float>((cells + 1) / 2) * (cellWidth + Read<float>("spacing")));
}

} // namespace Nimbra
