/*
 * Runs three screens: a splash with a hidden, empty progress section, an overlay that covers a
 * change of game mode, and a blank one. The overlay's controller asks the game on every update
 * whether a change is running and calls the matching animation method. The view's `_transitioning`
 * flag turns those repeated calls into one animation per change.
 */
#include "pylex/ui/pylex_splash_screens.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "pylex/audio/pylex_audio_list.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/ui/pylex_ui_utils.h"

namespace Pylex {

void PylexSplashScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_progressRoot", _progressRoot);
    fields.Optional("_text", _text);
    fields.Required("_fillBarBehaviour", _fillBarBehaviour);
}
REGISTER_SCREEN(PylexSplashScreenViewBehaviour, PylexSplashScreenController);

void PylexSplashScreenViewBehaviour::SetProgressVisible(bool visible) {
    _progressRoot->SetActive(visible);
}

void PylexSplashScreenViewBehaviour::SetFillBar(float fraction) {
    _fillBarBehaviour->SetFill(fraction);
}

void PylexSplashScreenViewBehaviour::SetFillBarState(bool visible, bool instant) {
    _fillBarBehaviour->SetState(visible, instant);
}

// Hides the section and empties the bar together, so that showing the progress later starts from
// zero.
void PylexSplashScreenController::OnInitView() {
    const auto data = GetUITransitionData<TransitionData>();
    _dynamicAssetManager = data->DynamicAssetManager;
    _localisationManager = data->LocalisationManager;
    View->SetProgressVisible(false);
    View->SetFillBar(0);
}

void PylexForegroundScreenViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_transitionAnimator", _transitionAnimator);
    fields.Optional("_transitionAudioListBehaviour", _transitionAudioListBehaviour);
    fields.Optional("_buildInformationText", _buildInformationText);
}
REGISTER_SCREEN(PylexForegroundScreenViewBehaviour, PylexForegroundScreenController);

// Sets the flag only when there is an animator; without one the overlay stays idle and plays no
// sound either.
void PylexForegroundScreenViewBehaviour::PlayActivatingAnimation() {
    if (_transitioning || !_transitionAnimator)
        return;
    _transitioning = true;
    _transitionAnimator->Play(ActivatingStateId, -1, 0.0f);
    if (_transitionAudioListBehaviour)
        _transitionAudioListBehaviour->PlayNext();
}

// Needs an earlier activation: on a fresh screen with no switch running the flag is false, so no
// closing animation plays.
void PylexForegroundScreenViewBehaviour::PlayDeactivatingAnimation() {
    if (!_transitioning || !_transitionAnimator)
        return;
    _transitioning = false;
    _transitionAnimator->Play(DeactivatingStateId, -1, 0.0f);
}

void PylexForegroundScreenController::OnInitView() {
    _game = GetSharedUIVars<PylexSharedUIVars>()->Game();
}

void PylexForegroundScreenController::Update(float /*dt*/) {
    if (_game->GameModeTransitioning())
        View->PlayActivatingAnimation();
    else
        View->PlayDeactivatingAnimation();
}

REGISTER_SCREEN(PylexBlankScreenViewBehaviour, PylexBlankScreenController);

} // namespace Pylex
