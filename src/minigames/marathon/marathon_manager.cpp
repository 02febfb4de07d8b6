/*
 * Drives a play of the marathon from OnUpdate, which runs the clock down, notices a cleared
 * playspace, pays out its score and seconds and starts the routine that celebrates and loads the
 * next. The definition must be set before Init, which reads the starting time from it, and Init
 * must come before PortalArcadeStartGameplay. OnUpdate and the routine share the flags
 * _celebrating and _startingNextChallenge, which hold back the clock and a second payout until the
 * new playspace is up. A launch starts the waiting clock; running out of time raises
 * GameplayComplete, and Cleanup sends the reports.
 */
#include "minigames/marathon/marathon_manager.h"

#include "app/analytics/event_dispatch.h"
#include "audio/scene_audio.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/ui/graphics.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_utils.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "minigames/portal_arcade/slingshot_screen_controller.h"
#include "minigames/slingshot/debug_stats.h"

namespace Nimbra {
namespace {

using Hw = QXKitEvent::Type;

/// The most different cars that one playspace's report counts.
constexpr size_t MaxCarsReported = 10;

} // namespace

REGISTER_COMPONENT(MarathonManager);

void MarathonManager::ChallengeTitles::Bind(Fields& fields) {
    fields.Optional("_boxes", _boxes);
    fields.Optional("_distance", _distance);
    fields.Optional("_height", _height);
    fields.Optional("_highJump", _highJump);
    fields.Optional("_hoops", _hoops);
    fields.Optional("_speed", _speed);
}

// Leaves isTimerRunning as it is: a clock that runs on between playspaces must go on filling
// challengeTime for the next one.
void MarathonManager::ChallengeTelemetryData::Reset() {
    qelvosAndNumScans.clear();
    objectClearToScanNumber.clear();
    challengeTime = challengeDeadTime = 0;
    scanNumber = 0;
}

MarathonManager::MarathonManager() = default;
MarathonManager::~MarathonManager() = default;

void MarathonManager::Bind(Fields& fields) {
    LaunchHandler::Bind(fields);
    fields.Optional("_portalAnimator", _portalAnimator);
    fields.Optional("_challengeTitles", _challengeTitles);
    fields.Optional("_celebrationTimeline", _celebrationTimeline);
    fields.Optional("_cameraFxAnimator", _cameraFxAnimator);
    fields.Optional("_scoreBoardText", _scoreBoardText);
    fields.Optional("_debugStats", _debugStats);
}

void MarathonManager::OnStart() {
    // The sounds sit on the timeline's own object, so without a timeline there is nothing to
    // prepare.
    if (_celebrationTimeline) {
        if (const Ref<CelebrationAudioManager> sounds =
                _celebrationTimeline->GetObject().GetComponent<CelebrationAudioManager>())
            sounds->InitAudio();
    }
}

const std::string& MarathonManager::TitleKey(std::string_view kind) const {
    // Static, because the function returns a reference: an unknown kind gets an empty string that
    // outlives the call.
    static const std::string none;
    const ChallengeTitles& t = _challengeTitles;
    if (kind == "boxes")
        return t._boxes;
    if (kind == "distance")
        return t._distance;
    if (kind == "height")
        return t._height;
    if (kind == "highJump")
        return t._highJump;
    if (kind == "hoops")
        return t._hoops;
    if (kind == "speed")
        return t._speed;
    return none;
}

void MarathonManager::PortalArcadeSetGameDefinition(
    std::shared_ptr<const PortalArcadeSlingshotGameDefinition> definition) {
    _gameDefinition = std::move(definition);
}

void MarathonManager::PortalArcadeSetScreenController(Ref<SlingshotScreenController> screen) {
    _screenController = std::move(screen);
    // The challenges manager holds its own reference to the screen, so a change must reach it too.
    // Before the first start there is no manager, and its Init is given the screen then.
    if (_challengesManager)
        _challengesManager->SetScreen(_screenController);
}

// Keeps the flag and the screen in step; the screen is told the opposite, whether the game is
// running.
void MarathonManager::SetTimerWaiting(bool waiting) {
    _timerWaiting = waiting;
    if (_screenController)
        _screenController->SetIsGameRunning(!waiting);
}

void MarathonManager::Init() {
    // A second call does nothing until Cleanup clears the flag, so a round is counted once per
    // play.
    if (_initialised)
        return;
    LaunchInit();
    _roundsCount += 1;
    // Both effect controllers outlive Cleanup and are made only the first time.
    if (!_portalAnimationController)
        _portalAnimationController = std::make_unique<PortalAnimationController>(_portalAnimator);
    if (!_postFxController)
        _postFxController = std::make_unique<PortalArcadePostFxController>(_cameraFxAnimator);
    const auto collection = _gameDefinition ? _gameDefinition->ChallengeCollection : nullptr;
    // Without a collection the clock starts at 0, so the first frame that counts down after a
    // launch ends the play.
    _timer = collection ? collection->StartingTime : 0;
    SetTimerWaiting(true);
    _challengeFailed = false;
    _score = 0;
    _objectivesCount = 0;
    _endedByPlayer = false;
    _initialised = true;
}

void MarathonManager::PortalArcadeStartGameplay() {
    if (_gameplayRunning)
        return;
    _gameplayRunning = true;
    _started = true;
    // A manager left from an earlier play is reset and used again.
    if (_challengesManager)
        _challengesManager->Reset();
    else
        _challengesManager = std::make_unique<ChallengesManager>();
    _challengesManager->Init(&GetObject(), _gameDefinition ? _gameDefinition->ChallengeCollection : nullptr, this,
                             _screenController);
    // An earlier routine must end first, or two of them could load playspaces at once.
    _challengeRoutine.Stop();
    _challengeRoutine = StartRoutine(StartFirstChallenge());
    QXKitBehaviour::Register(Hw::connect, this, &MarathonManager::HandlePortalConnected);
    QXKitBehaviour::Register(Hw::disconnect, this, &MarathonManager::HandlePortalDisconnected);
}

// Ends the old play with its reports and readies a new one, counted as another round. Gameplay
// stays off until PortalArcadeStartGameplay.
void MarathonManager::PortalArcadeReset() {
    Cleanup();
    Init();
}

void MarathonManager::PauseGameplay() {
    // With the flag down OnUpdate returns before the clock and the challenges, and LaunchIsReady
    // refuses cars. Time left is kept.
    _gameplayRunning = false;
}

void MarathonManager::UnpauseGameplay() {
    if (_initialised)
        _gameplayRunning = true;
}

void MarathonManager::HandlePortalConnected(const QXKitEvent&) {
    // Only a play that has started and is not over goes on.
    if (_initialised && _started && !_challengeFailed)
        _gameplayRunning = true;
}

void MarathonManager::HandlePortalDisconnected(const QXKitEvent&) {
    // Freezes the clock as a pause does, until the portal is connected again.
    _gameplayRunning = false;
}

void MarathonManager::StopChallenge() {
    if (_challengesManager)
        _challengesManager->StopChallenge();
}

void MarathonManager::DebugAddTime() {
    if (!_timerWaiting && !_challengeFailed)
        _timer += 5;
}

void MarathonManager::DebugSubTime() {
    // Only above 5 seconds, so the shortcut cannot end the play: 5.5 becomes 0.5, while 5 stays 5.
    if (!_timerWaiting && !_challengeFailed && _timer > 5)
        _timer -= 5;
}

bool MarathonManager::LaunchIsReady(std::string& reason) {
    if (!LaunchHandler::LaunchIsReady(reason))
        return false;
    // After time has run out gameplay is off as well, so this test comes first to give the more
    // exact reason.
    if (_challengeFailed) {
        reason = "challenge failed";
        return false;
    }
    // Only the celebration blocks launches. Once it is over a car may go while the next playspace
    // is still loading.
    if (_celebrating) {
        reason = "celebrating";
        return false;
    }
    if (!_gameplayRunning) {
        reason = "gameplay not running";
        return false;
    }
    return true;
}

void MarathonManager::LaunchCar(SlingshotCar& car, float speed) {
    LaunchHandler::LaunchCar(car, speed);
    if (_portalAnimationController)
        _portalAnimationController->PlayCarScanAnimation();
    if (_postFxController)
        _postFxController->PlayPulseFx();
    if (_screenController)
        _screenController->UpdateSpeed(speed * LoopwayUtils::SpeedConversion);
    // A car launched while the next playspace is being brought up does not start a waiting clock;
    // that takes a later launch.
    if (!_startingNextChallenge) {
        _telemetryData.isTimerRunning = true;
        SetTimerWaiting(false);
    }
    // A car known to the inventory is reported by its instance id, any other by its UID.
    const auto physical = PlayerInventory::GetPhysicalCarFromUID(car.UID);
    const std::string id = physical ? physical->InstanceID() : car.UID;
    _telemetryData.scanNumber += 1;
    // Once ten cars are listed, an eleventh gets no entry, though its launch still raises
    // scanNumber. Cars already listed go on counting.
    if (int* count = _telemetryData.qelvosAndNumScans.Find(id))
        *count += 1;
    else if (_telemetryData.qelvosAndNumScans.size() < MaxCarsReported)
        _telemetryData.qelvosAndNumScans[id] = 1;
}

void MarathonManager::AddScore(int points) {
    if (points <= 0)
        return;
    _score += points;
    CumulativeScore += points;
    // Compares this play's running total, not the points just won: with a best of 500, a score of
    // 300 plus 250 makes the best 550.
    HighestScore = std::max(HighestScore, _score);
    if (_screenController)
        _screenController->ScoreAdded(points, true);
    LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerPointsScoredMarathonP, static_cast<float>(points));
}

