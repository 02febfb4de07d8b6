/*
 * Turns the first finger's drag into movement of an orbit camera, a dolly cart or a mixing camera.
 * The shared `ReadDrag` gives the movement since its last call, and each component applies it to
 * its own camera in its update. Because `ReadDrag` keeps the last position, it should be called
 * once per frame. An installed validator can refuse a screen point, which also breaks off the
 * drag.
 */
#include "carview/showroom/drag_controls.h"

#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"

namespace Nimbra {
namespace {

// A type of its own, so that the global slot looked up by type cannot be shared with another
// function of the same signature.
struct InputHook {
    std::function<bool(Vec2)> rejects;
};

} // namespace

REGISTER_COMPONENT(DragToDollycamFreeLookAxes);
REGISTER_COMPONENT(DragToDollycamDollyPosition);
REGISTER_COMPONENT(DragToDollycamMixingCameraWeight);

std::function<bool(Vec2)>& CameraInputValidation::ValidateCameraInput() {
    return Global<InputHook>().rejects;
}

std::optional<Vec2> HeldPointer() {
    const std::vector<Touch>& touches = Input::Touches();
    // A touch is still listed in the frame it ends, so its phase has to be checked too.
    if (touches.empty() || touches.front().phase == TouchPhase::Ended)
        return std::nullopt;
    return touches.front().position;
}

Vec2 DragToDollycam::ReadDrag() {
    // Forgets the last position first. A lifted or rejected finger therefore leaves none, and the
    // next touch starts from zero movement instead of jumping.
    const std::optional<Vec2> previous = std::exchange(_previousFrameTouchPosition, std::nullopt);
    const std::optional<Vec2> pointer = HeldPointer();
    const Ref<Camera> camera = pointer ? Camera::Main() : nullptr;
    const auto& rejects = CameraInputValidation::ValidateCameraInput();
    if (!camera || (rejects && rejects(*pointer)))
        return Vec2(0);

    const Vec2 current = camera->ScreenToViewportPoint(*pointer);
    _previousFrameTouchPosition = current;
    // Previous minus current, so a finger going left gives a positive x: from 0.50 to 0.45 at
    // sensitivity 2 yields 0.1. The first frame of a drag yields 0.
    return (previous.value_or(current) - current) * Vec2(_axesSesitivity);
}

void DragToDollycamFreeLookAxes::Bind(Fields& fields) {
    DragToDollycam::Bind(fields);
    fields.Optional("_defaultFreeLookValues", _defaultFreeLookValues);
}

void DragToDollycamFreeLookAxes::OnAwake() {
    _freeLookCamera = GetComponent<FreeLookCamera>();
}

void DragToDollycamFreeLookAxes::OnUpdate() {
    if (PauseUpdate)
        return;
    const Vec2 drag = ReadDrag();
    _freeLookCamera->xAxis.inputValue = drag.x;
    _freeLookCamera->yAxis.inputValue = drag.y;
}

void DragToDollycamFreeLookAxes::ResetCameraPosition() {
    _freeLookCamera->xAxis.value = _defaultFreeLookValues.x;
    _freeLookCamera->yAxis.value = _defaultFreeLookValues.y;
}

void DragToDollycamDollyPosition::Bind(Fields& fields) {
    DragToDollycam::Bind(fields);
    fields.Optional("_defaultDollyPosition", _defaultDollyPosition);
}

void DragToDollycamDollyPosition::OnAwake() {
    _dollyCamera = GetComponent<DollyCart>();
}

void DragToDollycamDollyPosition::OnUpdate() {
    // Clamped each frame, so dragging past an end stores nothing up: from 0.9, a drag of 0.2 stops
    // at 1, and a drag back responds immediately.
    _dollyCamera->position = Math::Clamp01(_dollyCamera->position + ReadDrag().x);
}

void DragToDollycamDollyPosition::ResetCameraPosition() {
    _dollyCamera->position = _defaultDollyPosition;
}

void DragToDollycamMixingCameraWeight::Bind(Fields& fields) {
    DragToDollycam::Bind(fields);
    fields.Optional("_defaultNormalisedWeight", _defaultNormalisedWeight);
}

void DragToDollycamMixingCameraWeight::OnAwake() {
    _mixingCamera = GetComponent<MixingCamera>();
}

// Spreads the weight along the children, so that at most two neighbours are blended. With three
// children, 0.25 gives place 0.5 and weights 0.5, 0.5 and 0. The count becomes a float before 1 is
// taken off, so zero children cannot wrap around.
void DragToDollycamMixingCameraWeight::Mix(float weight) {
    _normalisedWeight = Math::Clamp01(weight);
    const size_t children = _mixingCamera->ChildCameras().size();
    const float place = _normalisedWeight * (static_cast<float>(children) - 1);
    for (size_t child = 0; child < children; ++child)
        _mixingCamera->SetWeight(child, Math::Clamp01(1 - std::abs(place - static_cast<float>(child))));
}

} // namespace Nimbra
