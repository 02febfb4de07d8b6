/*
 * Lets the player choose how many laps to race and then starts the race. Pointer messages from the
 * template become a state and a tap count per button in the view, and the controller's Update
 * turns these into steps. The context holds the chosen count; the view just remembers the number
 * it last drew. When holding is turned off, the click handlers do the stepping instead. The race
 * button plays the closing animation, whose end raises OnAnimateOutFinished and so brings the race
 * screen.
 */
#include "app/core/routine_runner.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "minigames/raillex/raillex_lap_mode_meta_state_context.h"

namespace Nimbra {

/// The lap count of the next race, set with a minus and a plus button that repeat while held.
class Raillex_LapsModeSetupScreenBehaviour : public UIScreenViewBehaviour {
public:
    // DownAndExit is a button that was pressed and whose pointer has since slid off without
    // letting go. It doesn't repeat, but it goes back to Down if the pointer returns.
    NESTED_NAMED_ENUM(ButtonState, Down, DownAndExit, Up);

    static constexpr std::string_view DeactivatedState = "Deactivated";

    void Bind(Fields& fields) override {
        fields.Optional("_decreaseButtonActive", _decreaseButtonActive);
        fields.Optional("_increaseButtonActive", _increaseButtonActive);
        fields.Optional("_decreaseButtonDisabled", _decreaseButtonDisabled);
        fields.Optional("_increaseButtonDisabled", _increaseButtonDisabled);
        fields.Optional("_raceButton", _raceButton);
        fields.Optional("_minimumLaps", _minimumLaps);
        fields.Optional("_maximumLaps", _maximumLaps);
        fields.Optional("_defaultLaps", _defaultLaps);
        fields.Optional("_lapsText", _lapsText);
        fields.Optional("_useHoldableButton", _useHoldableButton);
        fields.Optional("_buttonHoldingTickDelay", _buttonHoldingTickDelay);
        fields.Optional("_buttonHoldingTickSpeedUpDelay", _buttonHoldingTickSpeedUpDelay);
        fields.Optional("_buttonHoldingTickSpeedUpTime", _buttonHoldingTickSpeedUpTime);
        fields.Optional("_quickTickAudioEvent", _quickTickAudioEvent);
        fields.Optional("_animator", _animator);
    }

    /// The template's pointer handlers.
    void OnMessage(std::string_view method, const std::string& /*argument*/) override {
        // Handlers are matched by name, and a name not listed does nothing. An Up message ends the
        // press from either pressed state, so a pointer that comes back after letting go outside
        // doesn't resume it.
        if (method == "DecreaseButtonDown")
            Press(_decreaseButtonState, _increaseButtonState, _decreaseTaps);
        else if (method == "DecreaseButtonUp")
            _decreaseButtonState = ButtonState::Up;
        else if (method == "DecreaseButtonExit")
            Exit(_decreaseButtonState);
        else if (method == "DecreaseButtonEnter")
            Enter(_decreaseButtonState, _increaseButtonState);
        else if (method == "IncreaseButtonDown")
            Press(_increaseButtonState, _decreaseButtonState, _increaseTaps);
        else if (method == "IncreaseButtonUp")
            _increaseButtonState = ButtonState::Up;
        else if (method == "IncreaseButtonExit")
            Exit(_increaseButtonState);
        else if (method == "IncreaseButtonEnter")
            Enter(_increaseButtonState, _decreaseButtonState);
    }

    void ResetDecreaseButtonState() { _decreaseButtonState = ButtonState::Up; }
    void ResetIncreaseButtonState() { _increaseButtonState = ButtonState::Up; }
    // False while the pointer is off the button, which makes the controller drop its hold. When
    // the pointer comes back, the button therefore steps at once, as with a new press.
    bool DecreaseButtonPressed() const { return _decreaseButtonState == ButtonState::Down; }
    bool IncreaseButtonPressed() const { return _increaseButtonState == ButtonState::Down; }

    /// How often the button went down since the last frame took this, also when it has come up again: a tap shorter
    /// than a frame still counts as held for that frame, and each of several taps within one frame takes its step.
    int TakeDecreaseTaps() { return std::exchange(_decreaseTaps, 0); }
    int TakeIncreaseTaps() { return std::exchange(_increaseTaps, 0); }

    /// Shows a count within the limits that differs from the one shown.
    void UpdateLaps(int laps) {
        // A count outside the limits is ignored, not clamped, so callers clamp first. The shown
        // count starts at 0, below the default minimum, so the first valid count is drawn even if
        // it is the minimum.
        if (laps == _displayedLaps || laps < _minimumLaps || laps > _maximumLaps)
            return;
        _displayedLaps = laps;
        UpdateLapsUI();
    }

    void UpdateLapsUI() const {
        SetText(_lapsText, std::to_string(_displayedLaps));
        // Each button is a pair of objects of which one is shown. With limits 3 and 99, a count of
        // 20 enables both buttons, 3 disables minus and 99 disables plus.
        const bool more = _displayedLaps < _maximumLaps;
        const bool fewer = _minimumLaps < _displayedLaps;
        Show(_increaseButtonActive, more);
        Show(_increaseButtonDisabled, !more);
        Show(_decreaseButtonActive, fewer);
        Show(_decreaseButtonDisabled, !fewer);
    }