void MarathonManager::AddTime(float seconds) {
    _timer += seconds;
    // The screen gets whole seconds with the fraction cut off: 7.5 adds 7.5 to the clock but shows
    // as 7.
    if (_screenController)
        _screenController->TimeAdded(static_cast<int>(seconds));
    LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerTimeEarnedMarathonP, seconds);
}

void MarathonManager::OnUpdate() {
    const auto began = std::chrono::steady_clock::now();
    // The screen goes as the player leaves by it, before the play's report is made.
    if (_screenController && _screenController->EndTriggered())
        _endedByPlayer = true;
    // Runs even while gameplay is paused, unlike everything below the next test.
    LaunchUpdate();
    if (!_gameplayRunning || !_challengesManager) {
        if (_screenController)
            _screenController->UpdateTimer(_timer);
        lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return;
    }
    _challengesManager->Update();
    // Time goes to one of two sums, by whether the clock has been started. The celebration counts
    // towards neither.
    if (!_celebrating && _screenController) {
        if (_telemetryData.isTimerRunning)
            _telemetryData.challengeTime += Time::Delta();
        else
            _telemetryData.challengeDeadTime += Time::Delta();
    }
    // A cleared set stays completed until it is replaced, so without the first test its score and
    // seconds would be paid out every frame.
    if (!_startingNextChallenge && _challengesManager->IsChallengeActive() &&
        _challengesManager->HasChallengeCompleted()) {
        AddScore(_challengesManager->GetScore());
        const auto collection = _gameDefinition ? _gameDefinition->ChallengeCollection : nullptr;
        AddTime(collection ? collection->TimeAdditionPerChallenge : 0);
        _objectivesCount += 1;
        if (_gameDefinition && _gameDefinition->WaitForLaunchBetweenChallenges) {
            _telemetryData.isTimerRunning = false;
            SetTimerWaiting(true);
        }
        // Both flags must be up before the routine starts, because StartNextChallenge reads
        // _celebrating at its beginning to decide on the timeline and the wait.
        _startingNextChallenge = true;
        _celebrating = true;
        _challengeRoutine.Stop();
        _challengeRoutine = StartRoutine(StartNextChallenge());
    }
    // The clock stands still through the celebration and the loading, even when no launch is
    // needed to go on.
    if (!_challengeFailed && !_celebrating && !_startingNextChallenge && !_timerWaiting) {
        _timer -= Time::Delta();
        // Exactly 0 does not end the play yet. With 0.010 left, a frame of 0.016 gives -0.006,
        // which is set to 0; PostAnalytics later recognises the finished play by that zero.
        if (_timer < 0) {
            _timer = 0;
            if (_screenController)
                _screenController->UpdateTimer(0);
            _challengeFailed = true;
            _gameplayRunning = false;
            QXKitBehaviour::DeRegister(Hw::connect, this, &MarathonManager::HandlePortalConnected);
            QXKitBehaviour::DeRegister(Hw::disconnect, this, &MarathonManager::HandlePortalDisconnected);
            // Both references to the screen are dropped before the event, so this play writes
            // nothing more to it.
            _screenController = nullptr;
            _challengesManager->SetScreen(nullptr);
            // Raised after the state is settled, so listeners find the clock at zero and gameplay
            // stopped.
            GameplayComplete({_score, false});
        }
    }
    if (_screenController) {
        _screenController->UpdatePoints(_score);
        _screenController->UpdateTimer(_timer);
    }
    if (_scoreBoardText)
        _scoreBoardText->SetText(std::to_string(_score));
    if (_debugStats && _debugStats->Show())
        UpdateDebugStats();
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void MarathonManager::UpdateDebugStats() {
    const bool active = _challengesManager->IsChallengeActive();
    // The index counts from zero: index 0 of 5 shows as 1/5.
    _debugStats->SetValue(
        "Challenge", active ? fmt::format("{}/{}", _challengesManager->Index + 1, _challengesManager->Count()) : "");
    // A playspace of fewer challenges than the last leaves no rows of the last behind.
    _debugStats->ResetAllChallenges();
    _challengesManager->UpdateDebugStats(*_debugStats);
    // The order matters, as several states hold at once: after a clear both flags are up, and the
    // text moves from celebrating to the next challenge when the first falls. The time is cut, not
    // rounded, so 12.349 shows 12.34s.
    _debugStats->SetValue("Timer", _challengeFailed         ? "Failed"
                                   : _celebrating           ? "Celebrating"
                                   : _startingNextChallenge ? "-> Next Challenge"
                                   : _timerWaiting          ? "Waiting"
                                                            : fmt::format("{:.2f}s", std::floor(_timer * 100) / 100));
    _debugStats->SetValue("Score", std::to_string(_score));
    LaunchUpdateDebugStats(*_debugStats);
}

Routine MarathonManager::StartFirstChallenge() {
    co_await StartChallenge(_challengesManager->FirstChallengeIndex());
}

Routine MarathonManager::StartChallenge(int index) {
    // The report is of the playspace that is ending, which is only there when one was loaded.
    if (index != 0 && _challengesManager->IsChallengeActive())
        PostChallengeAnalytics(index - 1);
    // Comes after the report, which still reads the name and completion of the old set.
    _challengesManager->StopChallenge();
    const AsyncResult started = NewResult();
    co_await _challengesManager->StartChallenge(index, started);
    // A playspace that failed to load has no challenges to listen to.
    if (!started->DidSucceed || !_challengesManager->Set())
        co_return;
    for (const Ref<Challenge>& challenge : _challengesManager->Set()->Challenges()) {
        if (challenge)
            challenge->_reportObjectHit = [this](SceneObject& object) { TelemetryAddWinningScan(object); };
    }
}

Routine MarathonManager::StartNextChallenge() {
    // The next playspace comes no sooner than one second after the clear: a celebration of 0.4
    // seconds is followed by 0.6 of waiting, one of 3 seconds by none.
    double waitUntil = Time::Now() + (_celebrating ? 1.0 : 0.0);
    const bool celebrate = _celebrating && _celebrationTimeline;
    const Ref<CelebrationAudioManager> sounds =
        _celebrationTimeline ? _celebrationTimeline->GetObject().GetComponent<CelebrationAudioManager>() : nullptr;
    if (celebrate) {
        if (sounds)
            sounds->SetReady(true);
        _celebrationTimeline->GetObject().SetActive(true);
        _celebrationTimeline->time = 0;
        _celebrationTimeline->Play();
    }
    if (_screenController)
        _screenController->SetVisibleChallengeInfoCount(0);
    if (_challengesManager)
        co_await _challengesManager->WaitForChallengeCelebration();
    if (celebrate && _celebrationTimeline) {
        // The reference is tested again each frame, since the timeline's object may go while the
        // routine is suspended. Stopping or reaching the end both finish the wait.
        while (_celebrationTimeline && _celebrationTimeline->IsPlaying() &&
               _celebrationTimeline->time < _celebrationTimeline->Duration())
            co_await NextFrame{};
        if (_celebrationTimeline)
            _celebrationTimeline->GetObject().SetActive(false);
        if (sounds)
            sounds->SetReady(false);
    }
    // Lets cars launch again during the rest of the wait, while _startingNextChallenge still holds
    // the clock.
    _celebrating = false;
    while (Time::Now() < waitUntil)
        co_await NextFrame{};
    if (_challengesManager)
        co_await StartChallenge(_challengesManager->NextIndex());
    // Lowered last, so the clock and the test for a cleared set resume only after the loading
    // attempt.
    _startingNextChallenge = false;
}

void MarathonManager::TelemetryAddWinningScan(SceneObject& object) {
    const std::string& name = object.Name();
    // Only the first hit counts: an object hit after launch 3 and again after launch 5 keeps 3.
    // Objects that share a name share an entry.
    if (!_telemetryData.objectClearToScanNumber.contains(name))
        _telemetryData.objectClearToScanNumber[name] = _telemetryData.scanNumber;
}

void MarathonManager::PostChallengeAnalytics(int index) {
    if (auto* analytics = Analytics()) {
        const Ref<ChallengeSet> set = _challengesManager ? _challengesManager->Set() : nullptr;
        // Times are rounded to whole seconds, by default with halves going to the even number:
        // 12.5 gives 12 and 12.6 gives 13.
        analytics->PostSlingshotChallengeEvent(
            UniqueId(), index, set ? set->Name() : std::string{}, _challengesManager->HasChallengeCompleted(),
            _telemetryData.qelvosAndNumScans, static_cast<int>(std::nearbyint(_telemetryData.challengeTime)),
            static_cast<int>(std::nearbyint(_telemetryData.challengeDeadTime)), _telemetryData.objectClearToScanNumber);
    }
    // Cleared even when there is no analytics, so the next playspace starts its counts from
    // nothing.
    _telemetryData.Reset();
}

void MarathonManager::PostAnalytics() {
    auto* analytics = Analytics();
    if (!analytics)
        return;
    // The limit is the smallest normal positive float, so only a clock that has run down passes.
    // This is asked first, so a finished play is reported as such even if the player then left by
    // the screen.
    const char* method = _timer < std::numeric_limits<float>::min()                                 ? "Finished"
                         : (_challengesManager && _challengesManager->UserQuit()) || _endedByPlayer ? "Back"
                                                                                                    : "Quit";
    AnalyticsManager::EventDispatch::Texts ids(LaunchQelvos().begin(), LaunchQelvos().end());
    AnalyticsManager::EventDispatch::Numbers counts;
    // Filled in the order of the ids, so that each count stands at the same position as its car.
    for (const std::string& id : ids)
        counts.push_back(GetLaunchCount(id));
    analytics->PostPortalGameEvent("Slingshot", UniqueId(), _score, _objectivesCount, _roundsCount, method, ids, counts,
                                   static_cast<int>(TimePlayed()), static_cast<int>(DownTime()));
}

void MarathonManager::Cleanup() {
    // Makes a repeated call harmless: OnDestroy after an earlier Cleanup sends no second report.
    if (!_initialised)
        return;
    // The reports go first, since they read the set, the index and the launch figures before the
    // steps below take them down. The index is -1 until a playspace has been chosen.
    if (_challengesManager && _challengesManager->Index >= 0)
        PostChallengeAnalytics(_challengesManager->Index);
    PostAnalytics();
    LaunchCleanup();
    // Stopped before the set goes, or the routine could carry on and load another playspace.
    _challengeRoutine.Stop();
    if (_challengesManager) {
        _challengesManager->StopChallenge();
        _challengesManager->Reset();
    }
    QXKitBehaviour::DeRegister(Hw::connect, this, &MarathonManager::HandlePortalConnected);
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &MarathonManager::HandlePortalDisconnected);
    _startingNextChallenge = _celebrating = false;
    _gameplayRunning = _started = false;
    _initialised = false;
}

void MarathonManager::OnDestroy() {
    Cleanup();
    LaunchOnDestroy();
}

} // namespace Nimbra
