/*
 * Guides the player through building a track, one step after the other. The view knows a handful
 * of looks and switches its objects between them; the controller keeps the current index,
 * activates the matching step of the context's 3D track and plays the sounds. Start enters the
 * first step, next and previous move by one, and next on the last step runs the celebration and
 * brings up the ways to go on. Start and each move show greyed arrows first, and a delay routine
 * then applies the look of the new step. Time and views per step gather in the context and are
 * posted when the player leaves or restarts.
 */
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "audio/audio_manager_sound.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/loc_ui_text.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/raillex/raillex_bin_screen_controller.h"

namespace Nimbra {

/// The build guide's controls and panels, switched between the states of a build.
class RaillexBinBuildScreenViewBehaviour : public RaillexBinScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        // The base class has fields of its own, which would stay unbound without this call.
        RaillexBinScreenViewBehaviour::Bind(fields);
        // Pacing of the guide, which every template sets for itself.
        fields.Required("_stepDelaySeconds", _stepDelaySeconds);
        fields.Required("_celebrationDelaySeconds", _celebrationDelaySeconds);
        fields.Required("_nextButton", _nextButton);
        fields.Required("_previousButton", _previousButton);
        fields.Required("_startButton", _startButton);
        fields.Required("_restartButton", _restartButton);
        fields.Required("_racemodeButton", _racemodeButton);
        fields.Required("_SpeederButton", _SpeederButton);
        fields.Optional("_disabledPreviousButtonObject", _disabledPreviousButtonObject);
        fields.Optional("_enabledPreviousButtonObject", _enabledPreviousButtonObject);
        fields.Optional("_disabledNextButtonObject", _disabledNextButtonObject);
        fields.Optional("_enabledNextButtonObject", _enabledNextButtonObject);
        fields.Optional("_nextButtonObject", _nextButtonObject);
        fields.Optional("_startButtonObject", _startButtonObject);
        fields.Optional("_stepTextObject", _stepTextObject);
        fields.Optional("_namePanel", _namePanel);
        fields.Optional("_nameText", _nameText);
        fields.Optional("_stepsPanel", _stepsPanel);
        fields.Optional("_endingObjects", _endingObjects);
        fields.Optional("_configNameText", _configNameText);
        fields.Optional("_stepText", _stepText);
        fields.Optional("_endScreenAnimator", _endScreenAnimator);
        fields.Optional("_startBuildAudioEvent", _startBuildAudioEvent);
        fields.Optional("_portalPlacedAudioEvent", _portalPlacedAudioEvent);
        fields.Optional("_trackPlacedAudioEvent", _trackPlacedAudioEvent);
        fields.Optional("_trackRemovedAudioEvent", _trackRemovedAudioEvent);
        fields.Optional("_trackCompleteAudioEvent", _trackCompleteAudioEvent);
        fields.Optional("_trackCompleteVOAudio", _trackCompleteVOAudio);
    }

    void SetData(const RaillexBinConfigurationDefinition& definition) const {
        if (_configNameText)
            _configNameText->SetKey(definition.LocSubName);
    }

    // The step counts from 1 here, while the controller's index counts from 0: index 2 of 8 steps
    // reads "3/8" after the localised word.
    void SetStepCount(int step, int steps) const {
        SetText(_stepText, Format("{0} {1}/{2}", Localise("GENUI_RaillexBin_Step"), step, steps));
    }

    // What each state shows; an absent choice leaves the object as it was.
    void SetDefaultState() const { Apply({false, false, false, false, true, false, true, false, false}); }
    // Both arrows turn grey for the length of a delay. Texts and panels are left alone, so they
    // don't flicker between two steps.
    void SetDisabledState() const { Apply({true, false, true, false, false, {}, {}, {}, false}); }
    // The look of the first step: there is nothing to go back to, so previous is grey. It also
    // brings up the name and the steps panel, which the default look leaves partly hidden.
    void SetStartState() const { Apply({true, false, false, true, false, true, true, true, false}); }
    // The look of the later steps, with both arrows usable. It doesn't touch the name and the
    // steps panel, relying on the start look to have shown them.
    void SetNextState() const { Apply({false, true, false, true, false, true, {}, {}, false}); }
    // Hides everything that Apply controls, so that the celebration has the screen to itself.
    void SetCelebrationState() const { Apply({false, false, false, false, false, false, false, false, false}); }
    void SetAfterCelebrationState() const {
        // The name and the steps panel keep the hidden state that the celebration gave them;
        // restart and the ending objects appear.
        Apply({false, false, false, false, false, false, {}, {}, true});
        if (_endScreenAnimator && _endScreenAnimator->HasState(ActivatingState))
            _endScreenAnimator->Play(ActivatingState);
    }

    float _stepDelaySeconds = 0;
    float _celebrationDelaySeconds = 0;
    Ref<Button> _nextButton;
    Ref<Button> _previousButton;
    Ref<Button> _startButton;
    Ref<Button> _restartButton;
    Ref<Button> _racemodeButton;
    Ref<Button> _SpeederButton;
    std::string _startBuildAudioEvent = "event:/UI/UI_Next_Button";
    std::string _portalPlacedAudioEvent = "event:/Loopway/PortalConnected";
    std::string _trackPlacedAudioEvent = "event:/Loopway/Correct_Track";
    std::string _trackRemovedAudioEvent = "event:/Loopway/Remove_Piece";
    std::string _trackCompleteAudioEvent = "event:/Loopway/Complete_Track";
    VOSoundGroup _trackCompleteVOAudio{"event:/VO/VO_E_28", 0};

