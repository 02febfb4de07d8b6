/*
 * Sets one race up, steps it at a fixed rate and takes it down again. The set-up is a routine: it
 * checks the tuning and the blackboard, awaits the scenes and car models from GameplayInitialiser,
 * then builds cars, cameras and the first state from what was loaded. Until that ends,
 * `initialised` keeps Update idle. Update then turns elapsed time into due steps, and a step runs
 * the state first, then the cars, then what follows them: animations, audio distances and camera.
 * Unloading goes either through the state machine, which keeps stepping, or through UnloadNow,
 * which stops it at once.
 */
#include "race/director/gameplay_director.h"

#include "app/core/frame_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "audio/audio_manager.h"
#include "audio/engine/car_audio_controller.h"
#include "carview/effects/camera_effects_manager.h"
#include "carview/effects/post_process_animation_behaviour.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/rendering/post_processing.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/cars/car_data.h"
#include "race/camera/camera_definitions.h"
#include "race/camera/gameplay_camera_system.h"
#include "race/director/gameplay_initialiser.h"
#include "race/input/input_script.h"
#include "race/state/gameplay_states.h"
#include "race/track/race_definition.h"
#include "race/track/track_behaviour.h"
#include "race/visuals/car_visuals_effects_definitions.h"

namespace Gameplay {
namespace {

constexpr std::string_view TuningFolder = "Definitions/Gameplay/";
constexpr std::string_view CameraTemplatePath = "Race/GameplayCameraTemplate";
constexpr std::string_view DollycamStream = "Dollycam Track";
constexpr std::string_view FirstCareerEvent = "D_C1_E1";

/// The first asset of the folder whose type is exactly `T`.
template <class T>
std::shared_ptr<const T> FirstOfType(const std::vector<std::shared_ptr<Asset>>& assets) {
    for (const auto& asset : assets) {
        // Because the type matches exactly, the static cast below cannot be wrong; an asset of a
        // derived type is passed over. The pointers must not be null, which LoadTuning ensures by
        // keeping only assets that loaded.
        if (const Asset& found = *asset; typeid(found) == typeid(T))
            return std::static_pointer_cast<const T>(asset);
    }
    return nullptr;
}

bool FirstCareerEventFinished() {
    try {
        return EventData(FirstCareerEvent).Finished();
    } catch (const std::out_of_range&) {
        // An event that cannot be found counts as finished, so its absence does not turn the race
        // into a tutorial.
        return true;
    }
}

} // namespace

GameplayDirector::GameplayDirector() : cameraUpdate(std::make_shared<CameraPositioning>()) {
    Global<Ref<GameplayDirector>>() = this;
}

// Defined here, where the camera system and the states are complete types; the header only
// declares them, and a unique_ptr cannot delete an incomplete type.
GameplayDirector::~GameplayDirector() = default;

Ref<GameplayDirector> GameplayDirector::instance() {
    return Global<Ref<GameplayDirector>>();
}

// Returns at once with a pending result, which the routine settles later. Await it before running
// the race.
AsyncResult GameplayDirector::Initialise() {
    const AsyncResult result = NewResult();
    RoutineRunner::StartRoutine(InitialiseRoutine(result));
    return result;
}

// Loads everything in the tuning folder and sorts it by type, so the assets' file names do not
// matter. An asset that fails to load is left out here and shows up below as a missing type.
std::string GameplayDirector::LoadTuning() {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& path : Resources::List(TuningFolder)) {
        if (auto asset = Resources::LoadAsset(path))
            assets.push_back(std::move(asset));
    }
    _boosterDefinition = FirstOfType<Gameplay::BoosterDefinition>(assets);
    _aiDefinition = FirstOfType<Gameplay::AIDefinition>(assets);
    _carPhysicsDefinition = FirstOfType<Gameplay::CarPhysicsDefinition>(assets);
    _rubberBandingDefinition = FirstOfType<Gameplay::RubberBandingDefinition>(assets);
    _cameraDefinitions = FirstOfType<Gameplay::CameraDefinitions>(assets);
    _carVisualEffectsDefinitions = FirstOfType<Gameplay::CarVisualsEffectsDefinitions>(assets);

