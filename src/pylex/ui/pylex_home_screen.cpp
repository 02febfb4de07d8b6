/*
 * Shows the home controls over the garage and turns presses into requests. The view relays control
 * events and drives the animators, while the controller works out on each Update what shows and
 * what accepts a press, and pushes that into the view. A press travels from a button through a
 * view event to Pressed, which checks ShouldUIBeInactive once more before the game or the garage
 * mode is asked for anything. OnInitView has to run first, because it fetches the pointers that
 * the other controller methods dereference.
 */
#include "pylex/ui/pylex_home_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_ui_utils.h"

namespace Pylex {

void PylexHomeScreenViewBehaviour::ButtonData::Bind(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Animator", Animator);
}

void PylexHomeScreenViewBehaviour::BackingData::Bind(Fields& fields) {
    fields.Required("Animator", Animator);
}

void PylexHomeScreenViewBehaviour::BatteryIndicator::Bind(Fields& fields) {
    fields.Required("Animator", Animator);
    fields.Required("PipImageList", PipImageList);
    fields.Required("Critical", Critical);
}

void PylexHomeScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_homeButtonData", _homeButtonData);
    fields.Required("_carWashButtonData", _carWashButtonData);
    fields.Required("_wheelChangeButtonData", _wheelChangeButtonData);
    fields.Required("_dinoBattleButtonData", _dinoBattleButtonData);
    fields.Required("_raceButtonData", _raceButtonData);
    fields.Required("_settingsButtonData", _settingsButtonData);
    fields.Required("_homeBackingData", _homeBackingData);
    fields.Required("_carWashWheelChangeBackingData", _carWashWheelChangeBackingData);
    fields.Required("_dinoBattleRaceBackingData", _dinoBattleRaceBackingData);
    fields.Required("_settingsBackingData", _settingsBackingData);
    fields.Required("_batteryIndicator", _batteryIndicator);
    fields.Required("_carWashInvisibleLeftButton", _carWashInvisibleLeftButton);
    fields.Required("_carWashInvisibleRightButton", _carWashInvisibleRightButton);
}
REGISTER_SCREEN(PylexHomeScreenViewBehaviour, PylexHomeScreenController);

void PylexHomeScreenViewBehaviour::OnCreated() {
    // The handler refers to the event member itself rather than to a copy, so listeners that the
    // controller adds later, in OnInitView, are reached too.
    const auto bind = [this](const ButtonData& data, Event<>& event) {
        data.Button->OnClick.Add(this, [&event] { event(); });
    };
    bind(_homeButtonData, OnHomeButtonPressed);
    bind(_settingsButtonData, OnSettingsButtonPressed);
    bind(_raceButtonData, OnRaceButtonPressed);
    bind(_dinoBattleButtonData, OnDinoBattleButtonPressed);
    bind(_carWashButtonData, OnCarWashButtonPressed);
    bind(_wheelChangeButtonData, OnWheelChangeButtonPressed);
    // The arm areas report both edges of a hold, unlike the other buttons, which report a finished
    // click.
    _carWashInvisibleLeftButton->OnDown.Add(this, [this] { OnCarWashInvisibleLeftButtonDown(); });
    _carWashInvisibleLeftButton->OnUp.Add(this, [this] { OnCarWashInvisibleLeftButtonUp(); });
    _carWashInvisibleRightButton->OnDown.Add(this, [this] { OnCarWashInvisibleRightButtonDown(); });
    _carWashInvisibleRightButton->OnUp.Add(this, [this] { OnCarWashInvisibleRightButtonUp(); });
}

// Plays a state only when the wanted visibility differs from the current one, so it can be called
// every frame without restarting the animation. A change asked for in mid-animation is dropped,
// not stored, and takes effect because the caller asks again: a hide requested at normalised time
// 0.4 of a show does nothing until a call finds the time at 1 or more.
void PylexHomeScreenViewBehaviour::SetAnimatorState(Animator& animator, bool active, bool instant) {
    const Animator::StateInfo current = animator.CurrentState(0);
    if (current.normalisedTime < 1 && !instant)
        return;
    // Starting at normalised time 1 lands on the final pose at once, and 0 plays the whole
    // transition.
    const float from = instant ? 1.0f : 0.0f;
    if (active && current.name != ActiveAnimationStateName)
        animator.Play(ActiveAnimationStateName, 0, from);
    else if (!active && current.name == ActiveAnimationStateName)
        animator.Play(DeactivateAnimaationStateName, 0, from);
}

void PylexHomeScreenViewBehaviour::SetButtonState(const ButtonData& button, bool interactable, bool active,
                                                  bool instant) {
    PylexUIUtils::SetButtonInteractable(*button.Button, interactable, instant);
    SetAnimatorState(*button.Animator, active, instant);
}

void PylexHomeScreenViewBehaviour::SetBackingState(const BackingData& backing, bool active, bool instant) {
    SetAnimatorState(*backing.Animator, active, instant);
}