private:
    // Filled by position in the Set...State methods, so the order of the fields is part of their
    // meaning: swapping two of them still compiles but switches the wrong objects. The optional
    // ones can be left empty to mean "don't touch".
    struct Looks {
        bool disabledPrevious;
        bool enabledPrevious;
        bool disabledNext;
        bool enabledNext;
        bool startButton;
        std::optional<bool> stepText;
        std::optional<bool> name;
        std::optional<bool> steps;
        bool ending;
    };

    // Disabled and enabled arrows are separate objects, so a look can show either one or neither.
    void Apply(const Looks& looks) const {
        Show(_disabledPreviousButtonObject, looks.disabledPrevious);
        Show(_enabledPreviousButtonObject, looks.enabledPrevious);
        Show(_disabledNextButtonObject, looks.disabledNext);
        Show(_enabledNextButtonObject, looks.enabledNext);
        Show(_startButtonObject, looks.startButton);
        if (looks.stepText)
            Show(_stepTextObject, *looks.stepText);
        // The panel and its text are switched together, so one value serves both.
        if (looks.name) {
            Show(_namePanel, *looks.name);
            Show(_nameText, *looks.name);
        }
        if (looks.steps)
            Show(_stepsPanel, *looks.steps);
        // The restart button belongs to the ending and has no value of its own.
        Show(_restartButton, looks.ending);
        ShowAll(_endingObjects, looks.ending);
    }

    Ref<SceneObject> _disabledPreviousButtonObject;
    Ref<SceneObject> _enabledPreviousButtonObject;
    Ref<SceneObject> _disabledNextButtonObject;
    Ref<SceneObject> _enabledNextButtonObject;
    Ref<SceneObject> _nextButtonObject;
    Ref<SceneObject> _startButtonObject;
    Ref<SceneObject> _stepTextObject;
    Ref<SceneObject> _namePanel;
    Ref<SceneObject> _nameText;
    Ref<SceneObject> _stepsPanel;
    std::vector<Ref<SceneObject>> _endingObjects;
    Ref<LocUIText> _configNameText;
    Ref<Text> _stepText;
    Ref<Animator> _endScreenAnimator;
};

