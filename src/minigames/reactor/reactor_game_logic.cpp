/*
 * Runs a play of the reactor game: the charge drains over time, launched cars refill it, and the
 * play ends when it runs out. Init starts a play, PortalArcadeStartGameplay lets it run, and
 * Cleanup reports and closes it. In each update UpdateReactor sets the charge and state first, and
 * the sound, camera effects and pursuits then read them. A launch adds charge and score through
 * CarScanned, while LaunchIsReady refuses launches when the play is paused or over. Finished stops
 * the sounds, adds the player stats and starts the routine that reports completion.
 */
#include "minigames/reactor/reactor_game_logic.h"

#include "app/analytics/event_dispatch.h"
#include "app/analytics/prepared_events.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "audio/audio_manager_sound.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_utils.h"
#include "minigames/portal_arcade/slingshot_screen_controller.h"
#include "minigames/slingshot/debug_stats.h"

#include <fmt/ranges.h>

namespace Nimbra {
namespace {

using Hw = QXKitEvent::Type;
using Category = AudioManagerSound::Category;

} // namespace

REGISTER_COMPONENT(ReactorGameLogic);

// Counts two feats: each ten unbroken seconds in yellow, and each return to turquoise after red.
// OnUpdate passes the charge state's number as the colour, so the two enums have to agree in their
// numbering.
void ReactorPursuits::Update(int state, int colour) {
    if (colour == static_cast<int>(ReactorGameLogic::ReactorStateColor::Yellow)) {
        _currentTimeInYellow += Time::Delta();
        if (_currentTimeInYellow >= 10) {
            PlayerReactorInTheYellow += 1;
            // Starts a new stretch, so 20 unbroken seconds count twice.
            _currentTimeInYellow = 0;
        }
        return;
    }
    _currentTimeInYellow = 0;
    // The flag outlasts the colours in between: red, yellow, turquoise counts once, and another
    // count needs red again.
    if (colour == static_cast<int>(ReactorGameLogic::ReactorStateColor::Red))
        _reactorRedStateCheck = true;
    if (colour == static_cast<int>(ReactorGameLogic::ReactorStateColor::Turqoise) && _reactorRedStateCheck) {
        _reactorRedStateCheck = false;
        PlayerReactorRedToBlue += 1;
    }
    (void)state;
}

ReactorGameLogic::ReactorGameLogic() = default;
ReactorGameLogic::~ReactorGameLogic() = default;

void ReactorGameLogic::Bind(Fields& fields) {
    LaunchHandler::Bind(fields);
    fields.Optional("_portalAnimator", _portalAnimator);
    fields.Optional("_cameraFxAnimator", _cameraFxAnimator);
    fields.Optional("_scoreBoardText", _scoreBoardText);
    fields.Optional("_reactorBehaviour", _reactorBehaviour);
    fields.Optional("_debugStats", _debugStats);
}

void ReactorGameLogic::OnAwake() {
    // A behaviour bound in the scene data wins; the reactor world's scene is searched when there
    // is none.
    if (!_reactorBehaviour) {
        for (const Ref<SceneObject>& root : Scenes::RootObjects("MetaState_ReactorWorld")) {
            for (const Ref<SceneObject>& object : {root}) {
                if (const Ref<ReactorBehaviour> found = object->GetComponentInChildren<ReactorBehaviour>(true)) {
                    _reactorBehaviour = found;
                    break;
                }
            }
            if (_reactorBehaviour)
                break;
        }
    }
    // Has to follow the search, as it takes the bay from the behaviour found there.
    NextReactorCar();
    _lastLaunchedCarAPN = 0;
}

// Moves to the next bay and wraps round: with three bays, index 2 is followed by 0. Without bays
// the current one stays as it is.
void ReactorGameLogic::NextReactorCar() {
    if (!_reactorBehaviour || _reactorBehaviour->ReactorCars.empty())
        return;
    _reactorCarIndex = (_reactorCarIndex + 1) % static_cast<int>(_reactorBehaviour->ReactorCars.size());
    _reactorCar = _reactorBehaviour->ReactorCars[_reactorCarIndex];
}

// Settings of the current state. Without a behaviour it returns the defaults, whose empty
// animation name and launch score of 0 make LaunchCar play no bay animation and AddScore add
// nothing.
const ReactorBehaviour::StateSettings& ReactorGameLogic::StateSettings() const {
    static const ReactorBehaviour::StateSettings none{};
    if (!_reactorBehaviour)
        return none;
    switch (_reactorState) {
    case ReactorState::High:
        return _reactorBehaviour->StateHigh;
    case ReactorState::Neutral:
        return _reactorBehaviour->StateNeutral;
    case ReactorState::Low:
        return _reactorBehaviour->StateLow;
    default:
        return _reactorBehaviour->StateCritical;
    }
}

// 12 gives 2.4, rounded to 2, so 10; 13 gives 2.6, rounded to 3, so 15. Anything below 2.5 becomes
// 0.
int ReactorGameLogic::RoundToNearestFive(float value) {
    return static_cast<int>(std::lround(value / 5)) * 5;
}

// Where value lies between min and max, held within 0 and 1. The two bounds must differ.
float ReactorGameLogic::Remap01(float value, float min, float max) {
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

// Does nothing when a play is already set up, so the portal handlers are registered once per play.
// The animation and effects controllers are created on the first call and kept for later plays.
void ReactorGameLogic::Init() {
    if (_initialised)
        return;
    LaunchInit();
    _roundsCount += 1;
    if (!_portalAnimationController)
        _portalAnimationController = std::make_unique<PortalAnimationController>(_portalAnimator);
    if (!_postFxController)
        _postFxController = std::make_unique<PortalArcadePostFxController>(_cameraFxAnimator);
    StartGameMode();
    QXKitBehaviour::Register(Hw::connect, this, &ReactorGameLogic::HandlePortalConnected);
    QXKitBehaviour::Register(Hw::disconnect, this, &ReactorGameLogic::HandlePortalDisconnected);
    _initialised = true;
    _timeInEachState = {};
}

void ReactorGameLogic::StartGameMode() {
    _score = 0;
    _finished = false;
    _endedByPlayer = false;
    // Set when the tuning asks for it; the charge then stays full until LaunchCar clears the flag.
    _waitingForLaunch = _reactorBehaviour && _reactorBehaviour->WaitForLaunch;
    _objectiveCount = 0;
    _previousReactorState = _reactorState = ReactorState::High;
    _reactorValue = 1;
    _timePlayed = _scoreTimer = 0;
    if (_reactorBehaviour) {
        const ReactorBehaviour& tuning = *_reactorBehaviour;
        _reactorAudio = AudioManagerSound::Make(tuning.ReactorAudioEvent, Category::None);
        _reactorCarScanAudio = AudioManagerSound::Make(tuning.ReactorAudioCarScanEvent, Category::None);
        _reactorScoreAddedAudio = AudioManagerSound::Make(tuning.ReactorScoreAddedAudioEvent, Category::None);
        _reactorColorStageAudio = AudioManagerSound::Make(tuning.ReactorColorStageAudioEvent, Category::None);
        _reactorRocketLaunch = AudioManagerSound::Make(tuning.ReactorRocketLaunchAudioEvent, Category::None);
        _reactorAudio->Play();
        _reactorColorStageAudio->Play();
        if (const Ref<Animator> post = tuning.MainCameraPostAnimator) {
            post->Play("Anim_ReactorPFxEnergyChange");
            post->SetInteger("ReactorState", static_cast<int>(_reactorState));
        }
    }
    _reactorPursuits.ResetPerPlay();
    // Zero is below any multiplier that UpdateReactor can compute, so its first running update
    // sends the real one to the screen.
    _carAPNScoreMultiplier = 0;
    _timeInEachState = {};
}

void ReactorGameLogic::SetScreenController(Ref<SlingshotScreenController> screen) {
    _screenController = screen;
    if (_screenController)
        _screenController->SetTimerContainerActive(false);
}

void ReactorGameLogic::PortalArcadeStartGameplay() {
    _started = true;
    _gameplayRunning = true;
}

// The order matters: Init returns at once unless Cleanup has closed the current play. The new play
// stays paused until PortalArcadeStartGameplay is called again.
void ReactorGameLogic::PortalArcadeReset() {
    Cleanup();
    Init();
}

void ReactorGameLogic::HandlePortalConnected(const QXKitEvent&) {
    // Only a play that has started and is not over goes on: one behind its intro waits for the arcade.
    if (_initialised && _started && !_finished)
        _gameplayRunning = true;
}

// Pauses the play: UpdateReactor stops draining and scoring, and LaunchIsReady turns cars away
// until the portal is back.
void ReactorGameLogic::HandlePortalDisconnected(const QXKitEvent&) {
    _gameplayRunning = false;
}

bool ReactorGameLogic::LaunchIsReady(std::string& reason) {
    if (!LaunchHandler::LaunchIsReady(reason))
        return false;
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

// Gives the current bay's locator, falling back to the base handler's while preloading or when the
// bay has none. LaunchCar moves to the next bay after using this one, so successive cars go to
// successive bays.
Ref<SceneObject> ReactorGameLogic::LaunchGetStartLocator(bool isPreloading) {
    if (isPreloading || !_reactorCar || !_reactorCar->LaunchLocator)
        return LaunchHandler::LaunchGetStartLocator(isPreloading);
    return _reactorCar->LaunchLocator;
}

void ReactorGameLogic::LaunchCar(SlingshotCar& car, float speed) {
    // Reports the lap since the car's last launch. This stands before the base launch call, so
    // that it reads the earlier LaunchTime; a car whose LaunchTime is 0 has no lap to report.
    if (car.LaunchTime > 0) {
        if (auto* analytics = Analytics()) {
            CarLapEvent lap;
            lap.rpm = RecentRPM();
            lap.mph = speed * LoopwayUtils::SpeedConversion;
            lap.finishlineused = false;
            lap.laptime = static_cast<float>(Time::Now()) - car.LaunchTime;
            analytics->PostCarLapEvent(car.UID, lap);
        }
    }
    LaunchHandler::LaunchCar(car, speed);
    if (const Ref<ReactorCarMarker> marker = _reactorCar) {
        // Read before CarScanned, so the animation fits the state in which the car arrived.
        const std::string& state = StateSettings()._carScanAnimationState;
        if (marker->CarScanAnimator && !state.empty()) {
            marker->CarScanAnimator->SetEnabled(true);
            marker->CarScanAnimator->Play(state, -1, 0.0f);
        }
        if (_reactorBehaviour && _reactorBehaviour->MainCameraPostAnimator)
            _reactorBehaviour->MainCameraPostAnimator->Play(_reactorBehaviour->CarScanPostEffectAnimation);
    }
    // Follows the animation above, which has to play on the bay this car was launched into.
    NextReactorCar();
    // Puts the car at the origin of its parent, without rotation; the kinematic body below then
    // keeps forces from moving it away.
    car.GetObject().SetLocalPosition(Vec3(0));
    car.GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
    if (const Ref<Rigidbody> body = car.RigidBody())
        body->SetKinematic(true);
    if (_portalAnimationController)
        _portalAnimationController->PlayCarScanAnimation();
    if (_postFxController)
        _postFxController->PlayPulseFx();
    if (_screenController)
        _screenController->UpdateSpeed(speed * LoopwayUtils::SpeedConversion);
    _waitingForLaunch = false;
    CarScanned();
    _lastLaunchedCarAPN = car.APN;
    // Restarts the load curve that UpdateReactorAudio feeds to the engine sound, so each launch is
    // heard as a new surge.
    _currentReactorRpmLoad = 0;
    if (_reactorCarScanAudio)
        _reactorCarScanAudio->Play();
}

// Raises the charge, with 1 as the limit. The state is not worked out again until UpdateReactor,
// so a car that lifts the charge from critical to low still earns the launch score of critical.
void ReactorGameLogic::CarScanned() {
    if (_finished || !_gameplayRunning || !_reactorBehaviour)
        return;
    _reactorValue = std::min(1.0f, _reactorValue + _reactorBehaviour->CarAddTime);
    AddScore(static_cast<float>(StateSettings()._launchScore), true);
}

// Adds points rounded to a multiple of five, so 2 points add nothing. StartGameMode clears _score
// for each play but leaves CumulativeScore and HighestScore, which run on across plays. With
// trigger set and a screen present, the sound plays and the screen shows the gain.
void ReactorGameLogic::AddScore(float points, bool trigger) {
    if (points <= 0)
        return;
    const int added = RoundToNearestFive(points);
    CumulativeScore += added;
    _score += added;
    HighestScore = std::max(HighestScore, _score);
    if (trigger && _screenController) {
        if (_reactorScoreAddedAudio && _reactorBehaviour) {
            // Takes the multiplier out again, so the pitch follows the base points: 30 points at
            // multiplier 3 give 10, sent as 10 / 10 - 1 = 0. The multiplier is still 0 before the
            // first running update, hence the check.
            const int quotient = _carAPNScoreMultiplier == 0 ? 0 : static_cast<int>(points) / _carAPNScoreMultiplier;
            _reactorScoreAddedAudio->SetParameterValue(_reactorBehaviour->ReactorScoreAddedAudioParam,
                                                       static_cast<float>(quotient) / 10 - 1);
            _reactorScoreAddedAudio->Play();
        }
        _screenController->ScoreAdded(added, false);
    }
}

void ReactorGameLogic::OnUpdate() {
    const auto began = std::chrono::steady_clock::now();
    // The screen goes as the player leaves by it, before the play's report is made.
    if (_screenController && _screenController->EndTriggered())
        _endedByPlayer = true;
    LaunchUpdate();
    if (!_finished) {
        // Comes first because the steps after it read the state, the ratio and their previous
        // values, which it sets.
        UpdateReactor();
        UpdateReactorAudio();
        UpdateReactorPFxAnimations();
        _reactorPursuits.Update(static_cast<int>(_reactorState), static_cast<int>(_reactorState));
        _timeInEachState[static_cast<int>(_reactorState)] += Time::Delta();
    } else {
        BroadcastReactor();
    }
    if (_screenController)
        _screenController->UpdatePoints(_score);
    if (_scoreBoardText)
        _scoreBoardText->SetText(std::to_string(_score));
    if (_debugStats && _debugStats->Show())
        LaunchUpdateDebugStats(*_debugStats);
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void ReactorGameLogic::UpdateReactor() {
    if (!_reactorBehaviour) {
        BroadcastReactor();
        return;
    }
    const ReactorBehaviour& tuning = *_reactorBehaviour;
    if (_gameplayRunning && !_waitingForLaunch) {
        _previousStateRatio = _reactorStateRatio;
        // Kept before the state is worked out again, so that the sound and camera steps can tell a
        // change from the last running update.
        _previousReactorState = _reactorState;
        _timePlayed += Time::Delta();
        const float average = GetAverageLapTime();
        // A negative average means there is no lap time to use, and it counts as the shortest lap,
        // which gives the drain of the minimum curve.
        const float lap = average < 0 ? tuning.MinLapTimeSeconds
                                      : std::clamp(average, tuning.MinLapTimeSeconds, tuning.MaxLapTimeSeconds);
        const float t = std::clamp(_timePlayed / tuning.DifficultyCurveDuration, 0.0f, 1.0f);
        const float low = tuning.ReactorMinDificultyCurve.Evaluate(t);
        const float high = tuning.ReactorMaxDificultyCurve.Evaluate(t);
        // Slower laps move the drain towards the maximum curve. With limits of 1 and 5 s, an
        // average of 3 s gives 0.5; curve values of 0.1 and 0.3 then drain 0.2 a second, before
        // the state's own multiplier.
        const float blend = Remap01(lap, tuning.MinLapTimeSeconds, tuning.MaxLapTimeSeconds);
        const float drain = (low + (high - low) * blend) * StateSettings()._difficultyMultiplier;
        _reactorValue -= drain * Time::Delta();
        const float growth = tuning.ScoreMultiplierOverTimeCurve.Evaluate(
            std::clamp(_timePlayed / tuning.ScoreCurveTotalTime, 0.0f, 1.0f));
        // At least 1, so that a play without any launch still scores, and at most the tuned limit.
        const int multiplier =
            std::clamp(GetUniqueAPNCount(), 1, std::max(1, static_cast<int>(tuning.MaxUniqueAPNs())));
        if (multiplier != _carAPNScoreMultiplier) {
            _carAPNScoreMultiplier = multiplier;
            if (_screenController)
                _screenController->UpdateMultiplier(multiplier);
        }
        if (tuning.ScoreInterval > 0) {
            _scoreTimer += Time::Delta();
            // A loop, so that a long frame pays for each interval it covers, and the remainder
            // carries over: 11 s at an interval of 5 pays twice and leaves 1.
            while (_scoreTimer >= tuning.ScoreInterval) {
                _scoreTimer -= tuning.ScoreInterval;
                // With growth 1.5, three unique APNs and an interval score of 5, this is 22.5, cut
                // to 22, which AddScore rounds to 20.
                AddScore(std::trunc(growth * static_cast<float>(multiplier) *
                                    static_cast<float>(StateSettings()._intervalScore)),
                         true);
            }
        }
    }
    // Runs while paused too. The ratio tells how far the charge is above the state's lower bound:
    // with high starting at 0.75, a charge of 0.8 gives 0.05 / 0.25 = 0.2. The bounds are tested
    // from the top down, so they must be in falling order.
    const float v = _reactorValue;
    const float pH = tuning.StateHigh._statePercent, pN = tuning.StateNeutral._statePercent,
                pL = tuning.StateLow._statePercent, pC = tuning.StateCritical._statePercent;
    if (v >= pH) {
        _reactorState = ReactorState::High;
        _reactorStateRatio = Remap01(v, pH, 1);
    } else if (v >= pN) {
        _reactorState = ReactorState::Neutral;
        _reactorStateRatio = Remap01(v, pN, pH);
    } else if (v >= pL) {
        _reactorState = ReactorState::Low;
        _reactorStateRatio = Remap01(v, pL, pN);
    } else if (v > pC) {
        _reactorState = ReactorState::Critical;
        _reactorStateRatio = Remap01(v, pC, pL);
    } else {
        _reactorValue = 0;
        _reactorState = ReactorState::Critical;
        // Clears the screen controller, so the broadcast that follows reaches the animators but no
        // longer the screen.
        Finished();
    }
    BroadcastReactor();
}

void ReactorGameLogic::UpdateReactorAudio() {
    if (!_reactorAudio || !_reactorBehaviour)
        return;
    const ReactorBehaviour& tuning = *_reactorBehaviour;
    const float target =
        1000 +
        5000 * std::clamp(tuning.ReactorRPMValueCurve.Evaluate(std::clamp(_reactorValue, 0.0f, 1.0f)), 0.0f, 1.0f);
    // Closes a share of the gap at each call. At 0.8, a value of 1000 with a target of 6000 goes
    // to 5000 and then to 5800.
    _currentRPMValue += (target - _currentRPMValue) * std::clamp(tuning.ReactorRPMValueChase, 0.0f, 1.0f);
    _reactorAudio->SetParameterValue(tuning.ReactorRpmAudioParam, _currentRPMValue);
    _currentReactorRpmLoad += Time::Delta();
    _reactorAudio->SetParameterValue(tuning.ReactorRpmRateAudioParam,
                                     tuning.ReactorRPMLoadCurve.Evaluate(std::clamp(
                                         _currentReactorRpmLoad / tuning.ReactorRPMLoadCurveDuration, 0.0f, 1.0f)));
    const ReactorBehaviour::StateSettings& state = StateSettings();
    // Rises as the charge falls through the state: from 0 to 120, a ratio of 1 gives 0, 0.25 gives
    // 90 and 0 gives 120.
    float colour = state._audioParamMax + (state._audioParamMin - state._audioParamMax) * _reactorStateRatio;
    // The last tenth of the critical range has its own ramp, from 100 up to 120 as the charge runs
    // out: a ratio of 0.05 gives 110.
    if (_reactorState == ReactorState::Critical && _reactorStateRatio < 0.1f)
        colour = 120 + (100 - 120) * _reactorStateRatio * 10;
    _reactorAudio->SetParameterValue(tuning.ReactorColorAudioParam, colour);

    // A cue marks a fall into the next state, and one more marks the charge dropping past 0.95 of
    // the critical range. Climbing back to a better state plays none.
    std::optional<float> cue;
    using S = ReactorState;
    if (_previousReactorState == S::High && _reactorState == S::Neutral)
        cue = 20;
    else if (_previousReactorState == S::Neutral && _reactorState == S::Low)
        cue = 50;
    else if (_previousReactorState == S::Low && _reactorState == S::Critical)
        cue = 80;
    else if (_reactorState == S::Critical && _previousReactorState != S::Low && _previousStateRatio > 0.95f &&
             _reactorStateRatio < 0.95f)
        cue = 85;
    if (cue && _reactorColorStageAudio) {
        _reactorColorStageAudio->SetParameterValue(tuning.ReactorColorAudioParam, *cue);
        _reactorColorStageAudio->Play();
    }
}

void ReactorGameLogic::UpdateReactorPFxAnimations() {
    if (!_reactorBehaviour || !_reactorBehaviour->MainCameraPostAnimator)
        return;
    // Passes on a state whose number is one above the previous one, and leaves the animator alone
    // otherwise. StartGameMode sets the value for a new play.
    if (static_cast<int>(_reactorState) == static_cast<int>(_previousReactorState) + 1)
        _reactorBehaviour->MainCameraPostAnimator->SetInteger("ReactorState", static_cast<int>(_reactorState));
}

void ReactorGameLogic::BroadcastReactor() {
    const int state = static_cast<int>(_reactorState);
    if (_reactorBehaviour) {
        for (const Ref<Animator>& animator :
             {_reactorBehaviour->EnvironmentReactorAnimator, _reactorBehaviour->ReactorAnimator}) {
            if (animator)
                animator->SetInteger("ReactorState", state);
        }
    }
    if (_screenController)
        _screenController->ShowReactor(StateSettings()._stateColor, _reactorValue, state);
}

// Ends the play once. UpdateReactor can call this, and _finished is set before anything else is
// started, so a repeated call returns without adding the stats or starting the routine again.
void ReactorGameLogic::Finished() {
    if (_finished)
        return;
    _screenController = nullptr;
    _finished = true;
    _gameplayRunning = false;
    if (_reactorColorStageAudio && _reactorBehaviour)
        _reactorColorStageAudio->SetParameterValue(_reactorBehaviour->ReactorColorAudioParam, 0);
    for (const auto& sound : {_reactorAudio, _reactorColorStageAudio, _reactorCarScanAudio, _reactorScoreAddedAudio}) {
        if (sound)
            sound->Stop();
    }
    if (_reactorRocketLaunch)
        _reactorRocketLaunch->Play();
    // Each finish adds only what earlier finishes of the visit have not added yet.
    const int yellow = _reactorPursuits.PlayerReactorInTheYellow - _reactorPursuits.ReportedInTheYellow;
    // With 3 counted and 2 already reported, 1 is added; the reported totals are brought up to
    // date below.
    const int redToBlue = _reactorPursuits.PlayerReactorRedToBlue - _reactorPursuits.ReportedRedToBlue;
    if (yellow != 0)
        LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerReactorInTheYellow, static_cast<float>(yellow));
    if (redToBlue != 0)
        LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerReactorRedToBlue, static_cast<float>(redToBlue));
    _reactorPursuits.ReportedInTheYellow = _reactorPursuits.PlayerReactorInTheYellow;
    _reactorPursuits.ReportedRedToBlue = _reactorPursuits.PlayerReactorRedToBlue;
    StartRoutine(SetupFinishAnimation());
}

// Shows the last launched car at the end location, or the one selected in the garage when none was
// launched. Completion is reported after the load has ended, whether or not it succeeded, so a
// missing car does not hold up the end of the play.
Routine ReactorGameLogic::SetupFinishAnimation() {
    if (_lastLaunchedCarAPN == 0) {
        const auto selected = DataManager::global().TryGet(Keys::UI_CAR_GARAGE_CARDATA);
        if (selected) {
            if (const auto car = PlayerInventory::TryGetCarInstanceById(*selected))
                _lastLaunchedCarAPN = car->APN;
        }
    }
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    // The car chosen in the garage may be one whose content the phone lacks, whose failed load would leave the play
    // for the front end: the end then goes without its car.
    if (_lastLaunchedCarAPN != 0 && factory && _reactorBehaviour && _reactorBehaviour->EndCarLocation) {
        const auto loaded =
            factory->LoadCarIfAvailableAsync(&AssetManagerContext::BaseLayerAssetManagerContext(), _lastLaunchedCarAPN,
                                             _reactorBehaviour->EndCarLocation, {}, false);
        co_await loaded;
        if (loaded->DidSucceed)
            _animatedCar = loaded->Data.CarInstance;
    }
    GameplayComplete({_score, true});
}

// An end car is loaded only for a nonzero APN, so 0 means that there is nothing to destroy.
// Setting it back to 0 also makes the next play fall back on the garage car until something is
// launched.
void ReactorGameLogic::UnloadAnimationCar() {
    if (_lastLaunchedCarAPN != 0) {
        if (_animatedCar)
            Destroy(_animatedCar);
        _lastLaunchedCarAPN = 0;
    }
}

// Closes a play once: a reset followed by destruction, or a second call, does not report it again.
// The report comes first, because it reads the launch records and the finished flag of the play
// that is ending.
void ReactorGameLogic::Cleanup() {
    if (!_initialised)
        return;
    PostAnalytics();
    UnloadAnimationCar();
    LaunchCleanup();
    QXKitBehaviour::DeRegister(Hw::connect, this, &ReactorGameLogic::HandlePortalConnected);
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &ReactorGameLogic::HandlePortalDisconnected);
    _initialised = false;
    _started = false;
    _gameplayRunning = false;
}

void ReactorGameLogic::PostAnalytics() {
    auto* analytics = Analytics();
    if (!analytics)
        return;
    // A finished play counts as finished even if the player also left by the screen; leaving by
    // the screen comes before any other way out.
    const char* method = _finished ? "Finished" : _endedByPlayer ? "Back" : "Quit";
    AnalyticsManager::EventDispatch::Texts ids(LaunchQelvos().begin(), LaunchQelvos().end());
    AnalyticsManager::EventDispatch::Numbers counts;
    std::vector<std::string> speeds;
    // Keeps ids, counts and speeds in the same order, so the same index in each belongs to the
    // same car.
    for (const std::string& id : ids) {
        counts.push_back(GetLaunchCount(id));
        speeds.push_back(fmt::format("{}", GetFastestSpeed(id) * LoopwayUtils::SpeedConversion));
    }
    analytics->PostPortalGameEvent("Reactor", UniqueId(), _score, _objectiveCount, _roundsCount, method, ids, counts,
                                   static_cast<int>(_timePlayed), static_cast<int>(DownTime()));
    const auto hub = QXKitBehaviour::Instance();
    // The times are joined in the order of the state numbers, as OnUpdate uses the number as the
    // index.
    analytics->PostReactorGameEvent(UniqueId(), fmt::format("{}", fmt::join(speeds, ",")),
                                    hub ? hub->TelemetryTrackSetup() : std::string{},
                                    fmt::format("{}", fmt::join(_timeInEachState, ",")));
}

// Cleanup comes before the base teardown, so that a play still open is reported and its portal
// handlers are removed first.
void ReactorGameLogic::OnDestroy() {
    Cleanup();
    LaunchOnDestroy();
}

} // namespace Nimbra
