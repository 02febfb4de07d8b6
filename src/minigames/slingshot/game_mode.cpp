/*
 * Runs one play of a launch game from setup to report. Init prepares the launcher, cameras and
 * clock, PortalArcadeStartGameplay lets cars go, and each launch starts a run and sets a timed
 * clock going. OnUpdate ends the play when the runs are used up or the clock reaches zero, and
 * Finished announces the score through GameplayComplete. Cleanup sends the reports before it wipes
 * the stats, and must come between two calls of Init. The flags _initialised, _started,
 * _gameplayRunning and _finished decide together whether time passes and a launch is allowed.
 */
#include "minigames/slingshot/game_mode.h"

#include "app/analytics/event_dispatch.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/ui/graphics.h"
#include "loopway/loopway_utils.h"
#include "minigames/portal_arcade/slingshot_screen_controller.h"
#include "minigames/slingshot/debug_stats.h"

namespace Nimbra {

using Hw = QXKitEvent::Type;

void PortalAnimationController::PlayCarScanAnimation() const {
    if (_animator)
        _animator->SetTrigger("CarScanned");
}

void PortalArcadePostFxController::PlayPulseFx() const {
    if (_cameraFxAnimator)
        _cameraFxAnimator->SetTrigger("PulseFx");
}

REGISTER_COMPONENT(SlingshotSelector);

void SlingshotSelector::Bind(Fields& fields) {
    fields.Optional("_mainCamera", _mainCamera);
    fields.Optional("_followCamera", _followCamera);
}

void AllStats::Reset() {
    *this = {};
}

// Opens the next run, or clears the current run's figures when one is already open. With a
// runCount of 3 the index goes 1, 2, 3; a start after the third run has ended zeroes the totals
// and begins again at 1.
void AllStats::StartRun(int runCount) {
    if (_runInProgress) {
        _perRunStats.Reset();
        return;
    }
    if (_runIndex == 0 || _runIndex >= runCount) {
        _runIndex = _totalScore = 0;
        _totalDistance = _maxDistance = _totalHeight = _maxHeight = 0;
    }
    _runIndex += 1;
    _runInProgress = true;
}

// Folds the open run into the totals. The total distance and height grow by the run's last
// reading, while the maxima take its highest. The per-run score is reset after it is added, so
// GetTotalScore does not count it twice.
void AllStats::EndRun(int) {
    if (_runInProgress) {
        _totalDistance += _perRunStats._distance;
        _totalHeight += _perRunStats._height;
        _maxDistance = std::max(_maxDistance, _perRunStats._maxDistance);
        _maxHeight = std::max(_maxHeight, _perRunStats._maxHeight);
        _totalScore += _perRunStats._score;
        _runInProgress = false;
    }
    _perRunStats.Reset();
}

bool AllStats::AddScore(int score) {
    _perRunStats._score += score;
    return score != 0;
}

// Keeps the latest reading and the highest apart: readings of 5, 9 and 7 leave a distance of 7 and
// a maximum of 9.
void AllStats::SetDistance(float distance) {
    _perRunStats._distance = distance;
    _perRunStats._maxDistance = std::max(_perRunStats._maxDistance, distance);
}

void AllStats::SetHeight(float height) {
    _perRunStats._height = height;
    _perRunStats._maxHeight = std::max(_perRunStats._maxHeight, height);
}

void GameMode::ToCloneSet::Bind(Fields& fields) {
    fields.Optional("_toClone", _toClone);
    fields.Optional("_position", _position);
    fields.Optional("_rotation", _rotation);
}

void GameMode::VirtualCameraOverride::Bind(Fields& fields) {
    fields.Optional("_virtualCamera", _virtualCamera);
    fields.Optional("_lookAt", _lookAt);
}

GameMode::GameMode() = default;
GameMode::~GameMode() = default;

void GameMode::Bind(Fields& fields) {
    LaunchHandler::Bind(fields);
    fields.Optional("_runCount", _runCount);
    fields.Optional("_objectsToClone", _objectsToClone);
    fields.Optional("_distanceScaler", _distanceScaler);
    fields.Optional("_virtualCameraOverrides", _virtualCameraOverrides);
    fields.Optional("_portalAnimator", _portalAnimator);
    fields.Optional("_cameraFxAnimator", _cameraFxAnimator);
    fields.Optional("_scoreBoardText", _scoreBoardText);
    fields.Optional("_displayUnit", _displayUnit);
    fields.Optional("_debugStats", _debugStats);
}

// The factor that turns a world length into the chosen unit; WorldUnits falls to the default and
// leaves the length as it is.
float GameMode::WorldUnitToDisplayUnit() const {
    switch (_displayUnit) {
    case DisplayUnit::Miles:
        return LoopwayUtils::WorldUnitToLifeScaleMeters * LoopwayUtils::MetersToMiles;
    case DisplayUnit::Meters:
        return LoopwayUtils::WorldUnitToLifeScaleMeters;
    default:
        return 1;
    }
}

// Does nothing on a second call until Cleanup has run, so the portal handlers are not registered
// twice. The play is set up but not yet running when this returns.
void GameMode::Init() {
    if (_initialised)
        return;
    LaunchInit();
    // Counts the plays set up on this object. Cleanup leaves it alone, so a reset takes it from 1
    // to 2.
    _roundsCount += 1;
    if (!_portalAnimationController)
        _portalAnimationController = std::make_unique<PortalAnimationController>(_portalAnimator);
    if (!_postFxController)
        _postFxController = std::make_unique<PortalArcadePostFxController>(_cameraFxAnimator);
    for (const VirtualCameraOverride& override : _virtualCameraOverrides) {
        if (override.Valid())
            override._virtualCamera->lookAt = override._lookAt;
    }
    QXKitBehaviour::Register(Hw::connect, this, &GameMode::HandlePortalConnected);
    QXKitBehaviour::Register(Hw::disconnect, this, &GameMode::HandlePortalDisconnected);
    OnInit();
    SetFollowCameraActive(false);
    SetMainCameraActive(true);
    StartGameMode();
    // Set last, so a portal that connects during the setup cannot start the play early.
    _initialised = true;
}

void GameMode::HandlePortalConnected(const QXKitEvent&) {
    // Only a play that has started and is not over goes on: one behind its intro waits for the arcade.
    if (_initialised && _started && !_finished)
        _gameplayRunning = true;
}

// Stops the clock and refuses launches, but keeps _started and the time left, so that a reconnect
// can carry on from there.
void GameMode::HandlePortalDisconnected(const QXKitEvent&) {
    _gameplayRunning = false;
}

void GameMode::StartGameMode() {
    _timer = 0;
    // InitTimer is virtual and sets the starting time. A result of zero or less makes the play
    // untimed, which is why _timedMode is read from the timer after the call.
    InitTimer(_timer);
    _timerWaiting = true;
    _finished = false;
    _endedByPlayer = false;
    _timedMode = _timer > 0;
    _objectiveCount = 0;
    _stats.Reset();
    // Clones of an earlier play go before new ones are made, so that repeated starts do not pile
    // them up.
    for (const Ref<SceneObject>& clone : _addedObjects)
        Destroy(clone);
    _addedObjects.clear();
    for (const ToCloneSet& set : _objectsToClone) {
        if (!set._toClone)
            continue;
        // The clone becomes a child of this object, so its position and rotation are local to the
        // game.
        const Ref<SceneObject> clone = Instantiate(set._toClone, &GetObject());
        clone->SetLocalPosition(set._position);
        clone->SetLocalRotation(Math::Euler(set._rotation));
        _addedObjects.push_back(clone);
    }
}

void GameMode::EndGameMode() {
    for (const Ref<SceneObject>& clone : _addedObjects)
        Destroy(clone);
    _addedObjects.clear();
    _stats.Reset();
}

void GameMode::Cleanup() {
    if (!_initialised)
        return;
    // The reports read the score and counters, so they must go out before EndGameMode resets the
    // stats.
    PostGameModeAnalytics();
    PostAnalytics();
    EndGameMode();
    LaunchCleanup();
    QXKitBehaviour::DeRegister(Hw::connect, this, &GameMode::HandlePortalConnected);
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &GameMode::HandlePortalDisconnected);
    _initialised = false;
    _started = false;
    _gameplayRunning = false;
}

