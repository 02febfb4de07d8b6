/*
 * Declares the home screen as a passive view and a controller that decides for it. The view
 * exposes setters for state and events for input and holds no game logic. The controller reads the
 * game, the garage mode and the portal, calls the setters, and answers the events. What it needs
 * from outside arrives through the shared UI variables and a TransitionData object.
 */
#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/pylex.h"

namespace Engine {
class Animator;
class Button;
class Image;
} // namespace Engine

namespace Pylex {

class PylexGame;
class PylexGarageGameMode;
class PylexHardwareBackButton;
class PylexPortalState;
class PylexUIHoldBehaviour;

/// The heads-up view over the garage: home, settings, race, dino battle, car wash and wheel change, their backings,
/// the portal's battery, and two invisible areas that hold the car wash's robot arms.
class PylexHomeScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    // SetAnimatorState also reads this name back: a control counts as shown when its animator's
    // current state has it.
    static constexpr std::string_view ActiveAnimationStateName = "Activating";
    static constexpr std::string_view DeactivateAnimaationStateName = "Deactivating";
    // Must stay in descending order, because the search stops at the first level that the charge
    // reaches. With 0.1 in front, a full battery would match it and light all four pips, but so
    // would a charge of 0.1.
    static constexpr std::array<float, 4> _pipChargeLevels{0.75f, 0.5f, 0.25f, 0.1f};
    static constexpr int _pipCount = static_cast<int>(_pipChargeLevels.size());

    struct ButtonData {
        void Bind(Fields& fields);

        // The types are qualified because the members bear the same names, and C++ does not let a
        // name change its meaning within a class.
        Ref<Engine::Button> Button;
        Ref<Engine::Animator> Animator;
    };
    struct BackingData {
        void Bind(Fields& fields);

        Ref<Engine::Animator> Animator;
    };
    struct BatteryIndicator {
        void Bind(Fields& fields);

        Ref<Engine::Animator> Animator;
        // Pips light from the front of the list, so its order decides which ones remain as the
        // charge falls.
        std::vector<Ref<Image>> PipImageList;
        // Enabled when the charge is below the lowest level, which is when no pip is lit.
        Ref<Image> Critical;
    };

    void Bind(Fields& fields) override;

    /// A running show or hide is left to finish unless `instant`.
    static void SetAnimatorState(Animator& animator, bool active, bool instant);
    // The two flags are independent: active shows or hides the control, interactable decides
    // whether it takes presses, so a control can be visible but dimmed.
    static void SetButtonState(const ButtonData& button, bool interactable, bool active, bool instant);
    static void SetBackingState(const BackingData& backing, bool active, bool instant);
    void SetHomeButtonState(bool interactable, bool active, bool instant);
    void SetSettingsButtonState(bool interactable, bool active, bool instant);
    void SetRaceButtonState(bool interactable, bool active, bool instant);
    void SetDinoBattleButtonState(bool interactable, bool active, bool instant);
    void SetCarWashButtonState(bool interactable, bool active, bool instant);
    void SetWheelChangeButtonState(bool interactable, bool active, bool instant);
    void SetHomeBackingState(bool active, bool instant) { SetBackingState(_homeBackingData, active, instant); }
    void SetCarWashWheelChangeBackingState(bool active, bool instant) {
        SetBackingState(_carWashWheelChangeBackingData, active, instant);
    }
    void SetDinoBattleRaceBackingState(bool active, bool instant) {
        SetBackingState(_dinoBattleRaceBackingData, active, instant);
    }
    void SetSettingsBackingState(bool active, bool instant) { SetBackingState(_settingsBackingData, active, instant); }
    void SetBatteryIndicatorState(float charge, bool active, bool instant);