/// Walks the player through the chosen configuration's build one step at a time, with the 3D track showing each
/// step, and ends on the ways to play the built track.
class RaillexBinBuildScreenController : public RaillexBinScreenController<RaillexBinBuildScreenViewBehaviour> {
    using Self = RaillexBinBuildScreenController;
    using ViewState = void (RaillexBinBuildScreenViewBehaviour::*)() const;

protected:
    void OnInitView() override {
        // A configuration may not be chosen yet or any more; the name label then keeps its text.
        if (const auto& selected = Context()->SelectedConfigurationDefinition)
            View->SetData(*selected);
        View->SetDefaultState();
        View->_startButton->OnClick.Add(this, &Self::OnStartButton);
        View->_nextButton->OnClick.Add(this, &Self::OnNextButton);
        View->_previousButton->OnClick.Add(this, &Self::OnPreviousButton);
        View->_restartButton->OnClick.Add(this, &Self::OnRestartButton);
        View->_racemodeButton->OnClick.Add(this, &Self::OnRacemodeButton);
        View->_SpeederButton->OnClick.Add(this, &Self::OnSpeederButton);
        // Keeps the player from starting before the track is there. OnActivationEnd or the wait it
        // starts lifts the block.
        AllowInputOnScreenAndTopBar(false);
        _startBuildAudio = Sound(View->_startBuildAudioEvent);
        _portalPlacedAudio = Sound(View->_portalPlacedAudioEvent);
        _trackPlacedAudio = Sound(View->_trackPlacedAudioEvent);
        _trackRemovedAudio = Sound(View->_trackRemovedAudioEvent);
        _trackCompleteAudio = Sound(View->_trackCompleteAudioEvent);
    }

    void OnDeInitView() override {
        for (const auto& sound :
             {_startBuildAudio, _portalPlacedAudio, _trackPlacedAudio, _trackRemovedAudio, _trackCompleteAudio}) {
            if (sound)
                sound->Release();
        }
    }

    void OnActivationStart() override {
        SetBackFunction([this] { OnBackButton(); });
    }

    void OnActivationEnd() override {
        // Loading may still be running when the screen has come in; input then stays blocked until
        // the routine sees it end.
        if (Context()->TrackLoading)
            StartGuarded(WaitoForLoadToFinish(Ref<Self>(this)));
        else
            AllowInputOnScreenAndTopBar(true);
    }

    void OnDeactivationEnd() override {
        SetBackFunction({});
        // If the screen goes away before the wait for loading is over, this is the call that lifts
        // the block set in OnInitView.
        AllowInputOnScreenAndTopBar(true);
    }

    void Update(float deltaTime) override {
        // Adds the frame's time to the step being shown, and only after start was pressed, so
        // reading the opening look isn't counted. The list isn't sized here, hence the test
        // against its length.
        std::vector<float>& times = Context()->EventBuildStepTimes;
        if (_isStarted && _index >= 0 && static_cast<size_t>(_index) < times.size())
            times[static_cast<size_t>(_index)] += deltaTime;
    }

private:
    static std::shared_ptr<AudioManagerSound> Sound(const std::string& path) {
        return AudioManagerSound::Make(path, AudioManagerSound::Category::None);
    }
    static void Play(const std::shared_ptr<AudioManagerSound>& sound) {
        if (sound)
            sound->Play();
    }

    // Gives null without a track, for an index outside the steps and for an empty slot.
    // ActivateStep and DeactivateStep can therefore be called with whatever index is current.
    RaillexTrackStepBehaviour* Step(int index) const {
        const Ref<RaillexTrackBehaviour>& track = Context()->TrackBehaviour;
        if (!track || index < 0 || static_cast<size_t>(index) >= track->Steps().size())
            return nullptr;
        const Ref<RaillexTrackStepBehaviour>& step = track->Steps()[static_cast<size_t>(index)];
        return step ? step.Get() : nullptr;
    }
    void ActivateStep(int index) const {
        if (RaillexTrackStepBehaviour* step = Step(index))
            step->Activate();
    }
    void DeactivateStep(int index) const {
        if (RaillexTrackStepBehaviour* step = Step(index))
            step->Deactivate();
    }