void GameMode::PortalArcadeStartGameplay() {
    _started = true;
    _gameplayRunning = true;
}

// Leaves a fresh play that waits for PortalArcadeStartGameplay, since Cleanup clears the running
// flag and Init does not set it.
void GameMode::PortalArcadeReset() {
    Cleanup();
    Init();
}

void GameMode::OnDestroy() {
    Cleanup();
    LaunchOnDestroy();
}

bool GameMode::LaunchIsReady(std::string& reason) {
    if (!LaunchHandler::LaunchIsReady(reason))
        return false;
    // Finished also stops the gameplay, so this test comes first; otherwise a finished play would
    // give the reason "gameplay not running".
    if (_finished) {
        reason = "finished";
        return false;
    }
    if (!_gameplayRunning) {
        reason = "gameplay not running";
        return false;
    }
    return true;
}

void GameMode::LaunchCar(SlingshotCar& car, float speed) {
    LaunchHandler::LaunchCar(car, speed);
    // The clock stands still until the first car is launched, so time spent setting up costs the
    // player nothing.
    if (_timedMode)
        _timerWaiting = false;
    StartRun(car);
    if (_portalAnimationController)
        _portalAnimationController->PlayCarScanAnimation();
    if (_postFxController)
        _postFxController->PlayPulseFx();
    if (_screenController)
        _screenController->UpdateSpeed(speed * LoopwayUtils::SpeedConversion);
}

void GameMode::StartRun(SlingshotCar& car) {
    _currentCar = &car;
    // With a run count of zero or less no runs are kept. The score then gathers in the per-run
    // stats, which GetTotalScore includes.
    if (_runCount > 0)
        _stats.StartRun(_runCount);
}

void GameMode::EndRun(SlingshotCar&) {
    if (_runCount > 0)
        _stats.EndRun(_runCount);
}