    void AnimateIn() const {
        if (_animator)
            _animator->SetTrigger("AnimateIn");
    }

    /// Raises `OnAnimateOutFinished` once the animator has closed; without an animator, nothing happens.
    void AnimateOut() {
        if (!_animator)
            return;
        _animator->SetTrigger("AnimateOut");
        StartRoutine(WaitUntilDeactivated());
    }

    Event<> OnAnimateOutFinished;

    Ref<Button> _decreaseButtonActive;
    Ref<Button> _increaseButtonActive;
    Ref<SceneObject> _decreaseButtonDisabled;
    Ref<SceneObject> _increaseButtonDisabled;
    Ref<Button> _raceButton;
    Ref<Text> _lapsText;
    // Both limits can be chosen themselves. The template may bind other values for these and for
    // the timings below.
    int _minimumLaps = 3;
    int _maximumLaps = 99;
    int _defaultLaps = 20;
    bool _useHoldableButton = true;
    // A held button first steps about every 0.1 s, and once held for 2 s about every 0.05 s. It
    // makes no more than one step a frame, so a low frame rate slows it down.
    float _buttonHoldingTickDelay = 0.1f;
    float _buttonHoldingTickSpeedUpDelay = 0.05f;
    float _buttonHoldingTickSpeedUpTime = 2;
    std::string _quickTickAudioEvent = "event:/UI/UI_Generic_Select";
    ButtonState _decreaseButtonState = ButtonState::Up;
    ButtonState _increaseButtonState = ButtonState::Up;

private:
    // Lifting the other button keeps the two from being down together. The tap is counted apart
    // from the state, because an Up message may arrive before the next Update and wipe the Down.
    static void Press(ButtonState& pressed, ButtonState& other, int& taps) {
        pressed = ButtonState::Down;
        other = ButtonState::Up;
        ++taps;
    }
    static void Exit(ButtonState& button) {
        // The test matters: without it, a pointer merely passing over an idle button would leave
        // it in DownAndExit, and the next Enter would press it.
        if (button == ButtonState::Down)
            button = ButtonState::DownAndExit;
    }
    static void Enter(ButtonState& button, ButtonState& other) {
        if (button == ButtonState::DownAndExit) {
            button = ButtonState::Down;
            other = ButtonState::Up;
        }
    }

    // An animator that disappears during the wait ends the loop too, and the event is still
    // raised.
    Routine WaitUntilDeactivated() {
        while (_animator && _animator->CurrentState(0).name != DeactivatedState)
            co_await NextFrame{};
        OnAnimateOutFinished();
    }