    /// Makes the step at the new index current, and counts the view.
    void MoveTo(int index) {
        // The old step has to be switched off before the index changes, or it would stay active in
        // the track. Going from index 2 to 3 of 8 turns step 2 off and step 3 on, shows "4/8" and
        // adds one to the views at 3.
        DeactivateStep(_index);
        _index = index;
        ActivateStep(_index);
        View->SetStepCount(_index + 1, _max);
        CountView();
    }

    // Counts visits, not distinct steps: going back to a step adds another view to it.
    void CountView() const {
        std::vector<int>& views = Context()->EventBuildStepViews;
        if (_index >= 0 && static_cast<size_t>(_index) < views.size())
            ++views[static_cast<size_t>(_index)];
    }

    /// The one routine that the screen remembers, until it ends; a new one takes its place without stopping it.
    void StartGuarded(Routine routine) { _guarded = RoutineRunner::StartRoutine(std::move(routine)); }
    // The member is emptied before the stop, so the same routine isn't stopped a second time
    // through it.
    void StopGuarded() { std::exchange(_guarded, {}).Stop(); }

    // The delay can outlast the screen. The routine therefore works through the Ref it was given,
    // not through `this`, and tests it again after the wait. The look to apply at the end comes in
    // as a pointer to one of the view's state methods.
    Routine StepDelay(Ref<Self> self, ViewState state) {
        self->View->SetDisabledState();
        co_await Seconds{self->View->_stepDelaySeconds};
        if (!self)
            co_return;
        ((*self->View).*state)();
    }

    // The same pattern as StepDelay, but everything is hidden during the wait and the delay is the
    // celebration's own.
    Routine CelebrationDelay(Ref<Self> self, ViewState state) {
        self->View->SetCelebrationState();
        co_await Seconds{self->View->_celebrationDelaySeconds};
        if (!self)
            co_return;
        ((*self->View).*state)();
    }

    // Checks once a frame and ends without touching input if the screen goes away first.
    Routine WaitoForLoadToFinish(Ref<Self> self) {
        while (self && self->Context()->TrackLoading)
            co_await NextFrame{};
        if (!self)
            co_return;
        self->AllowInputOnScreenAndTopBar(true);
    }

    // Without a track this is 0, and OnNextButton then goes straight to the ending.
    int StepCount() const {
        const Ref<RaillexTrackBehaviour>& track = Context()->TrackBehaviour;
        return track ? static_cast<int>(track->Steps().size()) : 0;
    }

    void OnStartButton() {
        Play(_startBuildAudio);
        StartGuarded(StepDelay(Ref<Self>(this), &RaillexBinBuildScreenViewBehaviour::SetStartState));
        _index = 0;
        // Read here and not in OnInitView, because the track may still be loading at that time.
        _max = StepCount();
        ActivateStep(0);
        View->SetStepCount(1, _max);
        _isStarted = true;
        CountView();
    }

    void OnNextButton() {
        // With 8 steps, index 6 still moves on to 7, while at index 7 the test is 8 >= 8 and the
        // build is finished.
        if (_index + 1 >= _max) {
            Finish();
            return;
        }
        // The sound belongs to the step being left, so it is chosen before MoveTo changes the
        // index: leaving the first step plays the portal sound, leaving a later one the track
        // sound.
        Play(_index == 0 ? _portalPlacedAudio : _trackPlacedAudio);
        StartGuarded(StepDelay(Ref<Self>(this), &RaillexBinBuildScreenViewBehaviour::SetNextState));
        MoveTo(_index + 1);
    }

