/*
 * Runs the in-game display shared by Hoops, Slingshot and Reactor, and by the playground, which
 * has no arcade context. When its view is set up, the controller finds out which of them it
 * serves, shows or hides the parts that differ and hands itself to the gameplay model or the
 * playground's manager. Speed, points, time and challenges then come in through its forwarding
 * methods, and the view turns them into text, animation and sound. While the screen is active in
 * the arcade, the controller also keeps the portal watcher armed, and it latches Back so that the
 * way out is taken once.
 */
#include "minigames/portal_arcade/slingshot_screen_controller.h"

#include "minigames/shared/addition_text_handler.h"

#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "audio/audio_manager_sound.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/playground/slingshot_manager.h"
#include "minigames/playground/slingshot_meta_state_context.h"
#include "minigames/portal_arcade/portal_arcade_gameplay_models.h"
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"
#include "minigames/reactor/reactor_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"

namespace Nimbra {
namespace {

constexpr const char* CountdownTick = "event:/Slingshot/SlingshotUI/SlingshotUi_CountDown";
constexpr const char* PointsSound = "event:/Slingshot/SlingshotUI/SlingshotUi_Points";
constexpr const char* TimeAddedSound = "event:/Slingshot/SlingshotUI/SlingshotUi_TimeRemain";
constexpr const char* TotalPointsUp = "event:/Slingshot/TotalScoreIncrease";
constexpr const char* NewChallenge = "event:/Slingshot/LongShot/Donut_Appear";

std::string Localised(std::string_view key) {
    return LocalisationManager::Instance().GetLocalisedText(key);
}

void PlayUi(const char* path) {
    AudioManagerUISound::PlayUISound(path, false);
}

} // namespace

REGISTER_COMPONENT(ChallengeInfoContainer);

void ChallengeInfoContainer::Bind(Fields& fields) {
    fields.Optional("_nameText", _nameText);
    fields.Optional("_valueText", _valueText);
    fields.Optional("_animator", _animator);
    fields.Optional("_completeMark", _completeMark);
}

void ChallengeInfoContainer::Init(const std::string& title, const std::string& value) {
    SetText(_nameText, title);
    SetText(_valueText, value);
}

void ChallengeInfoContainer::SetValueText(const std::string& value) {
    SetText(_valueText, value);
}

// The mark and the animator's flag are set together, so a row that has just one of them still
// shows its state.
void ChallengeInfoContainer::SetComplete(bool complete) {
    Show(_completeMark, complete);
    if (_animator)
        _animator->SetBool("Complete", complete);
}

void ChallengeInfoContainer::TriggerScoreUp() {
    if (_animator)
        _animator->SetTrigger("ScoreUp");
}

// Rows are reused from one challenge to the next, so completion is cleared on both the mark and
// the animator as the row comes back.
void ChallengeInfoContainer::Activate() {
    GetObject().SetActive(true);
    Show(_completeMark, false);
    if (_animator) {
        _animator->SetBool("Complete", false);
        _animator->SetBool("Active", true);
    }
}

// The animator's flag is cleared while the row is still active, and the object is switched off
// after that.
void ChallengeInfoContainer::Deactivate() {
    if (_animator)
        _animator->SetBool("Active", false);
    GetObject().SetActive(false);
}

// Every bound field is optional, since one view class serves several games and the playground,
// whose layouts need not have the same parts.
class SlingshotScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_speedoBehaviour", _speedoBehaviour);
        fields.Optional("_speedText", _speedText);
        fields.Optional("_waitingForLaunch", _waitingForLaunch);
        fields.Optional("_currentPointsText", _currentPointsText);
        fields.Optional("_currentMultiplierText", _currentMultiplierText);
        fields.Optional("_timeRemainingText", _timeRemainingText);
        fields.Optional("_timeAddedText", _timeAddedText);
        fields.Optional("_timeAddedDisplayDuration", _timeAddedDisplayDuration);
        fields.Optional("_challengeInfoContainers", _challengeInfoContainers);
        fields.Optional("_scoreAddition", _scoreAddition);
        fields.Optional("_timeAddition", _timeAddition);
        fields.Optional("_additionRoot", _additionRoot);
        fields.Optional("_pointsAnimator", _pointsAnimator);
        fields.Optional("_multiplierAnimator", _multiplierAnimator);
        fields.Optional("_timerAnimator", _timerAnimator);
        fields.Optional("_scoreAnimator", _scoreAnimator);
        fields.Optional("_reactorObject", _reactorObject);
        fields.Optional("_reactorUIGlow", _reactorUIGlow);
        fields.Optional("_reactorUILeft", _reactorUILeft);
        fields.Optional("_reactorUIRight", _reactorUIRight);
        fields.Optional("_timerContainer", _timerContainer);
        fields.Optional("_pointsContainer", _pointsContainer);
        fields.Optional("_carMultiplierUI", _carMultiplierUI);
    }

    void OnUpdate() override {
        // The label is timed by a countdown that ShowTimeAdded refills. With a duration of 1
        // second, a second award after 0.6 seconds keeps the label up for a full second more,
        // where a separate timer for each award would hide it after 0.4.
        if (_timeAddedText && _timeAddedText->GetObject().ActiveSelf()) {
            _timeAddedShownFor -= Time::Delta();
            if (_timeAddedShownFor <= 0)
                Show(_timeAddedText, false);
        }
        // The pop-ups need this call each frame, whether or not the added-time label is showing.
        _additionTextHandler.Update();
    }

    void OnDestroy() override { _additionTextHandler.Cleanup(); }

    // ResetUI passes 0, which brings up the launch prompt. Any positive speed takes the prompt
    // down, even 0.4, which the text still shows as 0.
    void SetCurrentSpeed(float speed) const {
        if (_speedoBehaviour)
            _speedoBehaviour->SetCurrent(speed);
        // Whole miles an hour, cut down as the marathon's speed challenge counts them: a launch that reads as its
        // target has reached it.
        SetText(_speedText, Engine::Format(Localised("SLINGSHOT_Speed"), static_cast<int>(speed)));
        // No launch yet: the screen says how to make one.
        if (_waitingForLaunch)
            _waitingForLaunch->SetActive(speed <= 0);
    }

    void SetCurrentPoints(int points) const { SetText(_currentPointsText, std::to_string(points)); }

    // Turns on the first rows and turns off the rest: a count of 2 with four rows leaves rows 0
    // and 1 showing. A count beyond the list turns on every row there is. Activate also clears
    // completion, so calling this again in mid-game wipes the marks of the rows that stay.
    void SetVisibleChallengeInfoCount(int count) const {
        for (int i = 0; i < static_cast<int>(_challengeInfoContainers.size()); ++i) {
            if (const Ref<ChallengeInfoContainer>& row = _challengeInfoContainers[i]; row) {
                if (i < count)
                    row->Activate();
                else
                    row->Deactivate();
            }
        }
    }

    // An index out of range and an empty slot both give null, so callers have a single test to
    // make.
    Ref<ChallengeInfoContainer> Row(int index) const {
        return index >= 0 && index < static_cast<int>(_challengeInfoContainers.size()) ? _challengeInfoContainers[index]
                                                                                       : nullptr;
    }

    // The row may still carry the mark of its last challenge, so completion is cleared with the
    // new texts. The sound plays even when the index has no row.
    void InitChallengeInfo(int index, const std::string& title, const std::string& value) const {
        if (const Ref<ChallengeInfoContainer> row = Row(index)) {
            row->Init(title, value);
            row->SetComplete(false);
        }
        PlayUi(NewChallenge);
    }

    // The value is not compared with the last one: each call plays the animation, even for the
    // same multiplier.
    void UpdateMultiplier(int multiplier) const {
        if (!_currentMultiplierText)
            return;
        _currentMultiplierText->SetText(fmt::format("x{}", multiplier));
        if (_multiplierAnimator)
            _multiplierAnimator->Play("PointsAdd");
    }

    // An award of zero returns before anything happens, so it brings no label, sound or pop-up.
    void ShowTimeAdded(int seconds) {
        if (seconds == 0)
            return;
        if (_timeAddedText) {
            _timeAddedText->SetText(fmt::format("+{}", seconds));
            Show(_timeAddedText, true);
            _timeAddedShownFor = _timeAddedDisplayDuration;
        }
        // Reactor gets the label and the pop-up but neither the sound nor the timer's animation. A
        // mode that was never set behaves the same way, because an empty optional equals neither
        // game.
        if (_gameMode == MiniGames::Slingshot || _gameMode == MiniGames::Hoops) {
            PlayUi(TimeAddedSound);
            if (_timerAnimator)
                _timerAnimator->Play("TimeAdd");
        }
        _additionTextHandler.Add(Addition(_timeAdditionText, _timeAddition), seconds);
    }

    // RoutineRunner runs the routine, not the view, so the routine can outlast the screen; it is
    // given a Ref that it can test after its wait.
    void ShowScoreAdded(int score, bool playSound) {
        RoutineRunner::StartRoutine(PointsRoutine(Ref<SlingshotScreenViewBehaviour>(this), score));
        if (playSound)
            PlayUi(PointsSound);
    }

    // Works in two stages: the pop-up and the score animation start at once, and the total's
    // animation and sound follow when the wait is over. Without a score animator there is no wait
    // and both stages run together.
    static Routine PointsRoutine(Ref<SlingshotScreenViewBehaviour> view, int score) {
        view->_additionTextHandler.Add(view->Addition(view->_scoreAdditionText, view->_scoreAddition), score);
        if (const Ref<Animator> animator = view->_scoreAnimator) {
            animator->Play("Points+");
            co_await Seconds{animator->CurrentState(0).length};
        }
        // The screen can close during the wait, so the view is tested again before its animator is
        // used. If it has gone, the total's sound is dropped too.
        if (!view)
            co_return;
        if (view->_pointsAnimator)
            view->_pointsAnimator->Play("PointsAdd");
        PlayUi(TotalPointsUp);
    }

    void SetTimeRemaining(float seconds) {
        if (!_timeRemainingText)
            return;
        // Clamped before the conversion, so a clock that runs past its end reads 00:00:00 and not
        // negative parts.
        const auto t = std::chrono::milliseconds(static_cast<int64_t>(std::max(seconds, 0.0f) * 1000));
        const auto whole = std::chrono::duration_cast<std::chrono::seconds>(t);
        // Ticks when the whole second changes: going from 9.02 to 8.99 ticks, going from 8.99 to
        // 8.95 does not. Any change counts, so added time can tick as well. A previous time of
        // zero keeps the first call silent, and likewise the first call after the clock has run
        // out.
        if (_prevTime > std::chrono::milliseconds::zero() &&
            std::chrono::duration_cast<std::chrono::seconds>(_prevTime) != whole)
            PlayUi(CountdownTick);
        _prevTime = t;
        const int64_t ms = t.count();
        // Minutes, seconds and hundredths, cut and not rounded: 83456 ms gives 01:23:45.
        _timeRemainingText->SetText(fmt::format("{:02}:{:02}:{:02}", ms / 60000, ms / 1000 % 60, ms / 10 % 100));
    }

    void SetIsGameRunning(bool running) const {
        if (_timerAnimator)
            _timerAnimator->Play(running ? "Anim_TimePaused-Activating" : "Anim_Paused-Deactivating");
    }

    Ref<SliderViewBehaviour> _speedoBehaviour;
    /// The speed as a number, for a screen without the gauge.
    Ref<Text> _speedText;
    Ref<SceneObject> _waitingForLaunch;
    Ref<Text> _currentPointsText;
    Ref<Text> _currentMultiplierText;
    Ref<Text> _timeRemainingText;
    Ref<Text> _timeAddedText;
    float _timeAddedDisplayDuration = 1;
    std::vector<Ref<ChallengeInfoContainer>> _challengeInfoContainers;
    std::shared_ptr<Template> _scoreAddition;
    std::shared_ptr<Template> _timeAddition;
    Ref<SceneObject> _additionRoot;
    Ref<Animator> _pointsAnimator, _multiplierAnimator, _timerAnimator, _scoreAnimator;
    Ref<SceneObject> _reactorObject;
    Ref<Image> _reactorUIGlow;
    Ref<ReactorUIData> _reactorUILeft, _reactorUIRight;
    Ref<SceneObject> _timerContainer;
    /// The points panel; the playground keeps no score.
    Ref<SceneObject> _pointsContainer;
    Ref<SceneObject> _carMultiplierUI;
    // Filled in by the controller's OnInitView and left empty when it finds no game; ShowTimeAdded
    // reads it to choose its effects.
    std::optional<MiniGames> _gameMode;

