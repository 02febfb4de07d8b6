/*
 * Runs a race as a chain of states: pre-race, start camera, race, end camera, post-race, unloading
 * and unloaded. Each state overrides the transitions it permits, and the base class throws for the
 * rest. Become hands the next state to the GameplayDirector, which is also how states share data:
 * positions and flags sit on the director, times and statistics in each car's CarRaceGameplayData.
 * The race state fills those in, the end camera may still correct the opponent's time, and
 * post-race publishes the result.
 */
#include "race/state/gameplay_states.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/virtual_camera.h"
#include "race/camera/gameplay_camera_system.h"
#include "race/director/gameplay_director.h"
#include "race/director/gameplay_initialiser.h"
#include "race/hud/race_screen_view.h"
#include "race/track/race_rigs.h"
#include "race/visuals/car_visuals_controller.h"

namespace Gameplay {
namespace {

constexpr std::string_view BreakFinish = "BreakFinish";
/// Metres a second at which the rest of an unfinished opponent's way is reckoned.
constexpr float OpponentFinishingSpeed = 80;
/// A rival nearer ahead than this is in view.
constexpr float RivalVisibleDistance = 100;

// The transition fails before anything is replaced, so the director keeps its current state.
[[noreturn]] void Forbidden(std::string_view target) {
    throw std::logic_error(Format("Transition to {0} not allowed!", target));
}

void PostMemoryUsage(const std::string& description) {
    if (auto* analytics = Analytics())
        analytics->PostMemoryUsageEvent(description);
}

void PlayFinish(const Ref<Animator>& finishLine) {
    if (finishLine)
        finishLine->Play(BreakFinish);
}

// Null when the rig is missing or has no timeline; the camera states then move on without one.
Ref<PlayableDirector> TimelineOf(const Ref<SceneObject>& rig) {
    return rig ? rig->GetComponentInChildren<PlayableDirector>(true) : nullptr;
}

/// To a rig's parent, or back onto the track.
void HandModel(Car& car, Ref<SceneObject> parent) {
    if (CarVisualsController* visuals = car.GetCarVisualsController())
        visuals->OverrideParentTransform(std::move(parent));
}

/// On the race's own clock, which repeats exactly whenever the race starts.
float Now(const GameplayDirector& director) {
    return static_cast<float>(director.raceClock);
}

} // namespace

void GameplayState::SetPreRace() {
    Forbidden("PreRace");
}
void GameplayState::SetStartCamera() {
    Forbidden("StartCamera");
}
void GameplayState::SetRace() {
    Forbidden("Race");
}
void GameplayState::SetEndCamera() {
    Forbidden("EndCamera");
}
void GameplayState::SetPostRace() {
    Forbidden("PostRace");
}
void GameplayState::SetUnloading() {
    Forbidden("Unloading");
}
void GameplayState::SetUnloaded() {
    Forbidden("Unloaded");
}

template <class State>
void GameplayState::Become() {
    // The new state receives only the director, so whatever must outlast a state has to be stored
    // there or on the cars. Callers make this their last real step, since it replaces the state
    // they run in.
    _gameplayDirector.SetCurrentState(std::make_unique<State>(_gameplayDirector));
}

// Overrides every transition that the base class forbids, so a race can be entered at any stage.
void InitGameplayState::SetPreRace() {
    Become<PreRaceGameplayState>();
}
void InitGameplayState::SetStartCamera() {
    Become<StartCameraGameplayState>();
}
void InitGameplayState::SetRace() {
    Become<RaceGameplayState>();
}
void InitGameplayState::SetEndCamera() {
    Become<EndCameraGameplayState>();
}
void InitGameplayState::SetPostRace() {
    Become<PostRaceGameplayState>();
}
void InitGameplayState::SetUnloading() {
    Become<UnloadingGameplayState>();
}
void InitGameplayState::SetUnloaded() {
    Become<UnloadedGameplayState>();
}

void PreRaceGameplayState::Initialize() {
    const Ref<SceneObject> rig = GameplayInitialiser::StartCameraAnimObject();
    if (const auto parents = rig ? rig->GetComponentInChildren<DollycamCarParentContainer>(true) : nullptr) {
        // The models ride on the camera rig for the intro; StartCameraGameplayState::SetRace puts
        // them back on the track.
        HandModel(*_gameplayDirector.playerCar, parents->playerCarParent);
        HandModel(*_gameplayDirector.opponentCar, parents->opponentCarParent);
    }
    // Raised for the race and dropped to 0 again by EndCameraGameplayState.
    _gameplayDirector.SetFollowCameraPriority(GameplayDirector::FollowCameraPriority);
    NimbraPerformanceTracker::OnRaceStart();
    // Pre-race takes no frame of its own: it moves on as soon as its setup is done, so this has to
    // come last.
    SetStartCamera();
}

void PreRaceGameplayState::SetStartCamera() {
    Become<StartCameraGameplayState>();
}

StartCameraGameplayState::~StartCameraGameplayState() {
    // The timeline belongs to the scene rig, and an event raised after this state is gone would
    // otherwise call into a dead object.
    if (playable)
        playable->Stopped.RemoveAll(this);
}

void StartCameraGameplayState::Initialize() {
    playable = TimelineOf(GameplayInitialiser::StartCameraAnimObject());
    if (!playable) {
        playableState = eState::NO_DATA;
        return;
    }
    // Stopped before the subscription, so an event raised by this call is not taken for the end of
    // the intro.
    playable->Stop();
    playable->Stopped.Add(this, &StartCameraGameplayState::Stopped);
    StartPlayable();
}

void StartCameraGameplayState::StartPlayable() {
    if (!playable) {
        playableState = eState::NO_DATA;
        return;
    }
    playable->Play();
    // PLAYING is set only once the timeline confirms it. Otherwise it is stopped and started
    // again, and the state is left as it was, so that in NOT_PLAYED the next Update tries once
    // more.
    if (playable->IsPlaying()) {
        playableState = eState::PLAYING;
        return;
    }
    playable->Stop();
    playable->Play();
}

void StartCameraGameplayState::Stopped(PlayableDirector& /*director*/) {
    // The same event means two things. After PLAYING the intro is over and the race begins; in
    // NOT_PLAYED the stop belongs to a failed start, so the timeline is played again.
    if (playableState == eState::PLAYING) {
        SetRace();
    } else if (playableState == eState::NOT_PLAYED) {
        playable->Play();
        if (playable->IsPlaying())
            playableState = eState::PLAYING;
    }
}

void StartCameraGameplayState::Update(float /*dt*/) {
    switch (playableState) {
    // With no timeline to wait for, the race starts on the first Update.
    case eState::NO_DATA:
        SetRace();
        playableState = eState::PLAYED;
        break;
    case eState::PLAYING:
        if (!playable || !playable->IsPlaying())
            Stopped(*playable);
        break;
    case eState::NOT_PLAYED:
        StartPlayable();
        break;
    case eState::PLAYED:
        break;
    }
}

void StartCameraGameplayState::SetRace() {
    // Marked as played and unsubscribed first, so that a late stop event cannot start the race a
    // second time.
    playableState = eState::PLAYED;
    if (playable)
        playable->Stopped.RemoveAll(this);
    HandModel(*_gameplayDirector.playerCar, {});
    HandModel(*_gameplayDirector.opponentCar, {});
    Become<RaceGameplayState>();
}

void RaceGameplayState::Initialize() {
    GameplayDirector& director = _gameplayDirector;
    if (const Ref<RaceScreenViewBehaviour> view = director.raceView) {
        view->RaceUiParent()->SetActive(true);
        view->RivalIndicator()->SetActive(true);
    }
    if (const Ref<CameraBrain> brain = FindComponent<CameraBrain>())
        brain->defaultBlendSeconds = 0.1f;
    StartCars();
    // Both cars take their start from the same race clock, which makes their finish times
    // comparable.
    director.playerCar->CarRaceGameplayData.raceStartTime = Now(director);
    director.opponentCar->CarRaceGameplayData.raceStartTime = Now(director);
    director.SetRaceStarted(true);
    PostMemoryUsage("Race Started");
}

void RaceGameplayState::StartCars() {
    for (Car* car : {_gameplayDirector.playerCar.get(), _gameplayDirector.opponentCar.get()}) {
        // A car that is missing or has no driver is passed over, so one car can start without the
        // other.
        if (ICarInput* driver = car ? car->GetCarController() : nullptr)
            driver->StartCar();
    }
}

void RaceGameplayState::TogglePauseCars() {
    for (Car* car : {_gameplayDirector.playerCar.get(), _gameplayDirector.opponentCar.get()}) {
        if (ICarInput* driver = car ? car->GetCarController() : nullptr)
            driver->TogglePauseCar();
    }
}

void RaceGameplayState::Update(float dt) {
    GameplayDirector& director = _gameplayDirector;
    Car& player = *director.playerCar;
    Car& opponent = *director.opponentCar;
    const float raceTime = Now(director) - player.CarRaceGameplayData.raceStartTime;
    const float end = director.race->GetEndDistance();

    // Both cars are updated before the player's finish is looked at, so an opponent that crosses
    // in the same step keeps its own time instead of an estimate.
    UpdateResults(player, raceTime, end, director.playerFinishLine, false);
    UpdateResults(opponent, raceTime, end, director.opponentFinishLine, false);
    // The statistics are taken before the finish, so that the step that ends the race counts once.
    RecordRivalStatistics(dt);
    // The player's finish alone ends the race; an opponent still on the track gets a reckoned time
    // first.
    if (player.CarRaceGameplayData.crossedFinish) {
        if (!opponent.CarRaceGameplayData.crossedFinish)
            FudgeOpponentTime(player, opponent, end);
        SetEndCamera();
    }
}

void RaceGameplayState::RecordRivalStatistics(float dt) {
    RaceGameplayData& statistics = _gameplayDirector.playerCar->CarRaceGameplayData;
    const float lead = _gameplayDirector.opponentDistance - _gameplayDirector.playerDistance;
    // Positive while the opponent is ahead. The field holds a running sum until SetEndCamera
    // divides it by the number of steps.
    statistics.averrageRivalLead += lead;
    ++_recordeRivalLeaddAverages;
    // A lead of 40 counts as in view; 100 does not, nor does -5, where the rival is behind.
    if (lead >= 0 && lead < RivalVisibleDistance) {
        statistics.averageRivalVisibleTime += dt;
        ++_recordedEnemyVisibleTimes;
    }
}

void RaceGameplayState::UpdateResults(Car& car, float raceTime, float raceDistance, Ref<Animator> finishLine,
                                      bool forceFinish) {
    RaceGameplayData& data = car.CarRaceGameplayData;
    data.raceTime = raceTime;
    data.raceDistance = car.GetCarPhysicsModel()->Distance;
    // Without `forceFinish` only the first step at or past the line counts, so the finish time is
    // not moved by later steps. Forcing sets it at any distance, even over an earlier one.
    if (forceFinish || (data.raceDistance >= raceDistance && !data.crossedFinish)) {
        // A moment on the race clock, not a duration: a start at 2 and a race time of 30 give 32.
        data.raceFinishTime = data.raceStartTime + raceTime;
        data.crossedFinish = true;
        PlayFinish(finishLine);
    }
}

void RaceGameplayState::FudgeOpponentTime(const Car& player, Car& opponent, float raceDistance) {
    RaceGameplayData& data = opponent.CarRaceGameplayData;
    // With the end at 1000, the opponent at 840 and the player home at 32, the missing 160 metres
    // take 2 seconds and give 34. `crossedFinish` stays false, so a real crossing during the end
    // camera can still replace the estimate.
    data.raceFinishTime =
        (raceDistance - data.raceDistance) / OpponentFinishingSpeed + player.CarRaceGameplayData.raceFinishTime;
}

void RaceGameplayState::SetEndCamera() {
    GameplayDirector& director = _gameplayDirector;
    RaceGameplayData& statistics = director.playerCar->CarRaceGameplayData;
    // Turns the sum into a mean; the test avoids dividing by zero when no step was recorded.
    if (_recordeRivalLeaddAverages > 0)
        statistics.averrageRivalLead /= static_cast<float>(_recordeRivalLeaddAverages);
    statistics.finishRivalLead = director.opponentDistance - director.playerDistance;
    // The share of the race for which the rival was in view.
    if (statistics.averageRivalVisibleTime > 0 && statistics.raceTime > 0)
        statistics.averageRivalVisibleTime /= statistics.raceTime;
    PostMemoryUsage("Race End");
    Become<EndCameraGameplayState>();
}

// Keeps watching the opponent once the player is home. Its first step past the line overwrites the
// time from FudgeOpponentTime and sets the flag, so later calls leave that time alone.
void UpdateOpponentAfterFinish(GameplayDirector& director) {
    Car& opponent = *director.opponentCar;
    RaceGameplayData& data = opponent.CarRaceGameplayData;
    data.raceDistance = opponent.GetCarPhysicsModel()->Distance;
    if (data.raceDistance >= director.race->GetEndDistance() && !data.crossedFinish) {
        data.raceFinishTime = Now(director);
        data.crossedFinish = true;
    }
    if (data.crossedFinish)
        PlayFinish(director.opponentFinishLine);
}

void EndCameraGameplayState::Initialize() {
    if (const Ref<RaceScreenViewBehaviour> view = _gameplayDirector.raceView)
        view->RivalIndicator()->SetActive(false);
    _gameplayDirector.SetFollowCameraPriority(0);
    playable = TimelineOf(GameplayInitialiser::EndCameraAnimObject());
    if (playable)
        playable->Play();
}

void EndCameraGameplayState::Update(float /*dt*/) {
    // Runs before the timeline check, so a crossing in the last step of the end camera is still
    // recorded.
    UpdateOpponentAfterFinish(_gameplayDirector);
    // A missing end timeline counts as finished, and post-race follows on the first Update.
    if (!playable || !playable->IsPlaying())
        SetPostRace();
}

void EndCameraGameplayState::SetPostRace() {
    Become<PostRaceGameplayState>();
}

void PostRaceGameplayState::Initialize() {
    // Must come before OnRaceFinished, which publishes the opponent's time as it stands then.
    UpdateOpponentAfterFinish(_gameplayDirector);
    NimbraPerformanceTracker::OnRaceEnd();
    if (auto* analytics = Analytics())
        analytics->PostRacePerformanceEvent(_gameplayDirector.race->GetTrackSceneName());
    OnRaceFinished();
}

void PostRaceGameplayState::OnRaceFinished() {
    const RaceGameplayData& player = _gameplayDirector.playerCar->CarRaceGameplayData;
    const RaceGameplayData& opponent = _gameplayDirector.opponentCar->CarRaceGameplayData;
    DataManager& blackboard = DataManager::global();
    // Subtracting the start turns clock moments into durations: 32 less a start of 2 is stored as
    // 30. The opponent's value is still the estimate if it has not crossed by now.
    blackboard.Set(Keys::RACE_PLAYER_TIME, static_cast<double>(player.raceFinishTime - player.raceStartTime));
    blackboard.Set(Keys::RACE_OPPONENT_TIME, static_cast<double>(opponent.raceFinishTime - opponent.raceStartTime));
    // Set after both times are on the blackboard, so whoever sees the flag finds them there.
    _gameplayDirector.raceDone = true;
}

void PostRaceGameplayState::SetUnloading() {
    Become<UnloadingGameplayState>();
}

void UnloadingGameplayState::Initialize() {
    unloadComplete = false;
    // The routine writes `unloadComplete` in this object, so the state must stay alive until
    // UnloadRace has finished.
    RoutineRunner::StartRoutine(UnloadRoutine());
}

Routine UnloadingGameplayState::UnloadRoutine() {
    co_await _gameplayDirector.UnloadRace();
    unloadComplete = true;
}

void UnloadingGameplayState::Update(float /*dt*/) {
    // The routine only raises the flag; the switch is made here, in the state's own update.
    if (unloadComplete)
        SetUnloaded();
}

void UnloadingGameplayState::SetUnloaded() {
    Become<UnloadedGameplayState>();
}

void UnloadedGameplayState::Initialize() {
    // Ends the chain by leaving two opposite flags on the director; no further state is started
    // from here.
    _gameplayDirector.unloaded = true;
    _gameplayDirector.initialised = false;
}

} // namespace Gameplay