    // The index stays on the last step, since there is no further one to move to. The end
    // animation is optional and is skipped if the track has none.
    void Finish() {
        Play(_trackCompleteAudio);
        AudioManagerSound::PlayVO(View->_trackCompleteVOAudio);
        DeactivateStep(_index);
        if (const Ref<RaillexTrackBehaviour>& track = Context()->TrackBehaviour; track && track->EndAnimation())
            track->EndAnimation()->Play();
        _isFinished = true;
        StartGuarded(CelebrationDelay(Ref<Self>(this), &RaillexBinBuildScreenViewBehaviour::SetAfterCelebrationState));
    }

    void OnPreviousButton() {
        // The first step has nothing before it, so the press is ignored without sound or delay.
        if (_index <= 0)
            return;
        // Chosen by the index before the move: from 1 the player lands on the first step, which
        // needs the look with previous greyed; from 2 or higher both arrows stay usable.
        StartGuarded(StepDelay(Ref<Self>(this), _index == 1 ? &RaillexBinBuildScreenViewBehaviour::SetStartState
                                                            : &RaillexBinBuildScreenViewBehaviour::SetNextState));
        Play(_trackRemovedAudio);
        MoveTo(_index - 1);
    }

    // Hands over pointers to the context's own lists of times and views, together with the name of
    // the button that ended the build.
    void Post(const char* status) const {
        const RaillexBinMetaStateContext& context = *Context();
        context.PostEvent("RaillexBin", SelectedName(), "TrackBuild", status, context.EventPiecesYouNeedTime,
                          &context.EventBuildStepTimes, &context.EventBuildStepViews);
    }

    void OnBackButton() {
        Post("Back");
        // Stops the remembered routine, so that it doesn't change the view or open input while the
        // screen is going out.
        StopGuarded();
        DeactivateStep(_index);
        HandOff(&Self::BackOut);
    }

    void OnRacemodeButton() {
        Post("Racemode");
        HandOff(&Self::ToRacemode);
    }

    void OnSpeederButton() {
        Post("Speeder");
        HandOff(&Self::ToSpeeder);
    }

    void OnRestartButton() {
        Post("Restart");
        // The event is posted before this, so it reports the build that is ending and not the one
        // that begins.
        HandOff(&Self::Restart);
    }

    // HandOff takes a member function of this class, which is why these short calls are wrapped.
    void BackOut() { BackOutScreen(); }
    void ToRacemode() { Context()->SwitchToRacemode(SharedVars().ScreenManager); }
    void ToSpeeder() { Context()->SwitchToSpeeder(SharedVars().ScreenManager); }

    // Sets the same configuration as the track again and returns to the look before start. With
    // _isStarted down, Update adds no time until start is pressed again. The step count needs no
    // reset, as OnStartButton reads it anew. Input is opened here because this path stays on the
    // same screen.
    void Restart() {
        Context()->SetTrack(Context()->SelectedConfigurationDefinition);
        _index = 0;
        _isStarted = false;
        _isFinished = false;
        View->SetDefaultState();
        AllowInputOnScreenAndTopBar(true);
        View->StartActivating();
    }

    // Counts from 0; what the player reads is one higher.
    int _index = 0;
    // Number of steps in the track at the time start was pressed, and 0 before that.
    int _max = 0;
    bool _isStarted = false;
    /// Raised when the last step is done; nothing reads it.
    bool _isFinished = false;
    std::shared_ptr<AudioManagerSound> _startBuildAudio;
    std::shared_ptr<AudioManagerSound> _portalPlacedAudio;
    std::shared_ptr<AudioManagerSound> _trackPlacedAudio;
    std::shared_ptr<AudioManagerSound> _trackRemovedAudio;
    std::shared_ptr<AudioManagerSound> _trackCompleteAudio;
    // Holds the routine started last, be it a step delay, the celebration or the wait for loading;
    // OnBackButton stops it.
    RoutineHandle _guarded;
};

REGISTER_SCREEN(RaillexBinBuildScreenViewBehaviour, RaillexBinBuildScreenController);

} // namespace Nimbra
