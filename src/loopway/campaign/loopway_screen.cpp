/*
 * Runs the campaign's play screen, from building the track to the last challenge of the race. The
 * controller hears of track, car and booster changes from LoopwayManagerBehaviour and drives the
 * view, which holds the parts and sounds. A finished track and a tap lead through
 * OnUserStartChallenge, SetUpChallengeBar and StartChallenge to a running tracker; its verdict
 * goes through StartEnd and EndRaceRoutine to the next challenge, a retry or the way out. The
 * track or the screen can change during any wait, so the routines recheck flags such as _isReady
 * and _exiting when they resume.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "carview/effects/camera_effects_manager.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/careers/race_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/campaign/challenge_view_behaviour.h"
#include "loopway/campaign/challenge_view_representation_behaviour.h"
#include "loopway/campaign/loopway_meta_state_context.h"
#include "loopway/challenges/loopway_challenge_trackers.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"

namespace Nimbra {
namespace {

using Loopway::FailedChallengeReasons;
using Loopway::LoopwayChallengeTracker;
using Loopway::LoopwayManagerBehaviour;

/// The event that a new player plays first.
constexpr std::string_view FtueEventId = "P_C1_E1";
// Must agree with the steps in UpdateCountdown, whose last one ends at 2.5. StartChallenge ends
// the countdown after this time, so a shorter value would cut off the final word.
constexpr float CountdownSeconds = 2.5f;

/// One challenge display, by the kind it shows.
struct ChallengeScreenDescr {
    void Bind(Fields& fields) {
        fields.Required("Challenge", Challenge);
        fields.Required("Screen", Screen);
    }

    CareerRaceChallenges Challenge{};
    Ref<ChallengeViewRepresentationBehaviour> Screen;
};

/// A countdown light: one of its three colours shows at a time.
struct CountdownLight {
    Ref<SceneObject> gray, red, green;
};

} // namespace

/// The campaign screen's parts and sounds.
class LoopwayViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        // This button and ReadyButton are used without a null test throughout the controller, so
        // both have to stay required.
        fields.Required("StartChallengeButton", StartChallengeButton);
        fields.Optional("BuildRenderFullScreen", BuildRenderFullScreen);
        fields.Optional("BuildRenderPartScreen", BuildRenderPartScreen);
        fields.Optional("ChallengeDescriptor", ChallengeDescriptor);
        fields.Optional("ChallengeCarListBackground", ChallengeCarListBackground);
        fields.Optional("ChallengeCarList", ChallengeCarList);
        fields.Optional("Viewport", Viewport);
        fields.Optional("RetryScreen", RetryScreen);
        fields.Optional("RetryText", RetryText);
        fields.Optional("ChallengeCompletedScreen", ChallengeCompletedScreen);
        fields.Optional("ChallengeCompletedScreenDuration", ChallengeCompletedScreenDuration);
        fields.Optional("ChallengeSpecificScreen", ChallengeSpecificScreen);
        fields.Optional("CarItemTemplate", CarItemTemplate);
        fields.Optional("ChallengeScreens", ChallengeScreens);
        fields.Optional("WrongPieceFeedbackParent", WrongPieceFeedbackParent);
        fields.Optional("WrongPieceMessageText", WrongPieceMessageText);
        fields.Optional("PressToContinueParent", PressToContinueParent);
        fields.Optional("RPMWarning", RPMWarning);
        fields.Required("ReadyButton", ReadyButton);
        fields.Optional("CountdownScreen", CountdownScreen);
        // The array runs in the order in which the lights change: Lights[0] is bound from
        // "CountdownLight3gray" and its red and green partners, Lights[2] from those with 1.
        for (const auto& [light, number] : {std::pair{&Lights[0], "3"}, {&Lights[1], "2"}, {&Lights[2], "1"}}) {
            fields.Optional(fmt::format("CountdownLight{}gray", number), light->gray);
            fields.Optional(fmt::format("CountdownLight{}red", number), light->red);
            fields.Optional(fmt::format("CountdownLight{}green", number), light->green);
        }
        fields.Optional("GetReadyOverlay", GetReadyOverlay);
        fields.Optional("CountdownText", CountdownText);
        for (auto& [name, path] : Sounds())
            fields.Optional(name, *path);
    }

    // The button's own state doubles as the flag that play has been reached. CheckForPressToPlay
    // sets it and GoToBuildScreen clears it; OnTrackStateChanged and EndRaceRoutine read it to
    // tell building from playing.
    bool CanStartChallenge() const { return StartChallengeButton->Interactable(); }
    void SetCanStartChallenge(bool can) {
        StartChallengeButton->SetInteractable(can);
        Show(BuildRenderFullScreen, !can);
        Show(BuildRenderPartScreen, can);
    }
    void SetupChallengeData(const ChallengeData& challenge) {
        if (ChallengeDescriptor)
            ChallengeDescriptor->SetChallengeData(challenge);
    }
    // Hiding the retry screen here matters beyond its looks: OnUserStartChallenge reads whether it
    // is active to decide if the set-up steps can be skipped.
    void OnGoToBuildScreen() {
        ShowAll(std::array{CountdownScreen, ChallengeCarList, ChallengeCarListBackground, Descriptor(),
                           ChallengeSpecificScreen, PressToContinueParent, RetryScreen},
                false);
    }
    void OnGoToPlayScreen() { Show(PressToContinueParent, true); }
    void OnUserStartedChallenge() {
        Show(PressToContinueParent, false);
        Show(GetReadyOverlay, false);
        Show(ChallengeCompletedScreen, false);
        if (ChallengeDescriptor) {
            // The first card was filled before the track was built.
            ChallengeDescriptor->FollowTrack();
            ChallengeDescriptor->StartRoutine(ChallengeDescriptor->FixLayoutGroups());
        }
    }
    void OnChallengeRetry() { Show(RetryScreen, false); }
    void OnChallengeStart() {
        Show(Descriptor(), true);
        Show(GetReadyOverlay, false);
        ShowAll(std::array{CountdownScreen, ChallengeCarList, ChallengeCarListBackground, ChallengeSpecificScreen},
                true);
    }
    void OnCountdownEnded() { Show(CountdownScreen, false); }
    void OnChallengeCompleted() {
        AudioManagerUISound::PlayUISound(OnChallengeComplete);
        Show(ChallengeCompletedScreen, true);
        ShowAll(std::array{ChallengeCarList, ChallengeCarListBackground, Descriptor(), ChallengeSpecificScreen}, false);
    }
    void OnChallengeFailed() { Show(RetryScreen, true); }
    // Gives the card's scene object, or null for a view without a card, so that callers can list
    // it beside the other optional parts.
    Ref<SceneObject> Descriptor() const { return ChallengeDescriptor ? &ChallengeDescriptor->GetObject() : nullptr; }

    Ref<Button> StartChallengeButton;
    Ref<SceneObject> BuildRenderFullScreen, BuildRenderPartScreen;
    Ref<ChallengeViewBehaviour> ChallengeDescriptor;
    Ref<SceneObject> ChallengeCarListBackground, ChallengeCarList, Viewport;
    Ref<SceneObject> RetryScreen;
    Ref<Text> RetryText;
    Ref<SceneObject> ChallengeCompletedScreen;
    float ChallengeCompletedScreenDuration = 3;
    Ref<SceneObject> ChallengeSpecificScreen;
    std::shared_ptr<Template> CarItemTemplate;
    std::vector<ChallengeScreenDescr> ChallengeScreens;
    Ref<SceneObject> WrongPieceFeedbackParent;
    Ref<Text> WrongPieceMessageText;
    Ref<SceneObject> PressToContinueParent;
    Ref<SceneObject> RPMWarning;
    Ref<Button> ReadyButton;
    Ref<SceneObject> CountdownScreen;
    std::array<CountdownLight, 3> Lights;
    Ref<SceneObject> GetReadyOverlay;
    Ref<Text> CountdownText;

    std::string OnCorrectPiece = "event:/UI/UI_Next_Button";
    std::string OnWrongPiece = "event:/UI/UI_Next_Button";
    std::string OnPieceRemoved = "event:/UI/UI_Next_Button";
    std::string OnTrackComplete = "event:/UI/UI_Next_Button";
    std::string OnChallengeComplete = "event:/UI/UI_Next_Button";
    std::string OnChallengeCountdown = "event:/Loopway/321";
    std::string OnChallengeBegin = "event:/Loopway/Go";
    std::string OnChallengeCriteria = "event:/Loopway/Quick_Scan_Results123";
    std::string OnEndCountdown = "event:/Loopway/Countdown_Beep";
    std::string OnChallengeFail = "event:/Loopway/ChallengeFail";
    std::string OnChallengeProgress = "event:/UI/UI_Next_Button";
    std::string OnPortalConnected = "event:/UI/UI_Next_Button";
    std::string OnPortalDisconnected = "event:/UI/UI_Next_Button";

private:
    // Pairs each field name with the string it fills, so Bind writes through the pointer over the
    // defaults above. A new sound needs an entry here as well as its member, or the scene cannot
    // set it.
    std::vector<std::pair<const char*, std::string*>> Sounds() {
        return {{"OnCorrectPiece", &OnCorrectPiece},
                {"OnWrongPiece", &OnWrongPiece},
                {"OnPieceRemoved", &OnPieceRemoved},
                {"OnTrackComplete", &OnTrackComplete},
                {"OnChallengeComplete", &OnChallengeComplete},
                {"OnChallengeCountdown", &OnChallengeCountdown},
                {"OnChallengeBegin", &OnChallengeBegin},
                {"OnChallengeCriteria", &OnChallengeCriteria},
                {"OnEndCountdown", &OnEndCountdown},
                {"OnChallengeFail", &OnChallengeFail},
                {"OnChallengeProgress", &OnChallengeProgress},
                {"OnPortalConnected", &OnPortalConnected},
                {"OnPortalDisconnected", &OnPortalDisconnected}};
    }
};

/// The campaign screen: the race's designed track is built with guidance, then its challenges are played one after
/// another, each judged by a tracker, reported to the game server and rewarded.
class LoopwayScreenController : public NimbraUIScreenController<LoopwayViewBehaviour, LoopwayMetaStateContext> {
public:
    // True from the moment the tracker is made, so it already holds during the set-up and the
    // countdown, before the tracker itself is started.
    bool IsRunningChallenge() const { return _loopwayChallengeTracker != nullptr; }
    void NextCard() { SelectNewChallenge(_selectedChallengeIndex + 1); }
    void PrevCard() { SelectNewChallenge(_selectedChallengeIndex - 1); }

protected:
    void OnInitView() override {
        DataManager& blackboard = DataManager::global();
        const std::string eventId = blackboard.Get(Keys::SELECTED_EVENT);
        // The ids are looked up in the catalogue before any data object is built from them. With
        // an unknown race _raceData stays empty and the challenge list too, and
        // OnUserStartChallenge then returns at once.
        if (!eventId.empty() && Catalogue().CareerEvents.Find(eventId)) {
            CarFilterCriteria allowed = EventData(eventId).CarRestrictions();
            // The event's restrictions are narrowed to scanned cars; OnCarScanned later accepts a
            // car by finding it in this list.
            allowed.States.push_back(CarData::CarState::Scanned);
            _validCars = PlayerInventory::GetAllCarData(allowed);
        }
        const std::string raceId = blackboard.Get(Keys::SELECTED_RACE);
        if (!raceId.empty() && Catalogue().CareerRaces.Find(raceId)) {
            _raceData = RaceData(raceId);
            _challenges = _raceData->ChallengeList();
        }
        // Has to follow the filling of _challenges, since an empty list makes the call return
        // without filling the card.
        SelectNewChallenge(_selectedChallengeIndex);
        View->StartChallengeButton->OnClick.Add(this, &LoopwayScreenController::OnUserStartChallenge);
        // The screen starts as though no booster were attached: the loop plays until
        // OnBoosterAttached stops it or the screen is deactivated.
        _portalDisconnectedLoop = AudioManagerUISound::StartUILoopSound(View->OnPortalDisconnected);
        if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance())
            manager->IsFTUERace = IsFtueEvent();
        GoToBuildScreen();
        BuildCarCards();
    }

    // The handlers are added before ScreenEntered, so that nothing the manager reports from that
    // call on is missed. OnDeactivationStart removes the same four.
    void OnActivationStart() override {
        if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance()) {
            manager->TrackStateChanged.Add(this, &LoopwayScreenController::OnTrackStateChanged);
            manager->CarScanned.Add(this, &LoopwayScreenController::OnCarScanned);
            manager->BoosterAttached.Add(this, &LoopwayScreenController::OnBoosterAttached);
            manager->BoosterDetached.Add(this, &LoopwayScreenController::OnBoosterDetached);
            manager->ScreenEntered();
        }
    }

    void OnActivationEnd() override {
        SetBackFunction([this] { OnBackButton(); });
        SetScanning(true);
        const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
        // The track may be complete before the player arrives, with no change left to report. This
        // does what the ready branch of OnTrackStateChanged would do.
        if (manager && manager->IsTrackFinished()) {
            _isReady = true;
            RoutineRunner::StartTrackedRoutine(GoToPlayScreen(), "GoToPlayScreen");
            AudioManagerUISound::PlayUISound(View->OnTrackComplete);
        }
    }

    void OnDeactivationStart() override {
        SetScanning(false);
        // Set here as well as in OnBackButton, because the screen can also be left without the
        // back button, as when the portal drops out. Waiting routines and late reports then find
        // the flag and stop.
        _exiting = true;
        SetBackFunction({});
        if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance()) {
            manager->TrackStateChanged.Remove(this, &LoopwayScreenController::OnTrackStateChanged);
            manager->CarScanned.Remove(this, &LoopwayScreenController::OnCarScanned);
            manager->BoosterAttached.Remove(this, &LoopwayScreenController::OnBoosterAttached);
            manager->BoosterDetached.Remove(this, &LoopwayScreenController::OnBoosterDetached);
        }
        // The loop would otherwise outlive the screen.
        AudioManagerUISound::StopUILoopSound(_portalDisconnectedLoop);
    }

    // The order counts: a tap may make a tracker, the countdown runs next, then the tracker is
    // updated and may report its end. The list of released trackers is emptied last, when none of
    // their calls is still running.
    void Update(float) override {
        CheckForPressToPlay();
        if (_countingDown)
            UpdateCountdown();
        UpdateChallengeTracker();
        // The tracker may have reported, and been let go, inside its own update.
        if (const std::shared_ptr<LoopwayChallengeTracker> tracker = _loopwayChallengeTracker) {
            const float remaining = tracker->GetTimeRemaining();
            // Plays the sound once per attempt, on the first frame with more than 0 and less than
            // 5 seconds left. The flag is cleared again by StartChallenge.
            if (!_endCountdownGoing && remaining > 0 && remaining < 5) {
                AudioManagerUISound::PlayUISound(View->OnEndCountdown);
                _endCountdownGoing = true;
            }
            // Time runs on without any progress event, so timed challenges refresh the cards each
            // frame; the other kinds wait for OnChallengeProgressed.
            if (tracker->HasTimerProgress)
                UpdateLapsProgress();
        }
        _releasedTrackers.clear();
    }

private:
    bool IsFtueEvent() const { return _raceData && _raceData->Event().ID() == FtueEventId; }

    void SetScanning(bool on) const {
        if (const Ref<LoopwayMetaStateContext> context = Context(); context && context->PortalDisconnectListener)
            context->PortalDisconnectListener->EnablePortalDisconnectScanning = on;
    }

    // Wraps round at both ends. With three challenges, index 3 gives 0, and -1 gives (-1 + 3) % 3
    // = 2; the added count is needed because % keeps the sign of a negative number. The empty list
    // is turned away first, as it would mean a division by zero.
    void SelectNewChallenge(int index) {
        if (_challenges.empty())
            return;
        const int count = static_cast<int>(_challenges.size());
        _selectedChallengeIndex = ((index % count) + count) % count;
        View->SetupChallengeData(_challenges[_selectedChallengeIndex]);
    }

    void BuildCarCards() {
        if (!View->CarItemTemplate || !View->ChallengeCarList)
            return;
        // The first event gets one visible card under the empty uid. The cards of the scanned cars
        // are still made below, but stay hidden there: OnCarScanned returns before showing them,
        // and CarProgress uses their uids.
        if (IsFtueEvent()) {
            const Ref<SceneObject> card = Instantiate(View->CarItemTemplate, View->ChallengeCarList);
            _carRepresentationsByUid[""] = card->GetComponent<CarRepresentationViewBehaviour>();
        }
        int scanned = 0;
        for (const CarData& car : PlayerInventory::GetAllCarData()) {
            if (car.State() != CarData::CarState::Scanned)
                continue;
            const Ref<SceneObject> card = Instantiate(View->CarItemTemplate, View->ChallengeCarList);
            const Ref<CarRepresentationViewBehaviour> representation =
                card->GetComponent<CarRepresentationViewBehaviour>();
            representation->SetData(car);
            // Cards start hidden and appear when their car is scanned on the track.
            card->SetActive(false);
            _carRepresentationsByUid[car.Uid()] = representation;
            ++scanned;
        }
        // More than three cards scroll; fewer stand in the middle at the viewport's height.
        View->Publish("carListScrolls", scanned > 3);
    }

    // Takes the screen back to building, both on entry and when a finished track is changed. With
    // _inPlayScreen and _isReady false, a countdown under way ends itself in UpdateCountdown.
    void GoToBuildScreen() {
        _inPlayScreen = false;
        _isReady = false;
        View->SetCanStartChallenge(false);
        View->OnGoToBuildScreen();
        const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
        if (const auto cameras = CameraEffectsManager::Instance(); cameras && manager)
            cameras->SetActiveCamera(manager->ViewCamera());
    }

    // Lets the finished track be seen for four seconds before a tap counts. The track may have
    // been taken apart or the screen left in that time, hence the test after the wait.
    Routine GoToPlayScreen() {
        co_await Seconds{4};
        if (_isReady && !_exiting) {
            _canBeSkipped = true;
            View->OnGoToPlayScreen();
        }
    }

    void OnTrackStateChanged(bool isReady, bool isWrong, int numPieces, bool pieceRemoved) {
        // A screen on its way out builds nothing more.
        if (_completedEvent || _exiting)
            return;
        _isReady = isReady;
        if (isReady) {
            // A ready report during play must not bring the prompt back, so the routine starts
            // only while the start button is still off.
            if (!View->CanStartChallenge())
                RoutineRunner::StartTrackedRoutine(GoToPlayScreen(), "GoToPlayScreen");
            Show(View->WrongPieceFeedbackParent, false);
            AudioManagerUISound::PlayUISound(View->OnTrackComplete);
            return;
        }
        _canBeSkipped = false;
        Show(View->PressToContinueParent, false);
        GoToBuildScreen();
        // Ends what was waiting on the finished track: the prompt to continue, the challenge's
        // set-up or the countdown. The report to the server is started untracked and runs on.
        RoutineRunner::StopTrackedRoutines();
        // With fewer than two pieces no message is shown, even if the piece is reported as wrong.
        // From two on, a wrong track shows the message, but a removed piece plays its own sound at
        // the end instead of the wrong or correct one.
        if (numPieces < 2) {
            Show(View->WrongPieceFeedbackParent, false);
        } else if (isWrong) {
            SetText(View->WrongPieceMessageText, Localise(Strings("GENUI_Loopway_WrongPiece")));
            Show(View->WrongPieceFeedbackParent, true);
            if (!pieceRemoved)
                AudioManagerUISound::PlayUISound(View->OnWrongPiece);
        } else {
            Show(View->WrongPieceFeedbackParent, false);
            if (!pieceRemoved)
                AudioManagerUISound::PlayUISound(View->OnCorrectPiece);
        }
        // Changing the track during an attempt ends it as not completed. GoToBuildScreen has
        // already turned the start button off, so EndRaceRoutine shows no retry screen while the
        // player is rebuilding.
        if (_loopwayChallengeTracker)
            OnUserStopChallenge();
        if (pieceRemoved)
            AudioManagerUISound::PlayUISound(View->OnPieceRemoved);
    }

    void CheckForPressToPlay() {
        // A tap on a box over the screen, such as the prompt to link the portal again, is the box's.
        if (!_isReady || !_canBeSkipped || !UIMessageBox::CanShowMessageBox() || HasModals())
            return;
        const bool tapped =
            std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
        if (!tapped)
            return;
        // Cleared at once, so that the next touch during play does not start the challenge again.
        _canBeSkipped = false;
        View->SetCanStartChallenge(true);
        // Lets go of the manager's view camera that GoToBuildScreen made active.
        if (const auto cameras = CameraEffectsManager::Instance())
            cameras->SetActiveCamera(nullptr);
        OnUserStartChallenge();
        // The countdown gives up while this is false. It is set in time because GoToBuildScreen
        // has hidden the retry screen, so the call above takes the longer way, with its two-second
        // wait and the ready button, before any countdown.
        _inPlayScreen = true;
    }

    /// The race's data may lack what an attempt needs: then no attempt starts, and back still leads out.
    std::optional<std::string> ChallengeIdOf(const ChallengeData& challenge) const {
        // Two look-ups, first by race and then by kind of challenge; a miss in either gives no id.
        // _raceData is used untested, so the caller has to check it first, as OnUserStartChallenge
        // does.
        const auto* challenges = Catalogue().LoopwayChallenges.Find(_raceData->ID());
        const std::string* id = challenges ? challenges->Find(challenge.Type()) : nullptr;
        return id ? std::optional(*id) : std::nullopt;
    }

    // Prepares an attempt for the start button, the tap on a finished track and the move to the
    // next challenge. The tracker is made and shown here but does not run until StartChallenge has
    // counted down.
    void OnUserStartChallenge() {
        if (!_raceData || _challenges.empty())
            return;
        const ChallengeData& challenge = _challenges[_selectedChallengeIndex];
        const std::optional<std::string> challengeId = ChallengeIdOf(challenge);
        if (!challengeId)
            return;
        RequestLoopwayStart start;
        start.challengeId = *challengeId;
        // The start is sent without waiting for an answer, so the set-up does not depend on the
        // server's speed.
        BackendManager::Instance()->Send(start, 50000);

        // Unhooks a tracker left from an earlier attempt before the member is overwritten, so it
        // can no longer report to this screen. After a normal end the member is already empty and
        // this does nothing.
        Release();
        _loopwayChallengeTracker = Loopway::MakeChallengeTracker(challenge, View->RPMWarning);
        if (_loopwayChallengeTracker) {
            _loopwayChallengeTracker->OnChallengeCompleted.Add(this, &LoopwayScreenController::OnChallengeComplete);
            _loopwayChallengeTracker->OnChallengeProgressed.Add(this, &LoopwayScreenController::OnChallengeProgressed);
        }
        UpdateLapsProgress();
        _activeChallengeScreen = nullptr;
        for (const ChallengeScreenDescr& display : View->ChallengeScreens) {
            if (!display.Screen)
                continue;
            // The first display listed for this kind of challenge wins. Later ones of the same
            // kind, and those of other kinds, are switched off.
            const bool shown = !_activeChallengeScreen && display.Challenge == challenge.Type();
            display.Screen->GetObject().SetActive(shown);
            if (shown)
                _activeChallengeScreen = display.Screen;
        }
        if (_activeChallengeScreen) {
            const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
            _activeChallengeScreen->SetTrackIsLooped(manager && manager->TrackIsLooped());
        }
        View->OnUserStartedChallenge();
        // An active retry screen means that the player has just failed this challenge and knows
        // the card and the goal, so the countdown starts straight away. Otherwise the goal is
        // shown first and the ready button awaited.
        if (View->RetryScreen && View->RetryScreen->ActiveSelf()) {
            View->OnChallengeRetry();
            RoutineRunner::StartTrackedRoutine(StartChallenge(), "StartChallenge");
        } else {
            RoutineRunner::StartTrackedRoutine(SetUpChallengeBar(), "SetUpChallengeBar");
        }
    }

    Routine SetUpChallengeBar() {
        Show(View->Descriptor(), true);
        AudioManagerUISound::PlayUISound(View->OnChallengeCriteria);
        co_await Seconds{2};
        if (_exiting)
            co_return;
        Show(View->ChallengeCarListBackground, true);
        Show(View->GetReadyOverlay, true);
        // The button is hooked up only now, after the goal has been shown, and
        // StartChallengeWhenReady unhooks itself on the first press.
        View->ReadyButton->OnClick.Add(this, &LoopwayScreenController::StartChallengeWhenReady);
        ShowAll(std::array{View->ChallengeCarList, View->ChallengeCarListBackground, View->ChallengeSpecificScreen},
                true);
        // TakeRewards needs the challenge after the tracker has been let go, so a copy is kept. A
        // retry does not come through here, but repeats the same challenge.
        if (_loopwayChallengeTracker)
            _lastChallenge = _loopwayChallengeTracker->Challenge();
    }

    void StartChallengeWhenReady() {
        View->ReadyButton->OnClick.Remove(this, &LoopwayScreenController::StartChallengeWhenReady);
        RoutineRunner::StartTrackedRoutine(StartChallenge(), "StartChallenge");
    }

    Routine StartChallenge() {
        SetText(View->CountdownText, "");
        _countingDown = true;
        _challengeStartTime = Time::Now();
        _endCountdownGoing = false;
        View->OnChallengeStart();
        // Run once by hand so that the lights are back to grey as soon as the countdown screen
        // appears, without waiting for the next Update.
        UpdateCountdown();
        co_await Seconds{CountdownSeconds};
        View->OnCountdownEnded();
        // The attempt begins only if the track is still complete, the player is still in play and
        // UpdateCountdown has not called the countdown off.
        if (_isReady && _inPlayScreen && _countingDown) {
            _countingDown = false;
            if (_loopwayChallengeTracker)
                _loopwayChallengeTracker->StartChallenge();
        }
    }

    void UpdateCountdown() {
        // Taking the track apart stops the StartChallenge routine in the middle of its wait, so it
        // can no longer clear the flag. The countdown is ended here in its place.
        if (!_inPlayScreen || !_isReady) {
            _challengeStartTime = 0;
            _countingDown = false;
        }
        const double t = Time::Now() - _challengeStartTime;
        // The text on display serves as the memory of the last step. Each step lasts many frames,
        // and comparing with the text read here keeps its sound from being played again on each of
        // them.
        const std::string shown = View->CountdownText ? View->CountdownText->GetText() : "";
        const auto show = [&](const std::string& text, const std::string& sound) {
            if (shown == text)
                return;
            SetText(View->CountdownText, text);
            AudioManagerUISound::PlayUISound(sound);
        };
        // Half a second per step: blank up to 0.5, then 3, 2 and 1, and the starting word from 2
        // to 2.5. At t = 1.2 the text is 2.
        if (t < 0.5)
            SetText(View->CountdownText, "");
        else if (t < 1)
            show("3", View->OnChallengeCountdown);
        else if (t < 1.5)
            show("2", View->OnChallengeCountdown);
        else if (t < 2)
            show("1", View->OnChallengeCountdown);
        else if (t < 2.5)
            show(Localise(Strings("GENUI_Loopway_GO")), View->OnChallengeBegin);
        // The moments at which each light leaves grey, matching the text steps above. At t = 1.2
        // the first two are red and the third is grey; from 2 on all three are green together.
        constexpr std::array<double, 3> thresholds{0.5, 1.0, 1.5};
        for (size_t light = 0; light < thresholds.size(); ++light) {
            const CountdownLight& lamp = View->Lights[light];
            Show(lamp.gray, t < thresholds[light]);
            Show(lamp.red, t >= thresholds[light] && t < 2);
            Show(lamp.green, t >= 2);
        }
    }

    void UpdateChallengeTracker() {
        const Ref<ChallengeViewRepresentationBehaviour> display = _activeChallengeScreen;
        // A copy, because Update may report the end of the challenge, and OnChallengeComplete then
        // empties the member. The copy keeps the tracker alive for the read-outs below.
        const std::shared_ptr<LoopwayChallengeTracker> tracker = _loopwayChallengeTracker;
        if (!tracker) {
            // Between attempts the gauge falls to 0, while the other read-outs keep their last
            // values.
            if (display)
                display->SetRPMValue(0);
            return;
        }
        tracker->Update();
        if (!display)
            return;
        display->SetLaps(tracker->GetTotalLaps());
        display->SetRPMGoal(tracker->GetGoalRPM());
        display->SetRPMMax(tracker->Challenge().RPMHighThresholdGoal());
        display->SetRPMRedLine(tracker->GetRedLineRPM());
        display->SetPumpCount(tracker->GetPumps());
        display->SetTimeRemaining(tracker->GetTimeRemaining(), tracker->GetTimeRemainingProgress());
        // The tracker has a single average, whose meaning depends on the kind of challenge. It is
        // given to both the speed and the time read-out, and a display carries the one that suits
        // it.
        display->SetAverageSpeed(tracker->GetAverageProgress());
        display->SetAverageTime(tracker->GetAverageProgress());
        display->SetFlashActive(tracker->GetFlashActive());
        display->SetLaunchedCars(tracker->GetLaunchedCars(), tracker->GetGoal());
        display->SetLastMeasuredSpeed(tracker->GetLastMeasuredSpeed());
        display->SetLastMeasuredTime(tracker->GetLastMeasuredTime());
        display->SetLapsRemaining(tracker->GetLapsRemaining());
        const Ref<Loopway::LoopwayPortalOutput> portal = Loopway::LoopwayPortalOutput::Instance();
        // The speed comes straight from the portal's output, not from the tracker, and counts as 0
        // without one.
        display->SetRPMValue(portal ? portal->RPM : 0);
    }

    // Brings the car cards in line with the tracker. The lap, energy and launch marks are hidden
    // first on all cards, so that none is left over from a challenge of another kind or when there
    // is no tracker.
    void UpdateLapsProgress() {
        for (const auto& [uid, card] : _carRepresentationsByUid) {
            if (!card)
                continue;
            card->HideLapCount();
            card->HideEnergyCount();
            card->HideLaunchCompleted();
        }
        const std::shared_ptr<LoopwayChallengeTracker> tracker = _loopwayChallengeTracker;
        if (!tracker)
            return;
        const ChallengeData& challenge = tracker->Challenge();
        for (const auto& [uid, card] : _carRepresentationsByUid) {
            if (!card)
                continue;
            const auto [current, max] = CarProgress(*tracker, uid);
            // The first flag that is set decides what the card counts, so the order of the tests
            // matters if a tracker sets several. Time and pumps are turned from what is left into
            // what is done: a goal of 60 seconds with 45 left shows 15 of 60.
            if (tracker->HasTimerProgress)
                card->SetTimerCount(challenge.TimeGoal() - tracker->GetTimeRemaining(), challenge.TimeGoal());
            else if (tracker->HasPumpProgress)
                card->SetPumpCount(challenge.PumpGoal() - tracker->GetPumps(), challenge.PumpGoal());
            else if (tracker->HasLapsProgress)
                card->SetLapCount(current, max);
            else if (tracker->HasEnergyProgress)
                card->SetEnergyCount(current, max);
            else if (tracker->HasCompletedProgress)
                card->SetLaunchCompleted(current == max);
        }
    }

    /// The first event's card stands for any of the player's cars: it follows the one that has come furthest.
    std::pair<int, int> CarProgress(const LoopwayChallengeTracker& tracker, const std::string& uid) const {
        if (!uid.empty())
            return tracker.GetCarLapProgress(uid);
        // Compares the first number of each pair, not the share of the goal: with 2 of 5 and 4 of
        // 5 the card shows 4 of 5. On a tie the earlier one stays. The search starts from the
        // tracker's answer for the empty uid, which stands if no car is ahead of it.
        std::pair<int, int> furthest = tracker.GetCarLapProgress(uid);
        for (const auto& [other, card] : _carRepresentationsByUid) {
            const std::pair<int, int> progress = tracker.GetCarLapProgress(other);
            if (!other.empty() && progress.first > furthest.first)
                furthest = progress;
        }
        return furthest;
    }

    void OnChallengeProgressed() {
        if (!_loopwayChallengeTracker)
            return;
        AudioManagerUISound::PlayUISound(View->OnChallengeProgress);
        UpdateLapsProgress();
    }

    // Handles the tracker's verdict in an order that matters: the read-outs get their last values,
    // the statistics are taken, the cards are refreshed, and only then is the tracker let go.
    // UpdateLapsProgress after Release would find no tracker and leave the cards without their
    // counts.
    void OnChallengeComplete(bool success, FailedChallengeReasons reason) {
        UpdateChallengeTracker();
        const std::shared_ptr<LoopwayChallengeTracker> tracker = _loopwayChallengeTracker;
        if (!tracker)
            return;
        // True for a success in the last challenge: with three of them, index 2 gives 2 + 1 == 3.
        const bool completedEvent = success && _selectedChallengeIndex + 1 == static_cast<int>(_challenges.size());
        auto statistics = tracker->GetAndClearMetaData(success, completedEvent);
        StartEnd(success, std::move(statistics));
        if (!success) {
            SetText(View->RetryText, Loopway::FailedChallengeText(reason));
            if (_activeChallengeScreen)
                _activeChallengeScreen->SetTimeRemaining(tracker->GetTimeRemaining(),
                                                         tracker->GetTimeRemainingProgress());
        }
        UpdateLapsProgress();
        Release();
    }

    void OnUserStopChallenge() {
        if (!_loopwayChallengeTracker)
            return;
        // An attempt broken off is still reported, as not completed, so the statistics gathered so
        // far are sent.
        StartEnd(false, _loopwayChallengeTracker->GetAndClearMetaData(false, false));
        Release();
    }

    /// Lets the tracker go once the report that it is raising has run its course.
    void Release() {
        if (!_loopwayChallengeTracker)
            return;
        // Unhooked before it is parked, so a released tracker raises nothing more on this screen.
        _loopwayChallengeTracker->OnChallengeCompleted.RemoveAll(this);
        _loopwayChallengeTracker->OnChallengeProgressed.RemoveAll(this);
        _releasedTrackers.push_back(std::exchange(_loopwayChallengeTracker, nullptr));
    }

    void StartEnd(bool completed, std::map<std::string, OrderedMap<CarStats, float>> statistics) {
        const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
        PlayerStatValues playerStats;
        if (manager) {
            // A snapshot of the player's session numbers. The manager's own may grow while the
            // request is under way, and TakeRewards later subtracts exactly what was copied here.
            for (const auto& [stat, value] : manager->SessionPlayerStats)
                playerStats[stat] = value;
        }
        // Started untracked on purpose of outliving StopTrackedRoutines: OnBackButton and a
        // changed track both call it, and the report must still reach its end.
        RoutineRunner::StartRoutine(EndRaceRoutine(completed, std::move(statistics), std::move(playerStats)));
    }

    Routine EndRaceRoutine(bool completed, std::map<std::string, OrderedMap<CarStats, float>> statistics,
                           PlayerStatValues playerStats) {
        RequestLoopwayEnd end;
        end.completed = completed;
        for (auto& [instanceId, stats] : statistics)
            end.carStats[instanceId] = std::move(stats);
        // Copied, not moved like the car statistics, because TakeRewards needs the same numbers
        // after the answer.
        end.playerStats = playerStats;
        const std::shared_ptr<BackendResult> result = BackendManager::Instance()->Send(end, 50000);
        co_await result;
        // The screen may have gone with its context meanwhile.
        const Ref<LoopwayScreenController> self(this);
        const std::optional<ServerChallengeEndResponse> reply =
            result->Succeeded() ? ReadServerReply<ServerChallengeEndResponse>(result->ServerStateUpdateData)
                                : std::nullopt;
        // Without a readable answer no rewards are taken and the session numbers stay whole, to be
        // sent again with the next report.
        if (reply)
            TakeRewards(*reply, playerStats);
        else if (result->Error)
            UIMessageBox::Show(MessageBoxType::Ok, result->Error->Title(), result->Error->ToString());
        co_await NextFrame{};
        // Set when the player left in the middle of an attempt. The result is then sent, but
        // neither the success nor the retry screen follows.
        if (!self || _exitingLevel)
            co_return;
        // The tracker's verdict decides which screen comes next, not the server's answer; a failed
        // request shows its error and play goes on.
        if (completed) {
            View->OnChallengeCompleted();
            RoutineRunner::StartTrackedRoutine(HideSuccessScreenAndStartChallenge(),
                                               "HideSuccessScreenAndStartChallenge");
        } else if (View->CanStartChallenge() && ViewState() != UIScreenViewState::Deactiving) {
            // Reached only while the start button is still on and the screen is not closing. If
            // the track was taken apart, the player is back at building and is not offered a
            // retry.
            View->OnChallengeFailed();
            AudioManagerUISound::PlayUISound(View->OnChallengeFail);
        }
    }

    void TakeRewards(const ServerChallengeEndResponse& reply, const PlayerStatValues& sent) {
        const auto rewarded = reply.rewards.ToDictionary();
        for (const auto& [kind, categories] : rewarded) {
            // An equality and not a test for one flag: a value that is anything but exactly Once
            // is passed over.
            if (categories != static_cast<int>(CareerRewardCategories::Once))
                continue;
            const ChallengeData challenge(_raceData->ID(), static_cast<CareerRaceChallenges>(kind));
            // What the challenge gives the first time is queued as pending notifications, to be
            // shown elsewhere.
            if (const ChallengeData::Rewards rewards = challenge.FirstTimeRewards()) {
                auto& pending = PlayerInventory::PendingNotifications().Rewards;
                pending.insert(pending.end(), rewards->begin(), rewards->end());
            }
        }
        // The event counts as won when the challenge last set up is the final one of the race and
        // the server rewarded something for it. The event's name is then left on the blackboard.
        if (_lastChallenge && !_challenges.empty() && _lastChallenge->Type() == _challenges.back().Type() &&
            !rewarded.empty())
            DataManager::global().Set(Keys::LAST_RACE_OF_PHYSICAL_EVENT_WON, _raceData->Event().Name());
        // Laps driven while the request travelled stay for the next one.
        if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance()) {
            // If 12 was sent and the manager now holds 15, 3 stay for the next report; if it still
            // holds 12, the entry is erased. The loop runs over the sent numbers, so erasing from
            // the manager's map does not disturb it.
            for (const auto& [stat, value] : sent) {
                const auto held = manager->SessionPlayerStats.find(stat);
                if (held == manager->SessionPlayerStats.end())
                    continue;
                held->second -= value;
                if (held->second <= 0)
                    manager->SessionPlayerStats.erase(held);
            }
        }
    }

    Routine HideSuccessScreenAndStartChallenge() {
        co_await Seconds{View->ChallengeCompletedScreenDuration};
        if (_exiting)
            co_return;
        // With three challenges, index 2 ends the race, while 0 and 1 go on to the next one.
        // _completedEvent has to be set before OnBackButton, which reads it to choose where to go.
        if (_selectedChallengeIndex + 1 >= static_cast<int>(_challenges.size())) {
            _completedEvent = true;
            OnBackButton();
        } else {
            SelectNewChallenge(_selectedChallengeIndex + 1);
            OnUserStartChallenge();
        }
    }

    // Leaves the screen once; later calls find _exiting set and return. The flags are set before
    // anything is stopped, so that whatever reacts to the stop already sees a screen on its way
    // out.
    void OnBackButton() {
        if (_exiting)
            return;
        _isReady = false;
        _exiting = true;
        RoutineRunner::StopTrackedRoutines();
        if (_loopwayChallengeTracker) {
            // Must come before the stop, as the report routine started there reads it when the
            // answer arrives.
            _exitingLevel = true;
            OnUserStopChallenge();
        }
        const Ref<LoopwayMetaStateContext> context = Context();
        if (!context)
            return;
        // The first event and a finished race lead to the event selection; in other cases the
        // player goes back to where they came from.
        if (IsFtueEvent() || _completedEvent)
            context->SwitchToFrontend_PhysicalEventSelect();
        else
            context->SwitchToFrontend();
    }

    void OnCarScanned(const std::string& uid) {
        // Once the player has chosen to leave, a car asks nothing more; and the player may answer after the screen
        // has gone.
        if (_exiting)
            return;
        // A car that is not the player's own is dealt with first, by a message box whose answer
        // may lead out of the screen. The checks on the event's rules below then concern the
        // player's cars alone.
        const bool foreign =
            LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(uid,
                                                                   [self = Ref<LoopwayScreenController>(this)] {
                                                                       if (self)
                                                                           self->OnBackButton();
                                                                   },
                                                                   {});
        if (foreign)
            return;
        // In the first event every car of the player's own may play.
        if (IsFtueEvent())
            return;
        const auto valid = std::ranges::find_if(_validCars, [&](const CarData& car) { return car.Uid() == uid; });
        if (valid != _validCars.end()) {
            // The car may be valid and still have no card, as when the view has no template for
            // one.
            if (const auto* card = _carRepresentationsByUid.Find(uid); card && *card)
                (*card)->GetObject().SetActive(true);
            return;
        }
        UIMessageBox::Show(MessageBoxType::Ok, Strings("ERROR_CarNotAllowedTitle"), Strings("ERROR_CarNotAllowedBody"));
    }

    void OnBoosterAttached() {
        if (_portalDisconnectedLoop)
            AudioManagerUISound::StopUILoopSound(_portalDisconnectedLoop);
        AudioManagerUISound::PlayUISound(View->OnPortalConnected);
    }

    void OnBoosterDetached() {
        // The loop's handle tells whether it is already playing, so a second detachment does not
        // start another on top of it.
        if (!_portalDisconnectedLoop)
            _portalDisconnectedLoop = AudioManagerUISound::StartUILoopSound(View->OnPortalDisconnected);
        AudioManagerUISound::PlayUISound(View->OnPortalDisconnected);
    }

    int _selectedChallengeIndex = 0;
    std::optional<RaceData> _raceData;
    std::vector<ChallengeData> _challenges;
    std::shared_ptr<LoopwayChallengeTracker> _loopwayChallengeTracker;
    /// Trackers let go during this frame, kept until its end.
    std::vector<std::shared_ptr<LoopwayChallengeTracker>> _releasedTrackers;
    std::vector<CarData> _validCars;
    std::shared_ptr<AudioManagerSound> _portalDisconnectedLoop;
    // The display chosen for the current challenge, or null if the view has none of its kind.
    Ref<ChallengeViewRepresentationBehaviour> _activeChallengeScreen;
    // Keyed by car uid; the empty uid is the shared card of the first event.
    OrderedMap<std::string, Ref<CarRepresentationViewBehaviour>> _carRepresentationsByUid;
    // Whether the track is complete by the last report. Leaving the screen also clears it.
    bool _isReady = false;
    // Whether a touch now starts play. It is set after the finished track has been shown for a
    // while.
    bool _canBeSkipped = false;
    bool _inPlayScreen = false;
    double _challengeStartTime = 0;
    bool _countingDown = false;
    bool _completedEvent = false;
    bool _endCountdownGoing = false;
    // The screen is being left, by whatever way; _exitingLevel adds that an attempt was still open
    // when the player went back.
    bool _exiting = false;
    bool _exitingLevel = false;
    std::optional<ChallengeData> _lastChallenge;
};

REGISTER_SCREEN(LoopwayViewBehaviour, LoopwayScreenController);

} // namespace Nimbra
