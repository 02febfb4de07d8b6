#pragma once

#include "app/core/async_request_result.h"
#include "race/car/car.h"
#include "race/track/environment.h"
#include "race/track/track_animation_system.h"

namespace Engine {
class Animator;
class Camera;
class VirtualCamera;
} // namespace Engine

namespace Gameplay {

class GameplayCameraSystem;
class GameplayState;
struct CameraDefinitions;
struct CameraPositioning;
struct CarVisualsEffectsDefinitions;
class RaceScreenViewBehaviour;

/// Owns one digital race: its tuning, both cars, the follow camera and the state machine, and steps them in fixed
/// steps of 1/60 s counted from unscaled time.
class GameplayDirector : public Object {
public:
    /// The follow camera's rig priority while it has the view.
    static constexpr int FollowCameraPriority = 50;

    /// Becomes the current director.
    GameplayDirector();
    ~GameplayDirector() override;

    /// The last director made; absent once it is gone.
    static Ref<GameplayDirector> instance();

    /// Loads the tuning, the race's scenes and both cars. Fails naming what was missing.
    AsyncResult Initialise();
    void GameplayRun();
    /// The per-frame step loop.
    void Update();
    void Reset();
    void ResetCars();
    void GameplayRestart();
    void GameplayUnload();
    /// Takes the race's scenes, rigs and cars out of the world.
    Routine UnloadRace();
    /// For a race that is left in any state, not only through its result screen: stops it, unloads it and lets go
    /// of its tuning.
    Routine UnloadNow();
    void DeInit();
    void UpdateAnimations(int numSamples);
    /// Shows each playing track animation as the frame's steps have left it.
    void PoseAnimations();
    void ResetAnyAnimations();

    /// Makes the state current and initialises it. The state it replaces lives on until the step that replaced it
    /// is over, since a state often replaces itself.
    void SetCurrentState(std::unique_ptr<GameplayState> state);
    GameplayState* CurrentState() const { return currentState.get(); }
    /// Gives the view to the follow camera (50) or to the rigs' cameras (0).
    void SetFollowCameraPriority(int priority);

    std::shared_ptr<const BoosterDefinition> BoosterDefinition() const { return _boosterDefinition; }
    std::shared_ptr<const Gameplay::AIDefinition> AIDefinition() const { return _aiDefinition; }
    std::shared_ptr<const Gameplay::CarPhysicsDefinition> CarPhysicsDefinition() const { return _carPhysicsDefinition; }
    std::shared_ptr<const Gameplay::RubberBandingDefinition> RubberBandingDefinition() const {
        return _rubberBandingDefinition;
    }
    std::shared_ptr<const Gameplay::CameraDefinitions> CameraDefinitions() const { return _cameraDefinitions; }
    std::shared_ptr<const Gameplay::CarVisualsEffectsDefinitions> CarVisualEffectsDefinitions() const {
        return _carVisualEffectsDefinitions;
    }

    bool RaceStarted() const { return conditions.raceStarted; }
    void SetRaceStarted(bool started) { conditions.raceStarted = started; }

    /// Set by the race screen's view when it starts.
    Ref<RaceScreenViewBehaviour> raceView;
    std::unique_ptr<Car> playerCar;
    std::unique_ptr<Car> opponentCar;
    std::unique_ptr<GameplayCameraSystem> cameraSystem;
    /// The camera's pose, shared with the race's visuals.
    std::shared_ptr<CameraPositioning> cameraUpdate;
    TrackAnimationSystem trackAnimSystem;
    /// Set when the race is loaded.
    Ref<ITrack> track;
    std::shared_ptr<IRace> race;
    Ref<ILighting> lighting;
    Ref<Camera> gameplayCamera;
    Ref<VirtualCamera> followCamera;
    Ref<Animator> playerFinishLine;
    Ref<Animator> opponentFinishLine;
    /// Metres along the track after the last step.
    float playerDistance = 0;
    float opponentDistance = 0;
    bool initialised = false;
    bool raceDone = false;
    bool unloaded = false;
    /// The tutorial race: the first career event is not finished.
    bool inFTUE = false;
    /// Steps consumed so far, counted from the race's set-up.
    int updateCount = 0;
    /// Unscaled seconds since the race was set up, capped like game time. Its whole fixed periods are the steps due,
    /// counted from the race's own start, so that a seeded race steps alike however long the game ran before it.
    double fixedClock = 0;
    /// Seconds that the race's steps have simulated since its set-up: the clock of its start, finish and boost times,
    /// which repeats exactly whenever the race starts.
    double raceClock = 0;
    RunningAnimations runningAnimations;
    // Step diagnostics: the step's length, the steps of the last frame and of the race, the engine's frame time.
    float lastFrameTime = 0;
    int lastFrameCount = 0;
    int totalFrameCount = 0;
    float lastDeltaTime = 0;
    /// Real seconds that the last frame's steps took.
    double lastUpdateSeconds = 0;

private:
    Routine InitialiseRoutine(AsyncResult result);
    /// Empty when every tuning asset is there, else what is missing.
    std::string LoadTuning();
    void InitializeCars();
    void CreateAndRegisterSceneCamera();
    void HookUpCameraToTimelines();
    void Step(float dt);

    RaceConditions conditions;
    /// From the unload on, only the states step: the cars' track is going.
    bool _unloading = false;
    std::unique_ptr<GameplayState> currentState;
    std::vector<std::unique_ptr<GameplayState>> _replacedStates;
    std::shared_ptr<const Gameplay::BoosterDefinition> _boosterDefinition;
    std::shared_ptr<const Gameplay::AIDefinition> _aiDefinition;
    std::shared_ptr<const Gameplay::CarPhysicsDefinition> _carPhysicsDefinition;
    std::shared_ptr<const Gameplay::RubberBandingDefinition> _rubberBandingDefinition;
    std::shared_ptr<const Gameplay::CameraDefinitions> _cameraDefinitions;
    std::shared_ptr<const Gameplay::CarVisualsEffectsDefinitions> _carVisualEffectsDefinitions;
};

} // namespace Gameplay