    std::string missing;
    // Gathers every gap instead of stopping at the first, one per line. Without the AI and camera
    // definitions the text is "No AIDefinition among the race's tuning", a line break, then "No
    // CameraDefinitions among the race's tuning".
    const auto need = [&missing](bool present, std::string_view type) {
        if (!present)
            missing += Format("{0}No {1} among the race's tuning", missing.empty() ? "" : "\n", type);
    };
    need(_boosterDefinition != nullptr, "BoosterDefinition");
    need(_aiDefinition != nullptr, "AIDefinition");
    need(_carPhysicsDefinition != nullptr, "CarPhysicsDefinition");
    need(_rubberBandingDefinition != nullptr, "RubberBandingDefinition");
    need(_cameraDefinitions != nullptr, "CameraDefinitions");
    need(_carVisualEffectsDefinitions != nullptr, "CarVisualsEffectsDefinitions");
    return missing;
}

Routine GameplayDirector::InitialiseRoutine(AsyncResult result) {
    // The captured result is the routine's own copy of its parameter, which lives in the
    // coroutine's frame, so the reference holds across the awaits below.
    const auto fail = [&result](const std::string& error) {
        result->SetFailure("Failed to initialise gameplay director\n" + error);
    };
    if (const std::string missing = LoadTuning(); !missing.empty()) {
        fail(missing);
        co_return;
    }
    const DataManager& blackboard = DataManager::global();
    race = blackboard.TryGet(Keys::SELECTED_TRACK_SECTION).value_or(nullptr);
    if (!race) {
        fail("No race was chosen");
        co_return;
    }
    // Reports the failure itself, so a caller has only to leave. It is asked before the long load
    // and again after it.
    const auto hasCars = [&] {
        const bool has =
            blackboard.ContainsKey(Keys::RACE_PLAYER_CAR) && blackboard.ContainsKey(Keys::RACE_CHALLENGER_DATA);
        if (!has)
            fail("The race has no cars");
        return has;
    };
    if (!hasCars())
        co_return;

    const AsyncResult loaded = GameplayInitialiser::Initialise(race);
    co_await loaded;
    if (!loaded->DidSucceed) {
        fail(loaded->ErrorMessage);
        co_return;
    }
    // A full reload empties the blackboard at once, but stops this routine only some frames later.
    if (!hasCars())
        co_return;

    playerFinishLine = GameplayInitialiser::PlayerFinishLine();
    opponentFinishLine = GameplayInitialiser::OpponentFinishLine();
    track = GameplayInitialiser::Track().Get();
    lighting = GameplayInitialiser::Lighting();
    if (const Ref<AudioManager> audio = AudioManager::instance()) {
        audio->Track = track;
        // A race of another kind than RaceDefinition gives the audio manager null here.
        audio->RaceDefinition = dynamic_cast<Gameplay::RaceDefinition*>(race.get());
    }

    // The order from here matters: the cars need the loaded track, the timelines need the camera
    // made just before them, and the camera system needs the player's physics model, the follow
    // camera and the track.
    InitializeCars();
    if (const Ref<ITrackAnim> animations = GameplayInitialiser::TrackAnim())
        trackAnimSystem = TrackAnimationSystem(*track, *race, animations->AnimObjects(), runningAnimations);
    CreateAndRegisterSceneCamera();
    HookUpCameraToTimelines();
    const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance();
    cameraSystem = std::make_unique<GameplayCameraSystem>(*playerCar->GetCarPhysicsModel(), *track, cameraUpdate,
                                                          followCamera, GameplayInitialiser::TrackCameraTransitions(),
                                                          cameras ? cameras->FXAnimator() : nullptr);

    SetCurrentState(std::make_unique<InitGameplayState>(*this));
    result->SetSuccess();
    initialised = true;
    // These start from zero together, since Update compares updateCount with the whole periods in
    // fixedClock.
    updateCount = 0;
    fixedClock = 0;
    raceClock = 0;
}