void GameMode::OnUpdate() {
    const auto began = std::chrono::steady_clock::now();
    // The screen goes as the player leaves by it, before the play's report is made.
    if (_screenController && _screenController->EndTriggered())
        _endedByPlayer = true;
    LaunchUpdate();
    if (!_finished && _gameplayRunning) {
        // Used-up runs are tested before the clock, so the play finishes once even if both would
        // end it in the same frame.
        if (_runCount > 0 && _stats.HasFinished(_runCount)) {
            Finished();
        } else if (_timedMode && !_timerWaiting) {
            _timer -= Time::Delta();
            // The last frame usually overshoots: 0.01 s left less a frame of 0.016 s gives -0.006,
            // which is set back to 0.
            if (_timer <= 0) {
                _timer = 0;
                // The zero has to be shown before Finished, which lets go of the screen.
                if (_screenController)
                    _screenController->UpdateTimer(0);
                Finished();
            }
        }
    }
    if (_screenController) {
        _screenController->UpdatePoints(Score());
        if (_timedMode)
            _screenController->UpdateTimer(_timer);
    }
    if (_scoreBoardText)
        _scoreBoardText->SetText(std::to_string(Score()));
    if (_debugStats && _debugStats->Show())
        UpdateDebugStats();
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// An untimed play sets an empty value, which hides the figure. A clock of 12.349 is shown as
// 12.34s.
void GameMode::UpdateDebugStats() {
    // Hundredths of a second, cut rather than rounded.
    _debugStats->SetValue("Timer", !_timedMode     ? ""
                                   : _finished     ? "Finished"
                                   : _timerWaiting ? "Waiting"
                                                   : fmt::format("{:.2f}s", std::floor(_timer * 100) / 100));
    _debugStats->SetValue("Score", std::to_string(Score()));
    LaunchUpdateDebugStats(*_debugStats);
}

// Drops the screen, so later updates of points and time no longer reach it. The event is raised
// last, so its listeners find the game already finished and stopped.
void GameMode::Finished() {
    if (_finished)
        return;
    _screenController = nullptr;
    _finished = true;
    _gameplayRunning = false;
    GameplayComplete({Score(), false});
}

// Adds to the open play and to CumulativeScore, which runs on across plays. A score of zero shows
// nothing on the screen. HighestScore is compared with the whole play's score, not with this one
// addition.
void GameMode::AddScore(int score, bool trigger) {
    _stats.AddScore(score);
    if (score != 0) {
        if (trigger && _screenController)
            _screenController->ScoreAdded(score, true);
        CumulativeScore += score;
    }
    HighestScore = std::max(HighestScore, Score());
}

// Has no effect on an untimed or finished play. The screen is given whole seconds: 2.5 adds 2.5 to
// the clock but is announced as 2.
void GameMode::AddTime(float seconds, bool trigger) {
    if (!_timedMode || _finished)
        return;
    _timer += seconds;
    if (trigger && _screenController)
        _screenController->TimeAdded(static_cast<int>(seconds));
}

void GameMode::SetMainCameraActive(bool active) {
    if (_slingshotSelector && _slingshotSelector->MainCamera())
        _slingshotSelector->MainCamera()->SetActive(active);
}

void GameMode::SetFollowCameraActive(bool active) {
    if (_slingshotSelector && _slingshotSelector->FollowCamera())
        _slingshotSelector->FollowCamera()->SetActive(active);
}

// The follow camera object holds the virtual camera on itself or a child; without one, nothing is
// changed.
void GameMode::SetFollowCameraCar(SlingshotCar& car) {
    if (!_slingshotSelector || !_slingshotSelector->FollowCamera())
        return;
    if (const Ref<VirtualCamera> camera = _slingshotSelector->FollowCamera()->GetComponentInChildren<VirtualCamera>()) {
        camera->follow = &car.GetObject();
        camera->lookAt = &car.GetObject();
    }
}

void GameMode::PostGameModeAnalytics() {
    if (auto* analytics = Analytics())
        analytics->PostHoopsGameEvent(UniqueId(), "", "", "", "", 0, "");
}

void GameMode::PostAnalytics() {
    auto* analytics = Analytics();
    if (!analytics)
        return;
    // The limit is the smallest positive normal float, so a clock at zero passes. That test comes
    // first: a play whose time ran out is "Finished" even if the player then left by the screen.
    const char* method = _timer < std::numeric_limits<float>::min() ? "Finished" : _endedByPlayer ? "Back" : "Quit";
    AnalyticsManager::EventDispatch::Texts ids(LaunchQelvos().begin(), LaunchQelvos().end());
    AnalyticsManager::EventDispatch::Numbers counts;
    // Keeps counts in step with ids, so entry i of one belongs to entry i of the other.
    for (const std::string& id : ids)
        counts.push_back(GetLaunchCount(id));
    analytics->PostPortalGameEvent("Hoops", UniqueId(), Score(), _objectiveCount, _roundsCount, method, ids, counts,
                                   static_cast<int>(TimePlayed()), static_cast<int>(DownTime()));
}

} // namespace Nimbra