    Ref<Animator> _animator;
    int _displayedLaps = 0;
    int _decreaseTaps = 0;
    int _increaseTaps = 0;
};

class Raillex_LapsModeSetupScreenController
    : public NimbraUIScreenController<Raillex_LapsModeSetupScreenBehaviour, RaillexLapModeMetaStateContext> {
    using View_t = Raillex_LapsModeSetupScreenBehaviour;

    /// The repeat of one held button.
    struct Hold {
        // The whole time of this press, which decides between the slow and the fast delay.
        float holdingTime = 0;
        // Time gathered towards the next step; each step takes one delay off it, so it can be
        // negative.
        float tickTime = 0;
        // Zero means that this press hasn't stepped yet, which lets the first step skip the delay.
        int tickCount = 0;
    };

protected:
    void OnInitView() override {
        // The handlers are added only when all three buttons are bound.
        if (View->_decreaseButtonActive && View->_increaseButtonActive && View->_raceButton) {
            View->_decreaseButtonActive->OnClick.Add(this, &Raillex_LapsModeSetupScreenController::OnDecreaseClicked);
            View->_increaseButtonActive->OnClick.Add(this, &Raillex_LapsModeSetupScreenController::OnIncreaseClicked);
            View->_raceButton->OnClick.Add(this, &Raillex_LapsModeSetupScreenController::OnRaceClicked);
        }
        // Comes before the count is drawn. Lowering the flag lets later visits start from the
        // count chosen last, until something raises it again.
        if (Context()->ShouldResetTargetLaps) {
            Context()->TargetLapsForRace = View->_defaultLaps;
            Context()->ShouldResetTargetLaps = false;
        }
        View->UpdateLaps(Context()->TargetLapsForRace);
        View->AnimateIn();
        _tickSound = AudioManagerSound::Make(View->_quickTickAudioEvent, AudioManagerSound::Category::None);
    }

    void OnDeInitView() override {
        if (_tickSound)
            _tickSound->Release();
    }

    void OnActivationStart() override {
        // The function captures a bare `this`, so OnDeactivationEnd replaces it with an empty one
        // before the screen can go away.
        SetBackFunction([this] { BackOverride(); });
    }
    void OnActivationEnd() override { Context()->SetPortalDisconnectScanning(true); }
    void OnDeactivationStart() override { Context()->SetPortalDisconnectScanning(false); }
    void OnDeactivationEnd() override { SetBackFunction({}); }

    void Update(float deltaTime) override {
        if (!View->_useHoldableButton)
            return;
        // The taps are taken on every such frame, even at a limit where no step is possible, so
        // they aren't saved up and spent later.
        Repeat(
            _decrease, View->DecreaseButtonPressed(), View->TakeDecreaseTaps(), deltaTime,
            [this] { return Context()->TargetLapsForRace > View->_minimumLaps; }, [this] { DecreaseLaps(1); });
        Repeat(
            _increase, View->IncreaseButtonPressed(), View->TakeIncreaseTaps(), deltaTime,
            [this] { return Context()->TargetLapsForRace < View->_maximumLaps; }, [this] { IncreaseLaps(1); });
    }

private:
    /// Each press steps at once, also one begun in the frame that saw the last let go and each of several within one
    /// frame, as on a phone under load; a press held on repeats.
    void Repeat(Hold& hold, bool held, int taps, float deltaTime, const std::function<bool()>& canStep,
                const std::function<void()>& step) {
        // A new press starts from zero even if the button never looked released between two
        // frames.
        if (taps > 0)
            hold = {};
        // At a limit the hold is dropped as well, so a button kept down there neither steps nor
        // ticks.
        if ((!held && taps == 0) || !canStep()) {
            hold = {};
            return;
        }
        hold.holdingTime += deltaTime;
        hold.tickTime += deltaTime;
        const float delay = hold.holdingTime >= View->_buttonHoldingTickSpeedUpTime
                                ? View->_buttonHoldingTickSpeedUpDelay
                                : View->_buttonHoldingTickDelay;
        // With frames of 0.02 s, the first frame steps at once and leaves tickTime at 0.02 - 0.1 =
        // -0.08. The first repeat then comes about 0.18 s later, and the following ones about
        // every 0.1 s.
        if (hold.tickCount != 0 && hold.tickTime < delay)
            return;
        // A held button without new taps makes one step. The limit is tested before each one:
        // three taps at 4 laps with a minimum of 3 step once, not three times.
        for (int press = 0; press < std::max(taps, 1) && canStep(); ++press)
            step();
        ++hold.tickCount;
        // Subtracting keeps what ran over the delay, so the rhythm doesn't drift with the frame
        // length.
        hold.tickTime -= delay;
        if (_tickSound)
            _tickSound->Play();
    }

    void DecreaseLaps(int laps) {
        // Clamped before it is stored, so the context stays within the limits and UpdateLaps
        // accepts the value.
        Context()->TargetLapsForRace = std::max(Context()->TargetLapsForRace - laps, View->_minimumLaps);
        View->UpdateLaps(Context()->TargetLapsForRace);
    }

    void IncreaseLaps(int laps) {
        Context()->TargetLapsForRace = std::min(Context()->TargetLapsForRace + laps, View->_maximumLaps);
        View->UpdateLaps(Context()->TargetLapsForRace);
    }

    // In hold mode Update has already counted the press behind this click, so stepping here too
    // would count it twice.
    void OnDecreaseClicked() {
        if (!View->_useHoldableButton)
            DecreaseLaps(1);
    }

    void OnIncreaseClicked() {
        if (!View->_useHoldableButton)
            IncreaseLaps(1);
    }

    void OnRaceClicked() {
        // A click refused because screens can't change leaves the flag down, so the player can try
        // again.
        if (!CanDoAction(UIActions::SetScreen) || _raceTriggered)
            return;
        _raceTriggered = true;
        const int target = Context()->TargetLapsForRace;
        if (target < View->_minimumLaps || target > View->_maximumLaps)
            return;
        Context()->SetPortalDisconnectScanning(false);
        AllowInputOnTopBar(false);
        // Added before the animation starts, so its end can't be missed.
        View->OnAnimateOutFinished.Add(this, &Raillex_LapsModeSetupScreenController::TransitionToRace);
        View->AnimateOut();
    }

    /// The screen has gone out of sight with no button left.
    void TransitionToRace() {
        // Waits for a moment when screens may change, since the view is closed and offers no
        // second try. The top bar, locked in OnRaceClicked, is opened again only after the race
        // screen has been asked for.
        WhenScreensCanChange([this] {
            TransitionScreen(UIActions::SetScreen, ScreenEnums::RAILLEX_LAPMODE_SCREEN);
            AllowInputOnTopBar(true);
        });
    }

    // Tells the backend that the minigame is over and leaves at once, without waiting for the
    // reply.
    void BackOverride() {
        BackendManager::Instance()->Send(RequestMiniGameEnd{}, BackendManager::DefaultTimeoutMillis);
        Context()->SwitchToFrontend();
    }

    Hold _decrease;
    Hold _increase;
    std::shared_ptr<AudioManagerSound> _tickSound;
    bool _raceTriggered = false;
};

REGISTER_SCREEN(Raillex_LapsModeSetupScreenBehaviour, Raillex_LapsModeSetupScreenController);

} // namespace Nimbra