void GameplayDirector::InitializeCars() {
    const DataManager& blackboard = DataManager::global();
    const CarInstanceData player = blackboard.Get(Keys::RACE_PLAYER_CAR);
    const OpponentData opponent = blackboard.Get(Keys::RACE_CHALLENGER_DATA);
    inFTUE = !FirstCareerEventFinished();
    // The player's rating is worked out from the car itself, while the opponent's comes ready with
    // the challenger data.
    const int playerRating = CarData(player).CurrentPR();

    conditions.physics = _carPhysicsDefinition;
    conditions.cameras = _cameraDefinitions;
    conditions.carVisualEffects = _carVisualEffectsDefinitions;
    conditions.race = race;
    playerCar = std::make_unique<Car>(conditions, playerRating, inFTUE, *race);
    opponentCar = std::make_unique<Car>(conditions, opponent.PR, inFTUE, *race);
    // Can be filled in only now, as the conditions had to exist before the player's car could be
    // made from them.
    conditions.playerCar = playerCar.get();
    playerCar->CarRaceGameplayData.carID = player.Id;

    playerCar->AddCarController(std::make_unique<PlayerCarController>(*playerCar));
    // The AI driver is given both ratings, its rival's first and its own second.
    opponentCar->AddCarController(std::make_unique<AICarController>(
        *opponentCar, _aiDefinition, static_cast<float>(playerRating), static_cast<float>(opponent.PR)));

    const std::vector<TrackCornerMarkup>& corners = GameplayInitialiser::TrackCornerMarkup();
    const auto jumps = GameplayInitialiser::TrackJumpsDefinition();
    const std::vector<TrackKickerData>& kickers = GameplayInitialiser::TrackKickerData();
    // Car 0 is the player's and car 1 the opponent's, the same numbering that GameplayInitialiser
    // uses for its visuals, sounds and effects. Both follow the same track with the same corners
    // and jumps.
    playerCar->AddCarPhysicsModel(RouteFollower(track, *race), 0, corners, _boosterDefinition, jumps);
    opponentCar->AddCarPhysicsModel(RouteFollower(track, *race), 1, corners, _boosterDefinition, jumps);
    for (size_t index : {0, 1}) {
        Car& car = index == 0 ? *playerCar : *opponentCar;
        car.AddCarVisualsController();
        if (const auto visuals = GameplayInitialiser::GetCarVisualsObject(index))
            car.GetCarVisualsController()->SetVisuals(*visuals);
    }
    for (Car* car : {playerCar.get(), opponentCar.get()}) {
        car->AddCarDropBoostController(_boosterDefinition);
        car->AddCarBoostTriggerController(kickers, _boosterDefinition);
    }
    // Only the player's controller gets the engine sound that came with the car model; the
    // opponent's is given an empty initialiser.
    playerCar->AddCarAudioController(
        GameplayInitialiser::GetCarAudioControllerInitialiser(0).value_or(CarAudioControllerInitialiser()), true);
    opponentCar->AddCarAudioController({}, false);
    playerCar->AddCarVisualEffectsSystem(GameplayInitialiser::GetCarVisualsEffects(0));
    opponentCar->AddCarVisualEffectsSystem(GameplayInitialiser::GetCarVisualsEffects(1));
    opponentCar->AddRubberBandingController(_rubberBandingDefinition, *playerCar);
    // The race screen's marker points at the rival only when it has one.
    opponentCar->AddCarRivalPositionController();
}

// Makes two cameras: a virtual one that follows the car, and the real one from the template, whose
// brain is given the race's blends. A missing template throws LoadError.
void GameplayDirector::CreateAndRegisterSceneCamera() {
    const Ref<SceneObject> follower = SceneObject::Create("VirtualCarFollowerCamera");
    followCamera = follower->AddComponent<VirtualCamera>();
    followCamera->priority = FollowCameraPriority;

    const auto source = Resources::Load<Template>(CameraTemplatePath);
    if (!source)
        throw LoadError(Format("The race camera '{0}' is missing", CameraTemplatePath));
    const Ref<SceneObject> cameraObject = Instantiate(source);
    gameplayCamera = cameraObject->GetComponentInChildren<Camera>(true);
    const Ref<CameraBrain> brain = gameplayCamera->GetObject().GetOrAddComponent<CameraBrain>();
    brain->customBlends = race->GetBlendSettings();

    if (lighting) {
        const auto volume = cameraObject->GetComponentInChildren<PostProcessVolume>(true);
        // The volume gets its own copy of the lighting's profile, so changing it during the race
        // leaves the lighting scene's profile as it was. Without a profile there, the template's
        // own stays.
        if (volume && lighting->PostProcessProfile())
            volume->profile = std::make_shared<PostProcessProfile>(*lighting->PostProcessProfile());
        // Comes after the profile is swapped, so that the stored base values are those of this
        // race's lighting.
        if (const auto animation = cameraObject->GetComponentInChildren<PostProcessAnimationBehaviour>(true))
            animation->StorePostProcessBaseValues(volume);
    }
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance()) {
        cameras->RegisterSceneCamera(gameplayCamera);
        cameras->SetActiveCamera(gameplayCamera);
    }
}

