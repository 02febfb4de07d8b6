/*
 * Each update steers a point that the car is viewed around. It first checks that there is a
 * selected car with a mesh and a main camera, and falls back to `Reset` otherwise. `WatchInput`
 * then decides whether the player has the camera. The current screen and that answer choose
 * between resting, reporting input and easing back. The events and the tooltip check live in one
 * shared `TargetHooks`, not in the component.
 */
#include "carview/showroom/garage_camera_target.h"

#include "carview/showroom/garage.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/rendering/renderer.h"

namespace Nimbra {
namespace {

constexpr float InputThreshold = 0.1f;

struct TargetHooks {
    Event<> input;
    Event<> idle;
    std::function<bool()> tooltipShowing;
};

/// The point on the car's long axis that leaves the car to one side of the view.
Vec3 FramingPoint(const Renderer& body, const Camera& camera) {
    const Bounds bounds = body.LocalBounds();
    const SceneObject& car = body.GetObject();
    // Runs from 1, with the camera looking along the car's right, through 0 along its nose, to -1
    // from the other side. With a z extent of 2, the point lies 1 ahead of the centre, on it, or 1
    // behind.
    const float sideOn = glm::dot(car.Right(), camera.GetObject().Forward());
    return bounds.Center() + car.Forward() * (bounds.Extents().z / 2 * sideOn);
}

} // namespace

REGISTER_COMPONENT(GarageCameraTarget);

Event<>& GarageCameraTarget::OnCameraInput() {
    return Global<TargetHooks>().input;
}

Event<>& GarageCameraTarget::OnCameraIdle() {
    return Global<TargetHooks>().idle;
}

std::function<bool()>& GarageCameraTarget::CheckForTooltips() {
    return Global<TargetHooks>().tooltipShowing;
}

void GarageCameraTarget::Bind(Fields& fields) {
    fields.Required("_freeLookCamera", _freeLookCamera);
    fields.Optional("UIReturnTime", UIReturnTime);
}

void GarageCameraTarget::Reset() {
    GetObject().SetLocalPosition(localOrigin);
    // With the timer at zero, the next tracked frame without input ends the centring at once.
    _currentUIReturnTime = 0;
}

void GarageCameraTarget::OnUpdate() {
    const Ref<SceneObject> carGO = Garage ? Garage->SelectedCar() : nullptr;
    const Ref<Renderer> body = carGO ? carGO->GetComponent<Renderer>() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!body || !body->GetMesh() || !camera)
        return Reset();

    WatchInput();
    Vec3 target = localOrigin;
    if (CurrentScreen != GARAGE_NAME) {
        RestOutsideHub();
    } else if (ShouldCarBeCentered) {
        ReportInput();
    } else {
        EaseBack();
        target = FramingPoint(*body, *camera);
    }
    GetObject().SetLocalPosition(Math::Lerp(GetObject().LocalPosition(), target, Time::Delta()));
}

void GarageCameraTarget::WatchInput() {
    const float input =
        std::max(std::abs(_freeLookCamera->xAxis.inputValue), std::abs(_freeLookCamera->yAxis.inputValue));
    // `ForceCenter` is tested first so that it is consumed even in a frame that also has real
    // input.
    if (std::exchange(ForceCenter, false) || input > InputThreshold) {
        ShouldCarBeCentered = true;
        _currentUIReturnTime = UIReturnTime;
    } else if ((_currentUIReturnTime -= Time::Delta()) <= 0) {
        ShouldCarBeCentered = false;
    }
}

void GarageCameraTarget::RestOutsideHub() {
    // The screen is tested first, so the flag is set only on the home screen. The axes of the
    // first such frame become the pose that `EaseBack` returns to; later visits keep it.
    if (CurrentScreen == HOME_NAME && !std::exchange(hasSetDefaultLocation, true)) {
        CameraValueXOrigin = _freeLookCamera->xAxis.value;
        CameraValueYOrigin = _freeLookCamera->yAxis.value;
    }
    hasHiddenUI = ShouldCarBeCentered = false;
    _currentUIReturnTime = UIReturnTime;
}

void GarageCameraTarget::ReportInput() {
    // The first test guards against an empty function, whose call would throw. While a tooltip
    // shows, `hasHiddenUI` is not set either.
    if (CheckForTooltips() && CheckForTooltips()())
        return;
    OnCameraInput()();
    hasHiddenUI = true;
}

void GarageCameraTarget::EaseBack() {
    if (std::exchange(hasHiddenUI, false))
        OnCameraIdle()();
    _freeLookCamera->xAxis.value = Math::Lerp(_freeLookCamera->xAxis.value, CameraValueXOrigin, Time::Delta());
    _freeLookCamera->yAxis.value = Math::Lerp(_freeLookCamera->yAxis.value, CameraValueYOrigin, Time::Delta());
}

} // namespace Nimbra