private:
    AdditionTextHandler _additionTextHandler;
    // Members and not locals, because Addition hands out a pointer to them. Score and time have
    // one each, so that neither overwrites the other's settings.
    AdditionTextHandler::AdditionText _scoreAdditionText, _timeAdditionText;

    /// A pop-up of the template, raised at the additions' place.
    AdditionTextHandler::AdditionText* Addition(AdditionTextHandler::AdditionText& text,
                                                const std::shared_ptr<Template>& source) const {
        // The same record is filled in again for each pop-up, so the animator handler left from
        // the last one is dropped.
        text._toClone = source;
        text._location = _additionRoot;
        text._animatorHandler.reset();
        return &text;
    }
    std::chrono::milliseconds _prevTime{0};
    float _timeAddedShownFor = 0;
};

namespace {

// Searches the root objects of the playground's scene and returns the first manager found, or null
// when there is none.
Ref<SlingshotManager> FindPlayground() {
    for (const Ref<SceneObject>& root : Scenes::RootObjects(SlingshotMetaStateContext::SceneName)) {
        if (const Ref<SlingshotManager> found = root->GetComponentInChildren<SlingshotManager>(true))
            return found;
    }
    return nullptr;
}

} // namespace

// The type of the context decides what the screen shows. The reset comes first, so that whatever a
// model writes to the screen from InitUI is not wiped.
void SlingshotScreenController::OnInitView() {
    ResetUI();
    const Ref<PortalArcadeMetaStateContext> context = ArcadeContext();
    // Without an arcade context the screen looks for the playground, which is found through its
    // scene and not through a gameplay model. It takes the Slingshot mode, so added time gets the
    // sound and animation there too. If no manager is found, the screen just stays reset.
    if (!context) {
        if (const Ref<SlingshotManager> playground = FindPlayground()) {
            View->_gameMode = MiniGames::Slingshot;
            Show(View->_reactorObject, false);
            Show(View->_carMultiplierUI, false);
            playground->SetScreenController(this);
        }
        return;
    }
    // Each of these tests asks the active model whether it is of the given type; a null answer
    // passes on to the next test.
    if (const auto hoops = context->GetActiveGameplayModel<PortalArcadeHoopsGameplayModel>()) {
        hoops->InitUI(this);
        View->_gameMode = MiniGames::Hoops;
        Show(View->_reactorObject, false);
        Show(View->_carMultiplierUI, false);
    }
    if (const auto slingshot = context->GetActiveGameplayModel<PortalArcadeSlingshotGameplayModel>()) {
        slingshot->InitUI(this);
        View->_gameMode = MiniGames::Slingshot;
        // Slingshot opens with its game not yet running, Reactor with it running. Both calls come
        // after InitUI, so theirs is the later word on that state.
        SetIsGameRunning(false);
        Show(View->_reactorObject, false);
        Show(View->_carMultiplierUI, false);
    }
    if (const auto reactor = context->GetActiveGameplayModel<PortalArcadeReactorGameplayModel>()) {
        reactor->InitUI(this);
        View->_gameMode = MiniGames::Reactor;
        SetIsGameRunning(true);
        Show(View->_reactorObject, true);
        Show(View->_carMultiplierUI, true);
    }
}