void GameplayDirector::HookUpCameraToTimelines() {
    // Binds the rigs' timelines to the one gameplay camera, so a rig moves the same camera that
    // shows the race. A race may lack either rig, and a rig may lack a timeline; both are passed
    // over.
    for (const Ref<SceneObject>& rig :
         {GameplayInitialiser::StartCameraAnimObject(), GameplayInitialiser::EndCameraAnimObject()}) {
        if (const Ref<PlayableDirector> timeline = rig ? rig->GetComponentInChildren<PlayableDirector>(true) : nullptr)
            timeline->SetBinding(std::string(DollycamStream), &gameplayCamera->GetObject());
    }
}

void GameplayDirector::SetCurrentState(std::unique_ptr<GameplayState> state) {
    // The outgoing state may be the very caller, with its Update still on the stack, so it is
    // parked here and destroyed at the end of the frame's Update.
    if (currentState)
        _replacedStates.push_back(std::move(currentState));
    // The new state is current before it is initialised, so code reached from its Initialize
    // already finds it through CurrentState.
    currentState = std::move(state);
    currentState->Initialize();
}

void GameplayDirector::SetFollowCameraPriority(int priority) {
    if (cameraSystem)
        cameraSystem->SetCamPriority(priority);
}

// Needs a finished set-up: Reset returns quietly without one, but the lines after it use the state
// and both cars.
void GameplayDirector::GameplayRun() {
    Reset();
    currentState->SetPreRace();
    for (Car* car : {playerCar.get(), opponentCar.get()}) {
        if (CarAudioController* audio = car->GetCarAudioController())
            audio->StartAudio();
    }
}

