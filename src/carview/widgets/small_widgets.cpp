/*
 * Small interface components: an animation event relay, a rectangle that trails another, and texts
 * whose shared behaviour sits in `ContainedText` while `ImageText` and `PanelText` bind the parts
 * under their own field names.
 */
#include "carview/widgets/small_widgets.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/view_parts.h"

namespace Nimbra {

REGISTER_COMPONENT(AnimEventListener);
REGISTER_COMPONENT(ParallaxMover);

void AnimEventListener::OnMessage(std::string_view method, const std::string&) {
    if (method == "_Trigger_AnimEventListener")
        _Trigger_AnimEventListener();
}

void AnimEventListener::_Trigger_AnimEventListener() {
    // Listeners run before the count goes up, so they read it without the current event.
    OnTriggered();
    ++TriggerCount;
}

void ParallaxMover::Bind(Fields& fields) {
    fields.Optional("_parallaxScale", _parallaxScale);
    fields.Optional("_target", _target);
}

void ParallaxMover::OnStart() {
    // Without this starting point, the first update would take the target's whole position for
    // movement.
    if (_target)
        _lastFramePos = _target->GetRect().AnchoredPosition();
}

void ParallaxMover::OnUpdate() {
    if (!_target)
        return;
    const Vec2 position = _target->GetRect().AnchoredPosition();
    RectTransform& rect = GetObject().GetRect();
    // Adds to the current position, so an offset set elsewhere survives. At scale 0.5, a target
    // moving 10 shifts this by 5.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (position - _lastFramePos) * _parallaxScale);
    _lastFramePos = position;
}

void ContainedText::SetText(std::string text) const {
    Engine::SetText(_childText, std::move(text));
}

void ContainedText::SetShown(bool shown) const {
    Show(_container, shown);
}

void ImageText::Bind(Fields& fields) {
    fields.Optional("_imageContainer", _container);
    fields.Optional("_childText", _childText);
}

void PanelText::Bind(Fields& fields) {
    fields.Optional("_panelContainer", _container);
    fields.Optional("_childText", _childText);
}

} // namespace Nimbra
