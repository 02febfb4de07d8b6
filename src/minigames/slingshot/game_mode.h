#pragma once

#include "minigames/slingshot/launch_handler.h"

namespace Engine {
class Animator;
class Text;
class VirtualCamera;
} // namespace Engine

namespace Nimbra {

class GameModeDebugStats;
class SlingshotScreenController;

/// The end of one play of a portal game, with its score.
struct PortalArcadeGameplayCompleteEventArgs {
    int Score = 0;
    /// The end animation plays out before the outro shows the scores.
    bool PlayOutroAnimationBeforeScreenTransition = false;
};

/// Fires a trigger of a scene animator at each launch: the portal's "CarScanned" or the camera's "PulseFx".
class PortalAnimationController {
public:
    explicit PortalAnimationController(Ref<Animator> animator) : _animator(std::move(animator)) {}
    void PlayCarScanAnimation() const;

private:
    Ref<Animator> _animator;
};

class PortalArcadePostFxController {
public:
    explicit PortalArcadePostFxController(Ref<Animator> animator) : _cameraFxAnimator(std::move(animator)) {}
    void PlayPulseFx() const;

private:
    Ref<Animator> _cameraFxAnimator;
};

/// The cameras that the arcade hands a launch game: the overview and the one that follows a car.
class SlingshotSelector : public Component {
public:
    void Bind(Fields& fields) override;
    Ref<SceneObject> MainCamera() const { return _mainCamera; }
    Ref<SceneObject> FollowCamera() const { return _followCamera; }

private:
    Ref<SceneObject> _mainCamera;
    Ref<SceneObject> _followCamera;
};

/// The runs of a play and their totals.
struct PerRunStats {
    void Reset() { *this = {}; }
    float _distance = 0, _maxDistance = 0, _height = 0, _maxHeight = 0;
    int _score = 0;
};

struct AllStats {
    void Reset();
    void StartRun(int runCount);
    void EndRun(int runCount);
    bool AddScore(int score);
    void SetDistance(float distance);
    void SetHeight(float height);
    bool IsPreRun() const { return _runIndex == 0; }
    bool HasFinished(int runCount) const { return !_runInProgress && _runIndex == runCount; }
    bool IsRunInProgress() const { return _runInProgress; }
    int GetTotalScore() const { return _totalScore + _perRunStats._score; }

    PerRunStats _perRunStats;
    float _totalDistance = 0, _maxDistance = 0, _totalHeight = 0, _maxHeight = 0;
    int _totalScore = 0;
    bool _runInProgress = false;
    int _runIndex = 0;
};

/// A launch game with a timed play, runs, a score and its report: the base of the hoops game.
class GameMode : public LaunchHandler {
public:
    NESTED_NAMED_ENUM(DisplayUnit, Meters, Miles, WorldUnits);

    struct ToCloneSet {
        void Bind(Fields& fields);
        std::shared_ptr<Template> _toClone;
        Vec3 _position{0};
        Vec3 _rotation{0};
    };
    struct VirtualCameraOverride {
        void Bind(Fields& fields);
        bool Valid() const { return _virtualCamera && _lookAt; }
        Ref<VirtualCamera> _virtualCamera;
        Ref<SceneObject> _lookAt;
    };

    GameMode();
    ~GameMode() override;

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PortalArcadeSetScreenController(Ref<SlingshotScreenController> screen) { _screenController = screen; }
    void SetSlingshotSelector(Ref<SlingshotSelector> selector) { _slingshotSelector = std::move(selector); }
    void Init();
    void Cleanup();
    virtual void PortalArcadeStartGameplay();
    virtual void PortalArcadeReset();
    void PauseGameplay() { _gameplayRunning = false; }
    void UnpauseGameplay() {
        if (_initialised)
            _gameplayRunning = true;
    }

    bool LaunchIsReady(std::string& reason) override;
    void LaunchCar(SlingshotCar& car, float speed) override;

    virtual std::string GetGameModeTitle() const { return {}; }
    int Score() const { return _stats.GetTotalScore(); }
    float Timer() const { return _timer; }
    bool IsFinished() const { return _finished; }
    bool IsGameplayRunning() const { return _gameplayRunning; }
    int RoundsCount() const { return _roundsCount; }
    float WorldUnitToDisplayUnit() const;

    int HighestScore = 0;
    int CumulativeScore = 0;
    /// Real seconds that the last frame's work of the game took.
    double lastUpdateSeconds = 0;
    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

protected:
    virtual void StartGameMode();
    virtual void EndGameMode();
    virtual void StartRun(SlingshotCar& car);
    virtual void EndRun(SlingshotCar& car);
    virtual void OnInit() {}
    virtual void InitTimer(float& timer) { timer = 0; }
    virtual void PostGameModeAnalytics();
    void PostAnalytics();

    void AddScore(int score, bool trigger);
    void AddTime(float seconds, bool trigger);
    void SetDistance(float distance) { _stats.SetDistance(distance * _distanceScaler); }
    void SetHeight(float height) { _stats.SetHeight(height * _distanceScaler); }
    void Finished();
    void SetMainCameraActive(bool active);
    void SetFollowCameraActive(bool active);
    void SetFollowCameraCar(SlingshotCar& car);
    Ref<SceneObject> JumpStartLocator() const { return _launchParameters._measuringLocator; }
    Ref<SlingshotCar> CurrentCar() const { return _currentCar; }

    int _runCount = 3;
    int _objectiveCount = 0;
    Ref<SlingshotScreenController> _screenController;

private:
    void HandlePortalConnected(const QXKitEvent&);
    void HandlePortalDisconnected(const QXKitEvent&);
    void UpdateDebugStats();

    std::vector<ToCloneSet> _objectsToClone;
    float _distanceScaler = 1;
    std::vector<VirtualCameraOverride> _virtualCameraOverrides;
    Ref<Animator> _portalAnimator;
    Ref<Animator> _cameraFxAnimator;
    Ref<Text> _scoreBoardText;
    DisplayUnit _displayUnit = DisplayUnit::Meters;
    Ref<SlingshotCar> _currentCar;
    std::vector<Ref<SceneObject>> _addedObjects;
    AllStats _stats;
    bool _initialised = false;
    bool _gameplayRunning = false;
    /// The arcade has started this play.
    bool _started = false;
    int _roundsCount = 0;
    bool _timedMode = false;
    bool _timerWaiting = false;
    float _timer = 0;
    bool _finished = false;
    /// The player left by the screen's back button.
    bool _endedByPlayer = false;
    Ref<SlingshotSelector> _slingshotSelector;
    Ref<GameModeDebugStats> _debugStats;
    std::unique_ptr<PortalAnimationController> _portalAnimationController;
    std::unique_ptr<PortalArcadePostFxController> _postFxController;
};

} // namespace Nimbra
