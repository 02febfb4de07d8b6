/*
 * Runs a lap race from the portal's reports to the request that closes it. While the screen is
 * active, CarScanned and CarPassed turn reports into entries of _raceResults, and an accepted pass
 * refreshes the standings, the prompt and the sounds. Enough finishers or the end button start
 * EndGame, which stops listening, waits, presents the winner and moves on to the results. Leaving
 * through the unowned-car question goes to OnExitEarly instead. Both endings check and set
 * _endTriggered, so just one of them sends its request.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/analytics/prepared_events.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "minigames/raillex/lap_leaderboard.h"
#include "minigames/raillex/raillex_lap_mode_meta_state_context.h"
#include "minigames/widgets/rq_race_countdown_behaviour.h"

namespace Nimbra {

/// The lap race as it shows: the standings, the end-race button and the winner's presentation.
class Raillex_LapModeScreenViewBehavior : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_leaderBoard", _leaderBoard);
        fields.Optional("_countdown", _countdown);
        fields.Optional("_callToAction", _callToAction);
        fields.Optional("_endGameAnimator", _endGameAnimator);
        fields.Optional("_gameEndDelay", _gameEndDelay);
        fields.Optional("_endRaceButton", _endRaceButton);
        fields.Optional("_endRaceButtonB", _endRaceButtonB);
        fields.Optional("_winnerThumbnail", _winnerThumbnail);
        fields.Optional("_winnerTextName", _winnerTextName);
        fields.Optional("_raceScreenContainer", _raceScreenContainer);
        fields.Optional("_carLapAudioEvent", _carLapAudioEvent);
        fields.Optional("_carFinishedAudioEvent", _carFinishedAudioEvent);
        fields.Optional("_raceFinishedAudioEvent", _raceFinishedAudioEvent);
        fields.Optional("_carOvertakeAudioEvent", _carOvertakeAudioEvent);
        fields.Optional("_winnerVOAudio", _winnerVOAudio);
        fields.Optional("_secondPlaceVOAudio", _secondPlaceVOAudio);
        fields.Optional("_thirdPlaceVOAudio", _thirdPlaceVOAudio);
        fields.Optional("_raceOverVOAudio", _raceOverVOAudio);
        fields.Optional("_midRaceVOAudio", _midRaceVOAudio);
        // Tuning without a built-in value: each template sets its own.
        fields.Required("_midRaceVOLapBuffer", _midRaceVOLapBuffer);
        fields.Required("_midRaceVOChanceInput", _midRaceVOChanceInput);
        fields.Required("_midRaceVOChanceCap", _midRaceVOChanceCap);
    }

    // The button is optional, so its click is passed on through OnEndRaceButtonClicked; the
    // controller can listen to that event whether or not the button exists.
    void BindEndRaceButton() {
        if (_endRaceButtonB)
            _endRaceButtonB->OnClick.Add(this, [this] { OnEndRaceButtonClicked(); });
    }

    Event<> OnEndRaceButtonClicked;

    Ref<Raillex_LeaderboardViewBehavior> _leaderBoard;
    Ref<RQRaceCountdownBehaviour> _countdown;
    Ref<SceneObject> _callToAction;
    Ref<Animator> _endGameAnimator;
    float _gameEndDelay = 4;
    Ref<SceneObject> _endRaceButton;
    Ref<Button> _endRaceButtonB;
    Ref<Image> _winnerThumbnail;
    Ref<Text> _winnerTextName;
    Ref<SceneObject> _raceScreenContainer;
    std::string _carLapAudioEvent = "event:/Loopway/Race Progress";
    std::string _carFinishedAudioEvent = "event:/Time Trials/CarComplete";
    std::string _raceFinishedAudioEvent = "event:/Loopway/Complete_Track";
    std::string _carOvertakeAudioEvent = "event:/Loopway/IR_Finish";
    VOSoundGroup _winnerVOAudio{"event:/VO/VO_E_66"};
    VOSoundGroup _secondPlaceVOAudio{"event:/VO/VO_E_67"};
    VOSoundGroup _thirdPlaceVOAudio{"event:/VO/VO_E_68"};
    VOSoundGroup _raceOverVOAudio{"event:/VO/VO_E_71"};
    VOSoundGroup _midRaceVOAudio{"event:/VO/VO_E_70"};
    // Laps without a change of place that have to go by before the mid-race line may play, at the
    // start and again after it has played.
    int _midRaceVOLapBuffer = 0;
    // Shared out among the racing cars: PlaySounds divides it by their number, limits the result
    // to _midRaceVOChanceCap and compares that with a draw from 1 to 100.
    int _midRaceVOChanceInput = 0;
    int _midRaceVOChanceCap = 0;
};

/// Turns the portal's reports into a lap race: a car's first pass puts it in the race, every further pass is a lap.
/// The race ends when enough cars have finished, or when the player ends it.
class Raillex_LapModeScreenController
    : public NimbraUIScreenController<Raillex_LapModeScreenViewBehavior, RaillexLapModeMetaStateContext> {
    using Hw = QXKitEvent::Type;
    using Self = Raillex_LapModeScreenController;

    // CarPassed casts the number returned by LapCompleted to this type, so the values here have to
    // stay in line with that method's.
    enum Outcome { Started = 0, Lapped = 1, Finished = 2 };

protected:
    void OnInitView() override {
        _maximumLaps = Context()->TargetLapsForRace;
        _raceResults.SetMaximumLaps(_maximumLaps);
        if (View->_endGameAnimator)
            View->_endGameAnimator->GetObject().SetActive(false);
        // The countdown ends in two steps. OnCountdownDone lets passes count, while
        // OnAnimateOutDone takes the countdown away and brings up the race display. Without a
        // countdown both happen here at once.
        if (const Ref<RQRaceCountdownBehaviour>& countdown = View->_countdown) {
            Show(View->_raceScreenContainer, false);
            Show(View->_callToAction, false);
            countdown->GetObject().SetActive(true);
            countdown->StartCountdown();
            const Ref<Self> self(this);
            countdown->OnCountdownDone = [self] {
                if (self)
                    self.Get()->_countdownDone = true;
            };
            countdown->OnAnimateOutDone = [self] {
                if (self)
                    self.Get()->CountdownGone();
            };
        } else {
            _countdownDone = true;
            Show(View->_raceScreenContainer, true);
        }
        View->_leaderBoard->SetMaxLaps(_maximumLaps);
        View->_leaderBoard->ShowLapTime(0);
        View->_leaderBoard->HideCar();

        _carLap = Sound(View->_carLapAudioEvent);
        _carFinished = Sound(View->_carFinishedAudioEvent);
        _raceFinished = Sound(View->_raceFinishedAudioEvent);
        _carOvertake = Sound(View->_carOvertakeAudioEvent);
        _midRaceVOCounter = View->_midRaceVOLapBuffer;
        _uniqueId = Random::NewGuid();
        View->BindEndRaceButton();
        View->OnEndRaceButtonClicked.Add(this, &Self::PressEndRace);
    }

    void OnDeInitView() override {
        for (const auto& sound : {_carLap, _carFinished, _raceFinished, _carOvertake}) {
            if (sound)
                sound->Release();
        }
        // DeRegister may have run before, from OnDeactivationStart or EndGame. It is repeated here
        // so that a view taken down by another route leaves no handler behind.
        DeRegister();
    }

    // Listening starts once the screen has finished activating and stops when it begins to
    // deactivate, so reports are not handled during either transition.
    void OnActivationEnd() override {
        QXKitBehaviour::Register(Hw::carOnPortal, this, &Self::CarScanned);
        QXKitBehaviour::Register(Hw::carDriveBy, this, &Self::CarPassed);
        QXKitBehaviour::Register(Hw::boosterRPM, this, &Self::ReadRPM);
        Context()->SetPortalDisconnectScanning(true);
        PostEvent("Start");
    }

    void OnDeactivationStart() override { DeRegister(); }

    void Update(float deltaTime) override {
        // The count waits while the portal is away.
        if (IsPortalConnected() && (View->_countdown || !_countdownDisappeared)) {
            _countdownTime += deltaTime;
            // The countdown is given the total time so far, not the frame's step, so a pause in
            // the portal connection simply holds it at the same value.
            if (View->_countdown && View->_countdown->GetObject().ActiveSelf())
                View->_countdown->UpdateCountdownTime(_countdownTime);
        }
        // Ending by hand is offered once there is a winner, while others may still be racing, and
        // is withdrawn as soon as an ending has begun.
        Show(View->_endRaceButton, _raceResults.CompletedCarCount() >= 1 && _winnerDecided && !_raceOver);
    }

private:
    static std::shared_ptr<AudioManagerSound> Sound(const std::string& path) {
        return AudioManagerSound::Make(path, AudioManagerSound::Category::None);
    }
    static void Play(const std::shared_ptr<AudioManagerSound>& sound) {
        if (sound)
            sound->Play();
    }

    // Has to name the same three events and handlers as OnActivationEnd; one left out would go on
    // calling this controller after the screen has closed.
    void DeRegister() {
        QXKitBehaviour::DeRegister(Hw::carOnPortal, this, &Self::CarScanned);
        QXKitBehaviour::DeRegister(Hw::carDriveBy, this, &Self::CarPassed);
        QXKitBehaviour::DeRegister(Hw::boosterRPM, this, &Self::ReadRPM);
    }

    void CountdownGone() {
        if (View->_countdown)
            View->_countdown->GetObject().SetActive(false);
        _countdownDisappeared = true;
        UpdateCallToAction();
        Show(View->_raceScreenContainer, true);
    }

    bool ReadyToPlay() const { return _countdownDone && !_messageBoxUp; }

    /// True when the car is not one of the player's. Passes are ignored only while the question is really up: when
    /// another box kept it from opening, the race goes on.
    bool IsUnowned(const std::string& uid) {
        if (_messageBoxUp)
            return false;
        // Read before the call below, which may open a box itself and so change the answer. If the
        // car is unowned but no box could open, this report is still dropped, yet _messageBoxUp
        // stays false and later reports are judged afresh.
        const bool canAsk = UIMessageBox::CanShowMessageBox();
        const Ref<Self> self(this);
        if (!Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
                uid,
                [self] {
                    if (self)
                        self.Get()->OnExitEarly();
                },
                [self] {
                    if (self)
                        self.Get()->OnPopupNo();
                }))
            return false;
        _messageBoxUp = canAsk;
        return true;
    }

    void OnPopupNo() { _messageBoxUp = false; }

    /// A car that is not the player's is asked about first, also during the count; the race then takes the report
    /// only once it is on.
    bool Accepts(const QXKitEvent& event) {
        if (_messageBoxUp || IsUnowned(event.id))
            return false;
        return ReadyToPlay();
    }

    void CarScanned(const QXKitEvent& event) {
        if (!Accepts(event))
            return;
        if (auto* analytics = Analytics())
            analytics->PostCarScannedEvent("Long", event.id, 0, _recentRPM, true);
        // The first scan of a new car just adds it: no lap, no time and no speed.
        if (!_raceResults.IsCarAdded(event.id)) {
            _raceResults.AddCar(event.id);
            View->_leaderBoard->UpdateStandings(_raceResults);
            UpdateCallToAction();
            return;
        }
        // A known car laid on the portal again is treated as a pass, so it can begin its race or
        // complete a lap this way. The report goes through Accepts a second time there.
        CarPassed(QXKitEvent(event));
    }

    void CarPassed(const QXKitEvent& event) {
        if (!Accepts(event))
            return;
        if (!_raceResults.IsCarAdded(event.id))
            _raceResults.AddCar(event.id);
        RaillexRaceResult& entry = *_raceResults.GetResultForId(event.id);
        Outcome outcome = Started;
        // The pass that sets hasBegunToRace completes no lap and leaves the outcome at Started;
        // LapCompleted is reached from the next one on.
        if (!entry.hasBegunToRace)
            entry.hasBegunToRace = true;
        else
            outcome = static_cast<Outcome>(_raceResults.LapCompleted(event.id));

        const float lapTime = MeasureTimeForCarPassed(event.id);
        const float speed = event.speed * LoopwayUtils::SpeedConversion;
        View->_leaderBoard->ShowSpeed(speed);
        // Looked up again after LapCompleted instead of reusing entry, so this does not depend on
        // the earlier reference still pointing at the same car.
        RaillexRaceResult& passed = *_raceResults.GetResultForId(event.id);
        passed.TopSpeed = std::max(speed, passed.TopSpeed);
        View->_leaderBoard->ShowLapTime(lapTime);

        if (auto* analytics = Analytics()) {
            analytics->PostCarScannedEvent("Short", event.id, speed, _recentRPM, true);
            // A car's first timed pass measures 0, since there is no earlier pass to count from,
            // and so posts no lap.
            if (lapTime > 0)
                analytics->PostCarLapEvent(event.id, {.rpm = _recentRPM, .mph = speed, .laptime = lapTime});
        }
        // If the inventory has no car with this id, the previous car's picture stays up.
        for (const CarData& car : PlayerInventory::GetAllCarData()) {
            if (car.Uid() == event.id) {
                View->_leaderBoard->ShowCar(car.CarCardImage());
                break;
            }
        }
        // Has to follow LapCompleted so that the order takes in this lap. The answer also decides
        // between the lap sound and the overtake sound.
        const bool placesChanged = View->_leaderBoard->UpdateStandings(_raceResults);
        UpdateCallToAction();
        PlaySounds(outcome, placesChanged);

        // One car alone ends the race with its own finish, two cars both have to finish, and with
        // five the third finisher is enough. EndGame turns away repeated starts itself.
        if (_raceResults.CompletedCarCount() >= std::min(3, _raceResults.RacingCarCount()))
            RoutineRunner::StartRoutine(EndGame());
    }

    /// Seconds since the car's last pass, or 0 for its first; keeps the car's best lap.
    float MeasureTimeForCarPassed(const std::string& uid) {
        const double now = Time::Now();
        float lapTime = 0;
        // A car passing at 100.0 and again at 107.5 gets 0 the first time and 7.5 the second; a
        // best lap of 8.1 then becomes 7.5. The time is stored on both passes, so each lap is
        // measured from the pass before it.
        if (const auto last = _lastMeasuredTimes.find(uid); last != _lastMeasuredTimes.end()) {
            lapTime = static_cast<float>(now - last->second);
            RaillexRaceResult& entry = *_raceResults.GetResultForId(uid);
            entry.BestLap = std::min(lapTime, entry.BestLap);
        }
        _lastMeasuredTimes[uid] = now;
        return lapTime;
    }

    void PlaySounds(Outcome outcome, bool placesChanged) {
        if (outcome == Lapped) {
            Play(placesChanged ? _carOvertake : _carLap);
            const int racing = std::max(1, _raceResults.RacingCarCount());
            // With an input of 60 and a cap of 25, two cars give 60 / 2 = 30, cut to 25, and four
            // cars give 15. The max above keeps the division from meeting zero. The draw has to be
            // strictly below the chance, so a chance of 1 or less never plays the line.
            const int chance = std::min(View->_midRaceVOChanceInput / racing, View->_midRaceVOChanceCap);
            const int draw = Random::Range(1, 100);
            // With a buffer of 3, three laps without a change of place bring the counter to 0, and
            // the fourth lap is the first that may play the line. Playing it puts the counter back
            // to 3, and the same lap takes it to 2 if no places changed.
            if (chance > draw && _midRaceVOCounter <= 0) {
                AudioManagerSound::PlayVO(View->_midRaceVOAudio);
                _midRaceVOCounter = View->_midRaceVOLapBuffer;
            }
            if (!placesChanged)
                --_midRaceVOCounter;
        } else if (outcome == Finished) {
            Play(_carFinished);
            // Each exchange sets its flag and returns the old value, so the finishers take the
            // three lines in turn. A fourth finisher finds all the flags set and gets just the
            // finishing sound. _winnerDecided also lets Update show the end-race button.
            if (!std::exchange(_winnerDecided, true))
                AudioManagerSound::PlayVO(View->_winnerVOAudio);
            else if (!std::exchange(_secondPlaceDecided, true))
                AudioManagerSound::PlayVO(View->_secondPlaceVOAudio);
            else if (!std::exchange(_thirdPlaceDecided, true))
                AudioManagerSound::PlayVO(View->_thirdPlaceVOAudio);
        }
    }

    // Booster speed comes in reports of its own, so the latest value is kept and attached to the
    // scans and laps posted afterwards.
    void ReadRPM(const QXKitEvent& event) {
        if (ReadyToPlay())
            _recentRPM = event.boosterRpm;
    }

    void PressEndRace() {
        _raceOver = true;
        Show(View->_endRaceButton, false);
        RoutineRunner::StartRoutine(EndGame());
    }

    // Taking the prompt away needs more than one call: the first starts the Deactivating
    // animation, and a later one that finds the state Deactivated switches the object off. Calls
    // in between leave the animation running.
    void UpdateCallToAction() const {
        const Ref<SceneObject>& prompt = View->_callToAction;
        if (!prompt)
            return;
        if (_raceResults.RacingCarCount() == 0) {
            prompt->SetActive(true);
            return;
        }
        if (!prompt->ActiveSelf())
            return;
        const Ref<Animator> animator = prompt->GetComponent<Animator>();
        // A prompt without an animator counts as already Deactivated and is switched off at once,
        // so the last branch is reached only with an animator.
        const std::string state = animator ? animator->CurrentState(0).name : std::string("Deactivated");
        if (state == "Deactivated")
            prompt->SetActive(false);
        else if (state != "Deactivating")
            animator->Play("Deactivating");
    }

    /// By the player's instance id of each car in the standings.
    OrderedMap<std::string, CarStatValues> CarStats() const {
        OrderedMap<std::string, CarStatValues> stats;
        for (const RaillexRaceResult& entry : _raceResults.GetRaceResultsInOrder()) {
            const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(entry.CarId);
            // Cars missing from the inventory have no instance id to file under and are left out.
            // TopSpeed holds the displayed speed from CarPassed, so it is converted back to metres
            // per second for the request.
            if (car)
                stats[car->InstanceID()] = {
                    {CarStats::TopSpeedP, entry.TopSpeed * LoopwayUtils::MilesPerHourToMetersPerSecond}};
        }
        return stats;
    }

    Routine EndGame() {
        _raceOver = true;
        Show(View->_endRaceButton, false);
        // _ending covers the wait below, when _endTriggered is still false. That lets OnExitEarly
        // take over during the delay, while a second EndGame stops here.
        if (_endTriggered || _ending)
            co_return;
        _ending = true;
        Context()->SetPortalDisconnectScanning(false);
        // Done before the wait, so passes during the delay cannot alter the standings that are
        // about to be presented.
        DeRegister();
        co_await Seconds{View->_gameEndDelay};
        // A yes to the unowned-car question may have ended the race meanwhile.
        if (!View || _endTriggered)
            co_return;
        // From here on OnExitEarly does nothing, so a late answer to the question cannot send a
        // second request or switch screens during the presentation.
        _endTriggered = true;
        // A copy of its own, kept across the waits below and handed to the context at the end.
        const std::vector<RaillexRaceResult> standings(_raceResults.GetRaceResultsInOrder().begin(),
                                                       _raceResults.GetRaceResultsInOrder().end());
        if (View->_endGameAnimator && !standings.empty()) {
            if (const std::optional<CarData> winner = PlayerInventory::GetPhysicalCarFromUID(standings.front().CarId)) {
                SetSprite(View->_winnerThumbnail, winner->CarCardImage());
                SetText(View->_winnerTextName, winner->ModelName());
            }
            SetupTopBarState(TopBarState::Off);
            Show(View->_raceScreenContainer, false);
            View->_endGameAnimator->GetObject().SetActive(true);
            View->_endGameAnimator->Play(View->_endGameAnimator->CurrentState(0).name, 0, 0.f);
            AudioManagerSound::PlayVO(View->_winnerVOAudio);
            // The state's length is read one frame after Play, when the newly activated animator
            // has had a chance to update. The view may be gone after each wait, hence the repeated
            // checks.
            co_await NextFrame{};
            if (!View)
                co_return;
            co_await Seconds{View->_endGameAnimator->StateLength(View->_endGameAnimator->CurrentState(0).name)};
            if (!View)
                co_return;
        }
        Play(_raceFinished);
        AudioManagerSound::PlayVO(View->_raceOverVOAudio);
        // Stored in the shared context before the screen change is asked for, so the standings
        // outlast this controller's own results.
        Context()->RaceResults = standings;

        RequestMiniGameEnd end;
        end.carStats = CarStats();
        // The completed race is credited here alone; OnExitEarly sends the cars' stats without it.
        end.playerStats = {{PlayerStats::PlayerRaceModeCompletedP, 1}};
        BackendManager::Instance()->Send(end, BackendManager::DefaultTimeoutMillis);
        PostEvent("Complete");
        // Nothing on this screen leads on any more.
        WhenScreensCanChange(
            [this] { TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::RAILLEX_LAPMODERESULTS); });
    }

    void OnExitEarly() {
        // Setting the flag also stops an EndGame that is still in its delay: it checks
        // _endTriggered when it wakes and returns before sending anything.
        if (std::exchange(_endTriggered, true))
            return;
        Context()->SetPortalDisconnectScanning(false);
        RequestMiniGameEnd end;
        end.carStats = CarStats();
        BackendManager::Instance()->Send(end, BackendManager::DefaultTimeoutMillis);
        PostEvent("Quit");
        Context()->SwitchToFrontend();
    }

    void PostEvent(const std::string& action) const {
        auto* analytics = Analytics();
        if (!analytics)
            return;
        AnalyticsManager::EventDispatch::Texts cars;
        AnalyticsManager::EventDispatch::Numbers laps;
        for (const RaillexRaceResult& entry : _raceResults.GetRaceResultsInOrder()) {
            const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(entry.CarId);
            // A car missing from the inventory still adds an entry, because cars and laps are
            // matched by index.
            cars.push_back(car ? car->InstanceID() : std::string());
            laps.push_back(entry.CompletedLaps);
        }
        const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
        analytics->PostSinglePlayerRaceEvent(_uniqueId, action, _maximumLaps, cars, laps,
                                             hub ? hub->TelemetryTrackSetup() : std::string());
    }

    RaillexRaceModeResults _raceResults;
    int _maximumLaps = 0;
    // Time of each car's latest pass, by uid; a car without an entry has not been timed yet.
    std::map<std::string, double> _lastMeasuredTimes;
    // Made once in OnInitView and sent with Start, Complete and Quit, so the events of one race
    // can be matched.
    std::string _uniqueId;
    int _recentRPM = 0;
    float _countdownTime = 0;
    bool _countdownDone = false;
    bool _countdownDisappeared = false;
    bool _winnerDecided = false;
    bool _secondPlaceDecided = false;
    bool _thirdPlaceDecided = false;
    int _midRaceVOCounter = 0;
    bool _raceOver = false;
    bool _endTriggered = false;
    /// The end has begun: a second end-race press or finisher starts no second ending.
    bool _ending = false;
    // While this is set, scans, passes and booster readings are dropped, whichever car they come
    // from; OnPopupNo clears it.
    bool _messageBoxUp = false;
    std::shared_ptr<AudioManagerSound> _carLap;
    std::shared_ptr<AudioManagerSound> _carFinished;
    std::shared_ptr<AudioManagerSound> _raceFinished;
    std::shared_ptr<AudioManagerSound> _carOvertake;
};

REGISTER_SCREEN(Raillex_LapModeScreenViewBehavior, Raillex_LapModeScreenController);

} // namespace Nimbra