// The listener asks for the portal again when it drops, so it is armed as the screen comes up and
// disarmed as soon as the screen starts to leave.
void SlingshotScreenController::OnActivationStart() {
    ArmDisconnectWatcher(true);
    // The function holds a Ref and tests it, since Back may be pressed after the screen has gone.
    SetBackFunction([self = Ref<SlingshotScreenController>(this)] {
        if (self)
            self->OnBackButton();
    });
}

void SlingshotScreenController::OnDeactivationStart() {
    ArmDisconnectWatcher(false);
}

// Back stays hooked until the screen has finished leaving, so a press during the exit still
// reaches OnBackButton and is judged there.
void SlingshotScreenController::OnDeactivationEnd() {
    SetBackFunction(nullptr);
}

// Between an accepted Back and the start of deactivation the screen is still up. Switching the
// watcher off here keeps a portal that drops in that gap from raising a prompt.
void SlingshotScreenController::Update(float) {
    if (_endTriggered)
        ArmDisconnectWatcher(false);
}

// Does nothing in the playground, where there is no arcade context to give a listener.
void SlingshotScreenController::ArmDisconnectWatcher(bool armed) const {
    if (const Ref<PortalArcadeMetaStateContext> context = ArcadeContext()) {
        if (NimbraPortalDisconnectListener* listener = context->PortalDisconnectListener())
            listener->EnablePortalDisconnectScanning = armed;
    }
}