void GameplayDirector::Update() {
    if (!initialised)
        return;
    const auto began = std::chrono::steady_clock::now();
    // Copied out before the loop, since DeInit lets go of the definition and the loop allows for a
    // race that ends inside a step.
    const int cap = _carPhysicsDefinition->frameSkipCap;
    // Time scale changes a step's length, not the number of steps. At half scale there are still
    // sixty steps to a second, each simulating half as much.
    const float dt = FrameManager::FrameUpdateTime * Time::Scale();
    lastFrameTime = dt;
    lastDeltaTime = Time::Delta();
    lastFrameCount = 0;

    if (const Ref<InputScript> input = InputScript::instance())
        input->LogThisFramesTouches();
    // A long hitch adds at most the engine's maximum step, so loading pauses do not pile up steps.
    fixedClock += std::min(Time::UnscaledDelta(), Time::MaximumStep());
    // The cast drops the unfinished period: at 1.51 s and 60 steps per second, 90.6 becomes 90
    // steps due, and the rest stays in the clock for the next frame.
    const int expected = static_cast<int>(fixedClock * FrameManager::FixedFramesPerSecond);
    // `initialised` is asked again before each step because a state's step can end the race.
    while (initialised && lastFrameCount < cap && updateCount < expected) {
        Step(dt);
        ++updateCount;
    }
    // Steps beyond the cap are dropped, not owed. With a cap of 4 and 6 steps due, 4 run and the
    // race falls 2 steps behind real time instead of rushing to catch up.
    updateCount = expected;
    if (initialised && !_unloading)
        PoseAnimations();
    // No state's Update is running any more, so the replaced ones can go.
    _replacedStates.clear();
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void GameplayDirector::Step(float dt) {
    ++lastFrameCount;
    ++totalFrameCount;
    // Moved on before the state runs, so the state reads the time at the end of this step.
    raceClock += dt;
    currentState->Update(dt);
    // The state may have begun the unload just now, and the cars and camera must not be stepped on
    // a track that is going.
    if (_unloading)
        return;
    playerCar->Update(dt);
    opponentCar->Update(dt);
    const CarPhysicsModel& player = *playerCar->GetCarPhysicsModel();
    trackAnimSystem.Update(player.Distance, player.SpeedModule.CurrentSpeed);

    // The distances are shared by all the car audio controllers, and are written once both cars
    // have moved.
    CarAudioController::Distances& distances = CarAudioController::CarDistances();
    playerDistance = distances.PlayerCarDistance = player.Distance;
    opponentDistance = distances.AICarDistance = opponentCar->GetCarPhysicsModel()->Distance;
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->PlayerCarDistance = playerDistance;
    // Runs after the cars, so the camera follows where they are in this step and not in the last.
    cameraSystem->LateUpdate(dt);
    UpdateAnimations(1);
}

// Puts the race back to its start without loading anything. The running animations are stopped
// through ResetCars before the track's system clears them, and the camera comes after the cars
// because it works from the player's physics model. The clocks and updateCount run on.
void GameplayDirector::Reset() {
    if (!initialised)
        return;
    NimbraPerformanceTracker::StopTracking(false);
    raceDone = false;
    SetRaceStarted(false);
    ResetCars();
    cameraSystem->Reset();
    trackAnimSystem.ClearAllAnimations();
    trackAnimSystem.Reset();
}

void GameplayDirector::ResetCars() {
    ResetAnyAnimations();
    playerCar->Reset();
    opponentCar->Reset();
}

// Unlike GameplayRun, this begins again with a fresh InitGameplayState, made after the reset so
// that it initialises against cars already back at the start.
void GameplayDirector::GameplayRestart() {
    Reset();
    SetCurrentState(std::make_unique<InitGameplayState>(*this));
    currentState->SetPreRace();
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->GameplayRestart();
}

// `initialised` stays true, so Update goes on stepping the state, which carries the unload
// through, while cars, camera and animation poses stand still.
void GameplayDirector::GameplayUnload() {
    _unloading = true;
    cameraSystem->Reset();
    playerCar->Unload();
    opponentCar->Unload();
    currentState->SetUnloading();
}

Routine GameplayDirector::UnloadRace() {
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    if (cameraSystem)
        cameraSystem->Reset();
    // There is no race when the set-up failed before choosing one, and then there are no scenes to
    // unload.
    if (race)
        co_await GameplayInitialiser::Unload(race);
    SetRaceStarted(false);
}

Routine GameplayDirector::UnloadNow() {
    _unloading = true;
    // Stops Update before the first await; the unload spans several frames, and a step in between
    // would use cars already unloaded.
    initialised = false;
    for (Car* car : {playerCar.get(), opponentCar.get()}) {
        // The cars are missing if the set-up never got as far as making them.
        if (car)
            car->Unload();
    }
    co_await UnloadRace();
    unloaded = true;
    DeInit();
}

// Lets go in order of dependence: the states first, then the camera system, which was built on the
// player's physics model, then the cars. The conditions are cleared too, as they hold a plain
// pointer to the player's car and share the tuning.
void GameplayDirector::DeInit() {
    initialised = false;
    _replacedStates.clear();
    currentState.reset();
    cameraSystem.reset();
    playerCar.reset();
    opponentCar.reset();
    conditions = {};
    _boosterDefinition.reset();
    _aiDefinition.reset();
    _carPhysicsDefinition.reset();
    _rubberBandingDefinition.reset();
    _cameraDefinitions.reset();
    _carVisualEffectsDefinitions.reset();
}

void GameplayDirector::UpdateAnimations(int numSamples) {
    // Walks a copy of the list, as the two loops below do, so an animation that joins or leaves
    // the list meanwhile does not upset the loop.
    for (const auto& animation : RunningAnimations(runningAnimations))
        animation->Sample(numSamples);
}

void GameplayDirector::PoseAnimations() {
    for (const auto& animation : RunningAnimations(runningAnimations))
        animation->Pose();
}

void GameplayDirector::ResetAnyAnimations() {
    for (const auto& animation : RunningAnimations(runningAnimations))
        animation->Stop();
}

} // namespace Gameplay
