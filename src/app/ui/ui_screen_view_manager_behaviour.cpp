#include "app/ui/ui_screen_view_manager_behaviour.h"

#include "app/ui/tooltips/tooltip.h"
#include "audio/audio_manager.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage_camera_target.h"
#include "engine/ui/canvas.h"

namespace Nimbra {

REGISTER_COMPONENT(UIScreenViewManagerBehaviour);

void UIScreenViewManagerBehaviour::Bind(Fields& fields) {
    fields.Required("_screensContainer", ScreensContainer);
    fields.Required("_rootCanvas", RootCanvas);
    fields.Optional("_scaledSceneImage", ScaledSceneImage);
}

void UIScreenViewManagerBehaviour::OnStart() {
    _canvasGroup = ScreensContainer->GetComponent<CanvasGroup>();

    AttractCameraBehaviour::OnAttractCamStart().Add(this, &UIScreenViewManagerBehaviour::OnAttractCameraStart);
    AttractCameraBehaviour::OnAttractCamEnd().Add(this, &UIScreenViewManagerBehaviour::OnAttractCameraEnd);
    AttractCameraBehaviour::OnScreenChange().Add(this, &UIScreenViewManagerBehaviour::OnAttractScreenChange);
    const Ref<UIScreenViewManagerBehaviour> self = this;
    CameraInputValidation::ValidateCameraInput() = [self](Vec2 point) {
        return self && self->DoesPointHitAnyUIElements(point);
    };
    GarageCameraTarget::CheckForTooltips() = [self] { return self && self->CheckForActiveTooltips(); };
}

bool UIScreenViewManagerBehaviour::DoesPointHitAnyUIElements(Vec2 position) const {
    const Ref<SceneObject> hit = Service<Host>().HitTest(position);
    return hit && hit->IsWithin(GetObject());
}

bool UIScreenViewManagerBehaviour::CheckForActiveTooltips() const {
    return static_cast<bool>(GetComponentInChildren<tooltip>());
}

void UIScreenViewManagerBehaviour::OnAttractCameraStart() {
    _canvasGroup->SetInteractable(false);
    StartFade(0);
}

void UIScreenViewManagerBehaviour::OnAttractCameraEnd() {
    if (const auto audio = AudioManager::instance())
        audio->StopAndReleaseTrackedSounds();
    StartFade(1);
}

void UIScreenViewManagerBehaviour::OnAttractScreenChange() {
    StartFade(1);
}

void UIScreenViewManagerBehaviour::StartFade(float target) {
    _fade.Stop();
    _fade = StartRoutine(Fade(target));
}

Routine UIScreenViewManagerBehaviour::Fade(float target) {
    while (_canvasGroup->Alpha() != target) {
        co_await EndOfFrame{};
        _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), target, Time::Delta()));
    }
    _canvasGroup->SetInteractable(target == 1);
}

} // namespace Nimbra