void SlingshotScreenController::OnBackButton() {
    // Back latches only once the arcade has taken the way out; while a screen is still activating it is refused.
    if (_endTriggered)
        return;
    if (const Ref<PortalArcadeMetaStateContext> context = ArcadeContext()) {
        // The arcade reports whether it accepted. On false the latch stays open, so the player can
        // press Back again.
        _endTriggered = context->SwitchToFrontend();
    } else if (const Ref<SlingshotMetaStateContext> playground = Context().As<SlingshotMetaStateContext>()) {
        // This switch's result is not used, so the question whether a screen can be set is asked
        // first, and the latch closes only if the answer is yes.
        if (playground->CanDoAction(UIActions::SetScreen)) {
            _endTriggered = true;
            playground->SwitchToFrontend();
        }
    }
}

// Null when the context is of another type, which is how the other methods tell the arcade from
// the playground.
Ref<PortalArcadeMetaStateContext> SlingshotScreenController::ArcadeContext() const {
    return Context().As<PortalArcadeMetaStateContext>();
}

// Clears the speed, the points and the challenge rows. The multiplier and the timer are not
// touched and keep what they show until they are next updated.
void SlingshotScreenController::ResetUI() {
    UpdateSpeed(0);
    UpdatePoints(0);
    SetVisibleChallengeInfoCount(0);
}

