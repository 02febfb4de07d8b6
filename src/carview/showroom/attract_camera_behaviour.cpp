/*
 * Starts a looping camera tour of the showroom after a time without touches, and hands the camera
 * back on a touch or a change of screen. OnUpdate runs the countdown; when it is used up, a
 * routine turns the free-look camera off and plays the timeline. From then on the disabled
 * free-look camera marks the running tour, and a delay above zero ends it. Other code follows this
 * through shared events, and _screensHidden sees to it that an end is sent only after a start.
 */
#include "carview/showroom/attract_camera_behaviour.h"

#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"

namespace Nimbra {
namespace {

constexpr const char* IsAttractMode = "IsAttractMode";

// Lives in Global and not in the component, so listeners can register and the popup flag can be
// set without a showroom at hand.
struct AttractState {
    bool inPopup = false;
    Event<> started;
    Event<> ended;
    Event<> screenChanged;
};

} // namespace

REGISTER_COMPONENT(MetaGameEffect);
REGISTER_COMPONENT(AttractCameraBehaviour);

void MetaGameEffect::Bind(Fields& fields) {
    fields.Required("_attractCameraAnimator", _attractCameraAnimator);
    fields.Optional("_attractCameraEffectAnimator", _attractCameraEffectAnimator);
}

void MetaGameEffect::StartCarAttractCameraEffect() const {
    if (_attractCameraEffectAnimator)
        _attractCameraEffectAnimator->SetBool(IsAttractMode, true);
}

void MetaGameEffect::EndCarAttractCameraEffect() const {
    if (_attractCameraEffectAnimator)
        _attractCameraEffectAnimator->SetBool(IsAttractMode, false);
}

bool& AttractCameraBehaviour::IsInPopupScreen() {
    return Global<AttractState>().inPopup;
}

Event<>& AttractCameraBehaviour::OnAttractCamStart() {
    return Global<AttractState>().started;
}

Event<>& AttractCameraBehaviour::OnAttractCamEnd() {
    return Global<AttractState>().ended;
}

Event<>& AttractCameraBehaviour::OnScreenChange() {
    return Global<AttractState>().screenChanged;
}

void AttractCameraBehaviour::Bind(Fields& fields) {
    fields.Optional("_attractCameraDelay", _attractCameraDelay);
    fields.Optional("_ceremonyAttractCameraDelay", _ceremonyAttractCameraDelay);
    fields.Required("_garageCamera", _garageCamera);
}

void AttractCameraBehaviour::OnAwake() {
    _freeLookCamera = GetComponent<FreeLookCamera>();
    _dragToDollycam = GetComponent<DragToDollycamFreeLookAxes>();
    _garageCameraBrain = _garageCamera->GetComponent<CameraBrain>();
}

void AttractCameraBehaviour::OnStart() {
    // The garage camera's parent must carry a PlayableDirector, which is used below without a
    // test.
    const Ref<SceneObject> boom = _garageCamera->GetObject().Parent();
    _attractCameraAnimator = boom->GetComponent<PlayableDirector>();
    _attractCameraAnimator->SetBinding("Boom", boom);
    _attractCameraAnimator->SetBinding("Camera", _garageCamera->GetObject());
    // Kept for cars without an effect, because EndCarEffect puts other timelines into the
    // director.
    _originalAttractAnimController = _attractCameraAnimator->GetTimeline();
    RestartCountdown(false);
}

void AttractCameraBehaviour::OnDisable() {
    // A tour that goes with its showroom still gives the screens back.
    _touring = false;
    // The flag is cleared before the event goes out, so a tour's end is not announced twice.
    if (std::exchange(_screensHidden, false))
        OnAttractCamEnd()();
}

void AttractCameraBehaviour::OnUpdate() {
    if (PauseUpdate)
        return;
    const bool onCeremony = CurrentScreen == "CAR_CEREMONY_SCREEN";
    const bool onClearHome = CurrentScreen == "HOME" && !IsInPopupScreen();

    bool touchedDuringTour = false;
    if (HeldPointer() && Camera::Main()) {
        // Must be read before the restart makes the delay positive again. Below zero the countdown
        // had run out, so this touch interrupts a tour and EndAttractMode also resets the camera
        // position.
        touchedDuringTour = _currentAttractCameraDelay < 0;
        RestartCountdown(onCeremony);
    } else if (onClearHome || (onCeremony && !IsInPopupScreen())) {
        // Goes on below zero during a tour, which the touch test above relies on. On other screens
        // or behind a popup the countdown stands still.
        _currentAttractCameraDelay -= Time::Delta();
    }
    if (!_garageCamera)
        return;

    // Home behind a popup counts as another screen here, because onClearHome is false then.
    if (CurrentScreen != _screenInUse && !onCeremony && !onClearHome) {
        // The change of screen ends a running tour and brings the screens back.
        if (!_freeLookCamera->Enabled())
            EndCarEffect();
        _touring = _screensHidden = false;
        OnScreenChange()();
        RestartCountdown(false);
        SetOrbiting(true);
        _screenInUse = CurrentScreen;
    } else if (_freeLookCamera->Enabled()) {
        // The flag lets one start through and blocks further ones until the routine clears it.
        if (_currentAttractCameraDelay <= 0 && !std::exchange(_isInitializingAnimation, true))
            StartRoutine(StartAttractAnimation(onCeremony));
    } else if (_currentAttractCameraDelay > 0) {
        // The free-look camera is off but the delay is positive again, so something restarted the
        // countdown during the tour.
        EndAttractMode(touchedDuringTour);
    }
}

Routine AttractCameraBehaviour::StartAttractAnimation(bool keepScreens) {
    const Ref<MetaGameEffect> effect = Garage ? Garage->Effect() : nullptr;
    if (effect) {
        effect->StartCarAttractCameraEffect();
        SetRigAttractMode(true);
    }
    _touring = true;
    // The ceremony keeps its screens, so no start is sent; as _screensHidden stays false, no end
    // follows either.
    if (!keepScreens && !std::exchange(_screensHidden, true))
        OnAttractCamStart()();
    SetOrbiting(false);
    _attractCameraAnimator->Play(effect ? effect->AttractCameraAnimator() : _originalAttractAnimController,
                                 PlayableDirector::WrapMode::Loop);
    // Cleared only after SetOrbiting has turned the free-look camera off, so OnUpdate no longer
    // reaches the branch that starts a tour.
    _isInitializingAnimation = false;
    co_await NextFrame{};
}

void AttractCameraBehaviour::EndAttractMode(bool resetOrbit) {
    EndCarEffect();
    if (resetOrbit)
        _dragToDollycam->ResetCameraPosition();
    SetOrbiting(true);
    _touring = false;
    if (std::exchange(_screensHidden, false))
        OnAttractCamEnd()();
}

void AttractCameraBehaviour::EndCarEffect() const {
    if (const Ref<MetaGameEffect> effect = Garage ? Garage->Effect() : nullptr) {
        // The rig keeps the tour of the car shown now, also when that car's effect came while the tour ran.
        _attractCameraAnimator->SetTimeline(effect->AttractCameraAnimator());
        effect->EndCarAttractCameraEffect();
        SetRigAttractMode(false);
    }
}

void AttractCameraBehaviour::SetRigAttractMode(bool on) const {
    if (const Ref<Animator> animator = _attractCameraAnimator->GetComponent<Animator>())
        animator->SetBool(IsAttractMode, on);
}

void AttractCameraBehaviour::Reset(bool ceremonyScreen) {
    if (_touring)
        EndAttractMode(false);
    // From here on the steps also apply without a tour: the countdown starts afresh, the free look
    // returns and a pause is lifted.
    RestartCountdown(ceremonyScreen);
    SetOrbiting(true);
    PauseUpdate = false;
}

void AttractCameraBehaviour::RestartCountdown(bool ceremonyScreen) {
    _currentAttractCameraDelay = ceremonyScreen ? _ceremonyAttractCameraDelay : _attractCameraDelay;
}

void AttractCameraBehaviour::SetOrbiting(bool orbiting) {
    // The free-look camera and the camera brain are switched together, so neither is active while
    // the timeline plays.
    _freeLookCamera->SetEnabled(orbiting);
    _garageCameraBrain->SetEnabled(orbiting);
    // The director is only found in OnStart, so a call before that finds it null and has nothing
    // to stop.
    if (orbiting && _attractCameraAnimator)
        _attractCameraAnimator->Stop();
}

} // namespace Nimbra
