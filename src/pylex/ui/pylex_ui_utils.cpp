/*
 * Holds the helpers behind the screens' controls: button state, hit testing, a fill bar and press
 * events. The fill bar takes its size and tint from `SetFill` and its show or hide animation from
 * `SetState`, and the two work independently.
 */
#include "pylex/ui/pylex_ui_utils.h"

#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/rect_transform.h"

namespace Pylex {

void PylexUIUtils::SetButtonInteractable(Button& button, bool interactable, bool instantTransition) {
    if (!instantTransition) {
        button.SetInteractable(interactable);
        return;
    }
    // Switching the button off around the change makes the new look instant. The earlier state is
    // put back, so a disabled button stays disabled.
    const bool enabled = button.Enabled();
    button.SetEnabled(false);
    button.SetInteractable(interactable);
    button.SetEnabled(enabled);
}

bool PylexUIUtils::DoesPointHitAnyUIElements(const SceneObject& root, Vec2 screenPoint) {
    const Ref<SceneObject> hit = Service<Host>().HitTest(screenPoint);
    return hit && hit->IsWithin(root);
}

// The three rectangles are required because `SetFill` uses them unchecked; the optional parts are
// tested before use.
void PylexUIFillBarBehaviour::Bind(Fields& fields) {
    fields.Required("_filledRectTransform", _filledRectTransform);
    fields.Required("_emptyRectTransform", _emptyRectTransform);
    fields.Required("_fillRectTransform", _fillRectTransform);
    fields.Optional("_tintOverLastPerc", _tintOverLastPerc);
    fields.Optional("_tintColour", _tintColour);
    fields.Optional("_tintImage", _tintImage);
    fields.Optional("_animator", _animator);
    fields.Optional("_activeAnimatorStateParameterName", _activeAnimatorStateParameterName);
    fields.Optional("_acivatingAnimationStateName", _acivatingAnimationStateName);
    fields.Optional("_deacivatingAnimationStateName", _deacivatingAnimationStateName);
}
REGISTER_COMPONENT(PylexUIFillBarBehaviour);
REGISTER_COMPONENT(PylexUINonDrawingGraphic);

void PylexUIFillBarBehaviour::SetFill(float fraction) {
    // The image's own colour must be read before the first tint overwrites it, or later calls
    // would blend towards a tinted colour.
    if (!_originalValuesStored) {
        if (_tintImage)
            _tintImageOriginalColour = _tintImage->GetColor();
        _originalValuesStored = true;
    }
    const float f = Math::Clamp01(fraction);
    const Vec2 empty = _emptyRectTransform->Size();
    // With an empty width of 20 and a full width of 220, a fraction of 0.25 gives 20 + 200 * 0.25
    // = 70.
    _fillRectTransform->SetSize(empty + (_filledRectTransform->Size() - empty) * f);
    // With a threshold of 0.2, a fraction of 0.1 lies halfway between tint and original colour.
    // The test for more than 0 also avoids a division by zero.
    if (_tintImage && _tintOverLastPerc > 0)
        _tintImage->SetColor(Math::Lerp(_tintColour, _tintImageOriginalColour, fraction / _tintOverLastPerc));
}

void PylexUIFillBarBehaviour::SetState(bool visible, bool instant) {
    if (!_animator || _activeAnimatorStateParameterName.empty())
        return;
    _animator->SetBool(_activeAnimatorStateParameterName, visible);
    const std::string& state = visible ? _acivatingAnimationStateName : _deacivatingAnimationStateName;
    // Starting the state at time 1 shows its end at once.
    if (instant && !state.empty())
        _animator->Play(state, 0, 1.0f);
}

// Without a pointer area on the same object, neither event is raised.
void PylexUIHoldBehaviour::OnAwake() {
    if (const Ref<PointerArea> area = GetComponent<PointerArea>()) {
        area->OnPointerDown.Add(this, &PylexUIHoldBehaviour::Down);
        area->OnPointerUp.Add(this, &PylexUIHoldBehaviour::Up);
    }
}
REGISTER_COMPONENT(PylexUIHoldBehaviour);

} // namespace Pylex