// Gameplay code is handed this controller in OnInitView and calls it in its own time, so this and
// the other forwarders test for a view and drop the call when there is none.
void SlingshotScreenController::SetVisibleChallengeInfoCount(int count) {
    if (View)
        View->SetVisibleChallengeInfoCount(count);
}

void SlingshotScreenController::InitChallengeInfo(int index, const std::string& title, const std::string& value) {
    if (View)
        View->InitChallengeInfo(index, title, value);
}

// No view, an index out of range and an empty slot all come out as a null row, and the call is
// then dropped. The two methods below work the same way.
void SlingshotScreenController::SetChallengeComplete(int index, bool complete) {
    if (const Ref<ChallengeInfoContainer> row = View ? View->Row(index) : nullptr)
        row->SetComplete(complete);
}

void SlingshotScreenController::TriggerChallengeScoreUp(int index) {
    if (const Ref<ChallengeInfoContainer> row = View ? View->Row(index) : nullptr)
        row->TriggerScoreUp();
}

void SlingshotScreenController::UpdateChallengeInfo(int index, const std::string& value) {
    if (const Ref<ChallengeInfoContainer> row = View ? View->Row(index) : nullptr)
        row->SetValueText(value);
}

void SlingshotScreenController::UpdatePoints(int points) {
    if (View)
        View->SetCurrentPoints(points);
}

void SlingshotScreenController::UpdateMultiplier(int multiplier) {
    if (View)
        View->UpdateMultiplier(multiplier);
}

void SlingshotScreenController::UpdateSpeed(float speed) {
    if (View)
        View->SetCurrentSpeed(speed);
}

void SlingshotScreenController::TimeAdded(int seconds) {
    if (View)
        View->ShowTimeAdded(seconds);
}

void SlingshotScreenController::SetTimerContainerActive(bool active) {
    if (View)
        Show(View->_timerContainer, active);
}

void SlingshotScreenController::SetPointsContainerActive(bool active) {
    if (View)
        Show(View->_pointsContainer, active);
}

// The flag governs the award's own sound alone; the total's sound, played at the end of the
// routine, comes whatever its value.
void SlingshotScreenController::ScoreAdded(int score, bool playSound) {
    if (View)
        View->ShowScoreAdded(score, playSound);
}

void SlingshotScreenController::UpdateTimer(float timeRemaining) {
    if (View)
        View->SetTimeRemaining(timeRemaining);
}

// The glow decides whether the layout has a reactor display at all: without it the gauges are left
// alone too.
void SlingshotScreenController::ShowReactor(Color colour, float charge, int state) {
    if (!View || !View->_reactorUIGlow)
        return;
    View->_reactorUIGlow->SetColor(colour);
    // Both sides mirror the same colour, charge and state, and each is tested by itself, so a
    // layout with one gauge still works.
    for (const Ref<ReactorUIData>& gauge : {View->_reactorUILeft, View->_reactorUIRight}) {
        if (gauge) {
            gauge->SetColor(colour);
            gauge->SetFill(charge, state);
        }
    }
}

void SlingshotScreenController::SetIsGameRunning(bool running) {
    // Like the other forwarders, it does nothing without a view.
    if (View)
        View->SetIsGameRunning(running);
}

REGISTER_SCREEN(SlingshotScreenViewBehaviour, SlingshotScreenController);

// Neither this view nor its controller adds anything to its base; the pair is registered so that a
// screen with no behaviour of its own can be opened like the others.
class SlingshotEmptyScreenViewBehaviour : public UIScreenViewBehaviour {};
class SlingshotEmptyScreenController : public NimbraUIScreenController<SlingshotEmptyScreenViewBehaviour> {};
REGISTER_SCREEN(SlingshotEmptyScreenViewBehaviour, SlingshotEmptyScreenController);

} // namespace Nimbra
