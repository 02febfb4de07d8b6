#include "app/ui/ui_screen_view_manager_behaviour.h"

#include "app/ui/tooltips/tooltip.h"
#include "audio/audio_manager.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage_camera_target.h"
#include "engine/ui/canvas.h"

namespace Nimbra {
namespace {

/// Runs its action when it goes out of scope: in a routine, also when the routine is stopped.
template <class Action>
struct AtExit {
    Action action;
    ~AtExit() { action(); }
};

} // namespace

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

// The screens take presses for as long as they can be seen: while the tour fades them out, a tap on a tile still
// takes the player on, and the fade back in after a tour takes them from its start.
void UIScreenViewManagerBehaviour::OnAttractCameraStart() {
    _hiddenForTour = true;
    StartFade(0);
}

void UIScreenViewManagerBehaviour::OnAttractCameraEnd() {
    if (const auto audio = AudioManager::instance())
        audio->StopAndReleaseTrackedSounds();
    _hiddenForTour = false;
    _canvasGroup->SetInteractable(true);
    StartFade(1);
}

void UIScreenViewManagerBehaviour::OnAttractScreenChange() {
    _hiddenForTour = false;
    StartFade(1);
}

void UIScreenViewManagerBehaviour::StartFade(float target) {
    // The new fade begins before the one it replaces is stopped, so that the screens are not given presses between.
    std::exchange(_fade, StartRoutine(Fade(target))).Stop();
    Settle();
}

Routine UIScreenViewManagerBehaviour::Fade(float target) {
    ++_runningFades;
    // However the fade ends, also when it is stopped or its object goes inactive, the screens are settled after it.
    const Ref<UIScreenViewManagerBehaviour> self = this;
    const AtExit settle{[self] {
        if (self) {
            --self->_runningFades;
            self->Settle();
        }
    }};
    while (_canvasGroup->Alpha() != target) {
        co_await EndOfFrame{};
        _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), target, Time::Delta()));
    }
}

void UIScreenViewManagerBehaviour::Settle() {
    if (_runningFades > 0 || !_canvasGroup)
        return;
    _canvasGroup->SetAlpha(_hiddenForTour ? 0 : 1);
    _canvasGroup->SetInteractable(!_hiddenForTour);
}

} // namespace Nimbra