void PylexHomeScreenViewBehaviour::SetHomeButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_homeButtonData, interactable, active, instant);
}
void PylexHomeScreenViewBehaviour::SetSettingsButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_settingsButtonData, interactable, active, instant);
}
void PylexHomeScreenViewBehaviour::SetRaceButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_raceButtonData, interactable, active, instant);
}
void PylexHomeScreenViewBehaviour::SetDinoBattleButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_dinoBattleButtonData, interactable, active, instant);
}
void PylexHomeScreenViewBehaviour::SetCarWashButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_carWashButtonData, interactable, active, instant);
}
void PylexHomeScreenViewBehaviour::SetWheelChangeButtonState(bool interactable, bool active, bool instant) {
    SetButtonState(_wheelChangeButtonData, interactable, active, instant);
}

// Finds the highest level that the charge reaches and lights one pip for it and one for each level
// below. A charge of 0.6 misses 0.75 and meets 0.5, so reached is 1 and 4 - 1 = 3 pips light. A
// charge of 0.05 meets none, so reached stays 4, no pip lights and Critical is enabled.
void PylexHomeScreenViewBehaviour::SetBatteryIndicatorState(float charge, bool active, bool instant) {
    int reached = _pipCount;
    for (int i = 0; i < _pipCount; ++i) {
        if (charge >= _pipChargeLevels[static_cast<size_t>(i)]) {
            reached = i;
            break;
        }
    }
    const auto& pips = _batteryIndicator.PipImageList;
    // Goes by the size of the bound list, so a list shorter than _pipCount is not overrun and
    // images beyond it stay disabled.
    for (size_t i = 0; i < pips.size(); ++i)
        pips[i]->SetEnabled(static_cast<int>(i) < _pipCount - reached);
    _batteryIndicator.Critical->SetEnabled(reached == _pipCount);
    SetAnimatorState(*_batteryIndicator.Animator, active, instant);
}

// The game, back button and transition data are stored before the final call, which reads the game
// and the transition data.
void PylexHomeScreenController::OnInitView() {
    const auto sharedVars = GetSharedUIVars<PylexSharedUIVars>();
    _game = sharedVars->Game();
    _hardwareBackButton = sharedVars->HardwareBackButton();
    _transitionData = GetUITransitionData<TransitionData>();
    PylexHomeScreenViewBehaviour& view = *View;
    using Self = PylexHomeScreenController;
    view.OnHomeButtonPressed.Add(this, &Self::HomeButtonPressed);
    view.OnSettingsButtonPressed.Add(this, &Self::SettingsButtonPressed);
    view.OnRaceButtonPressed.Add(this, &Self::RaceButtonPressed);
    view.OnDinoBattleButtonPressed.Add(this, &Self::DinoBattleButtonPressed);
    view.OnCarWashButtonPressed.Add(this, &Self::CarWashButtonPressed);
    view.OnWheelChangeButtonPressed.Add(this, &Self::WheelChangeButtonPressed);
    view.OnCarWashInvisibleLeftButtonDown.Add(this, &Self::InvisibleLeftButtonDown);
    view.OnCarWashInvisibleLeftButtonUp.Add(this, &Self::InvisibleLeftButtonUp);
    view.OnCarWashInvisibleRightButtonDown.Add(this, &Self::InvisibleRightButtonDown);
    view.OnCarWashInvisibleRightButtonUp.Add(this, &Self::InvisibleRightButtonUp);
    // Instant, so the screen opens in its correct state instead of animating into it.
    SetButtonInteractableStates(true);
}

// Tells whether presses are to be refused for now, either because the garage asks for a hidden UI,
// because the opening wait is still running, or because the game does not allow the home buttons.
bool PylexHomeScreenController::ShouldUIBeInactive() const {
    if (_game->ActiveGameModeType() == PylexGame::GameModeType::Garage &&
        _transitionData->_garageGameMode->RequestingHideUI())
        return true;
    // The comparison includes equality, so with a wait of 0 the controls are still inactive while
    // the timer stands at 0, and open once it has advanced.
    if (_timer <= _transitionData->_holdButtonsDownTime)
        return true;
    return !_game->CanShowHomeButtons();
}

