/*
 * Declares the state and entry points of one minigame that is driven from two sides. As a
 * component it is bound, woken, updated and destroyed through its lifecycle overrides; as a launch
 * handler it is asked whether a car may go and from where, and is then handed the car. Its charge,
 * state, score and timers are private and can be read from outside through const getters, while
 * the end of a play is offered to listeners as an event. Achievement counts sit in a separate
 * value member, so they can outlast a single play.
 */
#pragma once

#include "minigames/reactor/reactor_behaviour.h"
#include "minigames/slingshot/game_mode.h"

namespace Nimbra {

class PortalArcadeReactorGameDefinition;
class ReactorDebugStats;

/// The reactor's two achievements, counted over the whole visit.
class ReactorPursuits {
public:
    void Update(int state, int colour);
    // Clears only the progress towards the next count. The public totals and the reported values
    // stay, so counts from earlier plays carry on.
    void ResetPerPlay() {
        _currentTimeInYellow = 0;
        _reactorRedStateCheck = false;
    }

    int PlayerReactorInTheYellow = 0;
    int PlayerReactorRedToBlue = 0;
    /// What the last finish has already added to the statistics.
    int ReportedInTheYellow = 0;
    // Total minus reported is what has still to be added: a total of 3 with 2 reported leaves 1.
    int ReportedRedToBlue = 0;

private:
    float _currentTimeInYellow = 0;
    bool _reactorRedStateCheck = false;
};

/// The reactor game: a charge that drains ever faster, topped up by every car driven through the portal, scoring
/// the longer it lasts; when it falls to the bottom of its last state the play is over.
class ReactorGameLogic : public LaunchHandler {
public:
    // Both enums have four entries, as does `_timeInEachState`; adding a state means extending all
    // three together.
    NESTED_NAMED_ENUM(ReactorState, High, Neutral, Low, Critical);
    NESTED_NAMED_ENUM(ReactorStateColor, Blue, Turqoise, Yellow, Red);

    ReactorGameLogic();
    ~ReactorGameLogic() override;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init();
    void Cleanup();
    void SetScreenController(Ref<SlingshotScreenController> screen);
    void PortalArcadeStartGameplay();
    void PortalArcadeReset();

    bool LaunchIsReady(std::string& reason) override;
    void LaunchCar(SlingshotCar& car, float speed) override;
    Ref<SceneObject> LaunchGetStartLocator(bool isPreloading) override;

    const ReactorBehaviour::StateSettings& StateSettings() const;
    static int RoundToNearestFive(float value);
    static float Remap01(float value, float min, float max);

    float ReactorValue() const { return _reactorValue; }
    ReactorState State() const { return _reactorState; }
    int Score() const { return _score; }
    bool IsFinished() const { return _finished; }

    // Shared and const: the logic can read the definition but not alter it through this pointer.
    std::shared_ptr<const PortalArcadeReactorGameDefinition> GameDefinition;
    int HighestScore = 0;
    int CumulativeScore = 0;
    double lastUpdateSeconds = 0;
    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

private:
    void StartGameMode();
    void UpdateReactor();
    void UpdateReactorAudio();
    void UpdateReactorPFxAnimations();
    void BroadcastReactor();
    void CarScanned();
    void AddScore(float points, bool trigger);
    void Finished();
    Routine SetupFinishAnimation();
    void UnloadAnimationCar();
    void PostAnalytics();
    void NextReactorCar();
    void HandlePortalConnected(const QXKitEvent&);
    void HandlePortalDisconnected(const QXKitEvent&);

    Ref<Animator> _portalAnimator, _cameraFxAnimator;
    Ref<Text> _scoreBoardText;
    Ref<ReactorDebugStats> _debugStats;
    std::unique_ptr<PortalAnimationController> _portalAnimationController;
    std::unique_ptr<PortalArcadePostFxController> _postFxController;
    bool _initialised = false;
    bool _started = false;
    bool _gameplayRunning = false;
    bool _waitingForLaunch = false;
    Ref<ReactorBehaviour> _reactorBehaviour;
    Ref<SlingshotScreenController> _screenController;
    // One before the first valid index, 0.
    int _reactorCarIndex = -1;
    Ref<ReactorCarMarker> _reactorCar;
    bool _finished = false;
    bool _endedByPlayer = false;
    std::shared_ptr<AudioManagerSound> _reactorAudio, _reactorCarScanAudio, _reactorScoreAddedAudio,
        _reactorColorStageAudio, _reactorRocketLaunch;
    float _currentRPMValue = 7500;
    float _currentReactorRpmLoad = 1;
    int _carAPNScoreMultiplier = 0;
    int _score = 0;
    int _roundsCount = 0;
    int _objectiveCount = 0;
    // Both start at the same state, so comparing them shows no change until one is moved.
    ReactorState _previousReactorState = ReactorState::High;
    ReactorState _reactorState = ReactorState::High;
    float _previousStateRatio = 1;
    float _reactorStateRatio = 1;
    float _reactorValue = 1;
    float _timePlayed = 0;
    float _scoreTimer = 0;
    // The braces zero all four times; without them a `std::array<float>` member would start with
    // indeterminate values.
    std::array<float, 4> _timeInEachState{};
    int64_t _lastLaunchedCarAPN = 0;
    Ref<SceneObject> _animatedCar;
    ReactorPursuits _reactorPursuits;
};

} // namespace Nimbra