    // Raised straight from the controls with no check of the screen's state; the controller does
    // the gating.
    Event<> OnHomeButtonPressed;
    Event<> OnSettingsButtonPressed;
    Event<> OnRaceButtonPressed;
    Event<> OnDinoBattleButtonPressed;
    Event<> OnCarWashButtonPressed;
    Event<> OnWheelChangeButtonPressed;
    Event<> OnCarWashInvisibleLeftButtonDown;
    Event<> OnCarWashInvisibleLeftButtonUp;
    Event<> OnCarWashInvisibleRightButtonDown;
    Event<> OnCarWashInvisibleRightButtonUp;

protected:
    void OnCreated() override;

private:
    ButtonData _homeButtonData;
    ButtonData _carWashButtonData;
    ButtonData _wheelChangeButtonData;
    ButtonData _dinoBattleButtonData;
    ButtonData _raceButtonData;
    ButtonData _settingsButtonData;
    BackingData _homeBackingData;
    BackingData _carWashWheelChangeBackingData;
    BackingData _dinoBattleRaceBackingData;
    BackingData _settingsBackingData;
    BatteryIndicator _batteryIndicator;
    Ref<PylexUIHoldBehaviour> _carWashInvisibleLeftButton;
    Ref<PylexUIHoldBehaviour> _carWashInvisibleRightButton;
};

/// Decides every frame which of the home view's controls show and can be pressed, and turns presses into requests
/// to the host and the garage.
class PylexHomeScreenController : public UIScreenController<PylexHomeScreenViewBehaviour> {
public:
    // Handed over by whoever opens the screen. The pointers are not owned, must not be null, and
    // have to stay valid for as long as the controller uses them.
    struct TransitionData : UITransitionData {
        TransitionData(PylexGarageGameMode* garageGameMode, PylexPortalState* portalState, float holdButtonsDownTime)
            : _garageGameMode(garageGameMode), _portalState(portalState), _holdButtonsDownTime(holdButtonsDownTime) {}

        PylexGarageGameMode* _garageGameMode;
        PylexPortalState* _portalState;
        // Time that must pass on the controller's timer before presses are accepted.
        float _holdButtonsDownTime;
    };

    // Refreshes the controls, then handles the back key, then advances the timer.
    void Update(float dt) override;
    bool ShouldUIBeInactive() const;

protected:
    void OnInitView() override;
    void OnDeactivationEnd() override;

private:
    // With instant set, animators jump to their end pose; otherwise they play, and one that is
    // still running is left alone.
    void SetButtonInteractableStates(bool instant);
    /// Gated presses are ignored while the controls are inactive.
    void Pressed(void (PylexHomeScreenController::*request)());
    void HomeButtonPressed() { Pressed(&PylexHomeScreenController::RequestCollection); }
    void SettingsButtonPressed() { Pressed(&PylexHomeScreenController::RequestSettings); }
    void RaceButtonPressed() { Pressed(&PylexHomeScreenController::RequestStartRace); }
    void DinoBattleButtonPressed() { Pressed(&PylexHomeScreenController::RequestStartDinoBattle); }
    void CarWashButtonPressed() { Pressed(&PylexHomeScreenController::RequestGotoCarWash); }
    void WheelChangeButtonPressed() { Pressed(&PylexHomeScreenController::RequestGotoWheelChange); }
    // The request methods take no arguments and return nothing, so that each fits the member
    // pointer that Pressed expects. Calling one directly skips the gate.
    void RequestCollection();
    void RequestSettings();
    void RequestStartRace();
    void RequestStartDinoBattle();
    void RequestGotoCarWash();
    void RequestGotoWheelChange();
    void InvisibleLeftButtonDown();
    void InvisibleLeftButtonUp();
    void InvisibleRightButtonDown();
    void InvisibleRightButtonUp();

    // Not owned, and null until OnInitView has run.
    PylexGame* _game = nullptr;
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
    // Shared ownership keeps the wait time and the mode pointers readable up to OnDeactivationEnd.
    std::shared_ptr<TransitionData> _transitionData;
    // Unscaled time added up by Update, compared with _holdButtonsDownTime.
    float _timer = 0;
};

} // namespace Pylex