// Recomputes everything from the current game, garage and portal state and keeps no result, so it
// may be called at any time after OnInitView.
void PylexHomeScreenController::SetButtonInteractableStates(bool instant) {
    using Hub = PylexGarageGameMode::Hub;
    const bool inactive = ShouldUIBeInactive();
    const bool homeActive = _game->ShouldHomeButtonBeActive();
    const bool portalLess = _game->PortalLessExperience();
    // A requested mode counts before the active one, so the controls change as soon as a request
    // is made and not when the new mode has started.
    const PylexGame::GameModeType mode = _game->RequestedGameModeType() != PylexGame::GameModeType::None
                                             ? _game->RequestedGameModeType()
                                             : _game->ActiveGameModeType();
    const bool garage = mode == PylexGame::GameModeType::Garage;
    // Dereferenced in every mode, not just in the garage, so the transition data must always carry
    // a garage mode.
    const PylexGarageGameMode& garageMode = *_transitionData->_garageGameMode;
    // The same precedence holds for hubs: with the car wash requested and another hub active, the
    // car wash button already hides and the wheel change button stays.
    const Hub hub = garageMode.RequestedHub() != Hub::None ? garageMode.RequestedHub() : garageMode.ActiveHub();
    PylexHomeScreenViewBehaviour& view = *View;
    // A press on home or settings is let through only while the controls are active; while a car or the garage moves,
    // the two stay in view but dimmed, as every other control is, so that no press of theirs seems to be lost.
    view.SetHomeButtonState(homeActive && !inactive, homeActive, instant);
    view.SetSettingsButtonState(garage && !inactive, garage, instant);
    // Race and dino battle disappear altogether in a portal-less experience, instead of being
    // shown dimmed.
    view.SetRaceButtonState(!inactive && !portalLess, garage && !portalLess, instant);
    view.SetDinoBattleButtonState(!inactive && !portalLess, garage && !portalLess, instant);
    view.SetCarWashButtonState(!inactive, garage && hub != Hub::CarWash, instant);
    view.SetWheelChangeButtonState(!inactive, garage && hub != Hub::WheelChange, instant);
    // A backing goes with its buttons: alone it would be an empty panel in the corner.
    view.SetHomeBackingState(!inactive && homeActive, instant);
    view.SetCarWashWheelChangeBackingState(garage && !inactive, instant);
    view.SetDinoBattleRaceBackingState(garage && !inactive && !portalLess, instant);
    view.SetSettingsBackingState(garage && !inactive, instant);
    const PylexPortalState& portal = *_transitionData->_portalState;
    // The charge is passed on even without a connection; the indicator is hidden then, so the pips
    // set from it are not seen.
    view.SetBatteryIndicatorState(portal.ChargeLevel(), portal.IsConnected() && !inactive, instant);
}

// Common gate for the six buttons and the back key. The check is repeated here because button
// states date from the last refresh and the back key does not go through a button at all.
void PylexHomeScreenController::Pressed(void (PylexHomeScreenController::*request)()) {
    if (ShouldUIBeInactive())
        return;
    (this->*request)();
    // Refreshes at once so that a mode or hub just requested is reflected without waiting for the
    // next Update.
    SetButtonInteractableStates(false);
}

void PylexHomeScreenController::RequestCollection() {
    _game->RequestCollection();
}
void PylexHomeScreenController::RequestSettings() {
    _game->RequestSettings();
}
void PylexHomeScreenController::RequestStartRace() {
    _game->RequestStartRace();
}
void PylexHomeScreenController::RequestStartDinoBattle() {
    _game->RequestStartDinoBattle();
}
void PylexHomeScreenController::RequestGotoCarWash() {
    _transitionData->_garageGameMode->RequestGotoCarWash();
}
void PylexHomeScreenController::RequestGotoWheelChange() {
    _transitionData->_garageGameMode->RequestGotoWheelChange();
}
// The four arm handlers bypass Pressed and its gate. They pass on a held state, so a release has
// to get through even if the controls have become inactive since the press.
void PylexHomeScreenController::InvisibleLeftButtonDown() {
    _transitionData->_garageGameMode->SetLeftArmOnScreenButtonDown(true);
}
void PylexHomeScreenController::InvisibleLeftButtonUp() {
    _transitionData->_garageGameMode->SetLeftArmOnScreenButtonDown(false);
}
void PylexHomeScreenController::InvisibleRightButtonDown() {
    _transitionData->_garageGameMode->SetRightArmOnScreenButtonDown(true);
}
void PylexHomeScreenController::InvisibleRightButtonUp() {
    _transitionData->_garageGameMode->SetRightArmOnScreenButtonDown(false);
}

void PylexHomeScreenController::Update(float /*dt*/) {
    SetButtonInteractableStates(false);
    // While home is available the back key acts as the home button; otherwise it asks to minimise
    // the app.
    if (_game->ShouldHomeButtonBeActive()) {
        // The event is consumed before Pressed checks its gate. Left unconsumed, a press during
        // the opening wait would send the app to the background.
        if (_hardwareBackButton->ConsumeEventIfAvailable())
            HomeButtonPressed();
    } else {
        _hardwareBackButton->ConsumeEventAndRequestMinimiseIfAvailable();
    }
    // Unscaled time keeps the opening wait independent of the game's time scale. It is added last,
    // so this frame's decisions used the time up to the previous one.
    _timer += Time::UnscaledDelta();
}

// Releases both arms, since a finger still down when the screen goes away may never deliver its
// release here, and the garage would go on treating the arm as held.
void PylexHomeScreenController::OnDeactivationEnd() {
    _transitionData->_garageGameMode->SetLeftArmOnScreenButtonDown(false);
    _transitionData->_garageGameMode->SetRightArmOnScreenButtonDown(false);
}

} // namespace Pylex
