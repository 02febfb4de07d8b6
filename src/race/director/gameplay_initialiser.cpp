/*
 * Loads the scenes, rigs and car models of one race into a single shared record and answers
 * questions about them from it. The track scene comes first, since the thinning of the scenes and
 * the placing of the rigs depend on it; the environment, audio and animation scenes follow, then
 * the lighting, and last the cars. Failures are reported through the caller's result and leave the
 * record partly filled. The accessors at the end read whatever the record holds, so their answers
 * are complete only after a successful load. Unload also works from the record, and the next load
 * resets it.
 */
#include "race/director/gameplay_initialiser.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/core/scene_loader.h"
#include "app/core/util.h"
#include "audio/audio_manager.h"
#include "audio/scene_audio.h"
#include "carview/factory/car_factory.h"
#include "carview/factory/car_wheels_controller.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "content/assets/asset_manager_context.h"
#include "engine/animation/animator.h"
#include "gamedata/cars/car_instance_data.h"
#include "race/camera/camera_transitions.h"
#include "race/track/race_rigs.h"
#include "race/track/track_behaviour.h"
#include "race/visuals/car_particle_controller.h"
#include "race/visuals/car_visual_effects_system.h"

namespace Gameplay {
namespace {

using Quality = NimbraQualitySettings;

/// What one race has loaded, from its load to the next.
struct LoadedRace {
    // Handed to the car factory as the models' parent, and destroyed by Unload.
    Ref<SceneObject> loadedObjectsParent;
    Ref<TrackBehaviour> track;
    Ref<IEnvironment> environment;
    Ref<ITrackAnim> trackAnim;
    Ref<ILighting> lighting;
    Ref<SceneObject> startCameraAnimObject;
    Ref<SceneObject> endCameraAnimObject;
    // Drawn at random for each load, so it is kept for Unload, which could not work it out again.
    std::string lightingSceneName;
    Ref<Animator> playerFinishLine;
    Ref<Animator> opponentFinishLine;
    std::vector<TrackCornerMarkup> trackCornerMarkup;
    std::vector<CoreCarCameraTransition> trackCameraTransitions;
    std::vector<TrackKickerData> trackKickerData;
    // Never null: it starts as an empty definition and is replaced only by one that the track
    // really has.
    std::shared_ptr<const TrackJumpsDefinition> trackJumpsDefinition = std::make_shared<TrackJumpsDefinition>();
    // In this and the next two lists, entry 0 belongs to the player's car and entry 1 to the
    // opponent's.
    std::vector<GameplayCarVisualsContainer> carVisuals;
    std::vector<CarAudioControllerInitialiser> carAudioControllerInitialisers;
    std::vector<Ref<CarVisualEffectsSystem>> carVisualEffects;
    // Kept until Unload, which needs it to unregister the lightmaps again.
    std::unique_ptr<SceneLighting> sceneLighting;
};

LoadedRace& Loaded() {
    return Global<LoadedRace>();
}

/// Readies the model's particles and boost skin, and keeps the skin.
void SpawnCarEffects(const GameplayCarVisualsContainer& visuals, bool isPlayer, Ref<CarVisualEffectsSystem>& kept) {
    if (const auto particles = visuals.rootObject->GetComponentInChildren<CarParticleControllerBehaviour>(true))
        particles->SpawnAllParticles(false);
    if (const auto effects = visuals.rootObject->GetComponentInChildren<CarVisualEffectsSystem>(true)) {
        effects->SpawnEffects(visuals.carBodyVisualsObject, isPlayer);
        // Stays empty for a model without the component, and GetCarVisualsEffects then answers
        // null.
        kept = effects;
    }
}

template <class T>
std::optional<T> EntryOf(const std::vector<T>& entries, size_t index) {
    // Returns a copy, or nothing for an index past the end, which also covers a question asked
    // before any car was set up.
    return index < entries.size() ? std::optional<T>(entries[index]) : std::nullopt;
}

/// Loads as every scene of a race is loaded: additively, and asynchronously when the quality settings say so.
SceneLoader LoadRaceScene(const std::string& name) {
    return SceneLoader(name, Quality::LoadingLoadScreenLoadScenesAsync(), true);
}

/// Standing on the track at that distance, facing along it.
std::optional<Pose> PlacementAt(const ITrack& track, float distance) {
    const auto sample = track.TryGetInterpolatedSampleAtDistance(distance);
    // The track has no sample at that distance; InstantiateAt then places nothing.
    if (!sample)
        return std::nullopt;
    return Pose{.position = sample->position, .rotation = sample->Rotation()};
}

Ref<SceneObject> InstantiateAt(const std::shared_ptr<Template>& source, const std::optional<Pose>& placement) {
    // A race without the template, or a distance that is off the track, gives an empty reference
    // instead of an error. That makes the rigs and dressings optional, and callers that use the
    // object check for it.
    if (!source || !placement)
        return {};
    const Ref<SceneObject> instance = Instantiate(source);
    instance->SetPosition(placement->position);
    instance->SetRotation(placement->rotation);
    return instance;
}

// Does not tell whether the settings hold the parameter: the caller gets a number either way,
// starting from 0.
float CullingFloat(Quality::Name parameter) {
    float value = 0;
    Quality::TryGetFloatParameter(Quality::CullingSetting, parameter, value);
    return value;
}

void StartUnload(std::vector<std::shared_ptr<SceneOperation>>& operations, const std::string& name) {
    // Passes over scenes that were never named or never loaded, so a load that failed halfway can
    // be unloaded too.
    if (!name.empty() && Scenes::IsLoaded(name))
        operations.push_back(Scenes::UnloadAsync(name));
}

} // namespace

// Returns at once. The routine holds its own share of the race, which therefore lives at least as
// long as the loading.
AsyncResult GameplayInitialiser::Initialise(std::shared_ptr<IRace> race) {
    const AsyncResult result = NewResult();
    RoutineRunner::StartRoutine(InitialiseRoutine(result, std::move(race)));
    return result;
}

Routine GameplayInitialiser::InitialiseRoutine(AsyncResult result, std::shared_ptr<IRace> race) {
    // Assigns a fresh value to the same record, so nothing of the last race shows through, and
    // references into it see the new load.
    LoadedRace& loaded = Loaded() = {};
    // The markers of the new track hear the player's distance from their scene's load on; the last race's distance
    // would have them all passed at once.
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->PlayerCarDistance = 0;
    loaded.loadedObjectsParent = SceneObject::Create("Gameplay");
    // The number indexes the list directly, so Range has to leave out its upper bound: with three
    // scenarios it may give 0, 1 or 2.
    loaded.lightingSceneName =
        LightingScenarios[static_cast<size_t>(Random::Range(0, static_cast<int>(LightingScenarios.size())))];

    co_await LoadRaceScene(race->GetTrackSceneName());
    loaded.track = Util::GetFirstComponentInScene<TrackBehaviour>(race->GetTrackSceneName(), 1);
    // A track without baked samples is as useless as none, since the rigs below are placed by
    // sampling it.
    if (!loaded.track || !loaded.track->Samples()) {
        result->SetFailure(Format("The track scene '{0}' holds no baked track", race->GetTrackSceneName()));
        co_return;
    }
    RemoveDistanceLODs(*loaded.track, *race);

    {
        // All three loaders are made before the first is awaited, so the loads can overlap, and
        // the block ends when the slowest is done.
        const SceneLoader environment = LoadRaceScene(race->GetEnvironmentSceneName());
        const SceneLoader audio = LoadRaceScene(race->GetAudioSceneName());
        const SceneLoader animation = LoadRaceScene(race->GetTrackAnimationSceneName());
        co_await environment;
        co_await audio;
        co_await animation;
    }

    bool normalMaps = true;
    Quality::TryGetBoolParameter(Quality::RenderingSetting, Quality::RenderingBaseLayerNormalMapsEnabledParam,
                                 normalMaps);
    // Comes after the four scenes are in, because it searches the materials already loaded. The
    // lighting scene and the cars arrive later and are not covered.
    if (!normalMaps)
        Quality::DisableNormalMaps(Quality::GenerateListOfAllLoadedMaterialsWithNormalMaps(
            {race->GetTrackSceneName(), race->GetEnvironmentSceneName(), race->GetAudioSceneName(),
             race->GetTrackAnimationSceneName()}));

    loaded.environment = Util::GetFirstComponentInScene<EnvironmentBehaviour>(race->GetEnvironmentSceneName(), 1);
    bool removeDressing = false;
    Quality::TryGetBoolParameter(Quality::CullingSetting, Quality::CullingRemoveDistanceTrackDressingParam,
                                 removeDressing);
    int visibilityLevel = 0;
    const bool hasVisibilityLevel = Quality::TryGetIntParameter(
        Quality::CullingSetting, Quality::CullingObjectVisibilityLevelParam, visibilityLevel);
    // A missing environment fails the load only when the settings want something removed from it;
    // otherwise the race goes on without one.
    if ((removeDressing || hasVisibilityLevel) && !loaded.environment) {
        result->SetFailure(Format("The environment scene '{0}' holds no environment, which the quality settings "
                                  "ask to thin out",
                                  race->GetEnvironmentSceneName()));
        co_return;
    }
    if (removeDressing)
        loaded.environment->RemoveObjectsForTrackRange(*loaded.track, *race);
    // Asks whether a level was set, not what it is, so level 0 is applied as well.
    if (hasVisibilityLevel)
        loaded.environment->RemoveObjectsForQualityLevel(visibilityLevel);

    // The scene has to be loaded before it can be made the active one.
    co_await LoadRaceScene(loaded.lightingSceneName);
    Scenes::SetActive(loaded.lightingSceneName);

    // Neither this nor the lighting is required: the director checks both for null.
    loaded.trackAnim = Util::GetFirstComponentInScene<TrackAnimBehaviour>(race->GetTrackAnimationSceneName(), 1);
    loaded.lighting = Util::GetFirstComponentInScene<LightingBehaviour>(loaded.lightingSceneName, 1);

    const TrackBehaviour& track = *loaded.track;
    // Each kind of markup is optional. Corners, transitions and kickers are copied into the record
    // and stay empty if the track has none, while the jumps are shared.
    if (const auto corners = track.CornerMarkupDefinition())
        loaded.trackCornerMarkup = corners->trackCornerMarkups;
    if (const auto transitions = track.CameraTransitionsDefinition())
        loaded.trackCameraTransitions = transitions->cameraTransitions;
    if (const auto kickers = track.KickerDefinition())
        loaded.trackKickerData = kickers->trackKickerDatas;
    if (const auto jumps = track.JumpsDefinition())
        loaded.trackJumpsDefinition = jumps;

    // Waits until all the race's scenes are loaded, so that the registration finds the bake data
    // in each, and applies it only once registered.
    loaded.sceneLighting = std::make_unique<SceneLighting>();
    loaded.sceneLighting->RegisterAllLightmapBakeDataBehaviours();
    loaded.sceneLighting->ApplyLightmapData();

    SetupEndingAndStartSequence(*race);
    // A race may do without a start rig, but a rig must carry start data, since the race's ramp
    // length was to come from it.
    if (loaded.startCameraAnimObject &&
        !loaded.startCameraAnimObject->GetComponentInChildren<GameplayStartData>(true)) {
        result->SetFailure("The start camera rig holds no start data");
        co_return;
    }
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->Track = loaded.track.Get();

    // The cars report to a result of their own, whose message is passed on to the caller
    // unchanged.
    const AsyncResult cars = NewResult();
    co_await SetupCarsForGameplay(cars);
    if (cars->DidSucceed)
        result->SetSuccess();
    else
        result->SetFailure(cars->ErrorMessage);
}

void GameplayInitialiser::SetupEndingAndStartSequence(IRace& race) {
    LoadedRace& loaded = Loaded();
    const ITrack& track = *loaded.track;

    // One pose serves both the start camera and the start dressing, so they line up; the end
    // distance does the same for its camera, dressing and finish line.
    const std::optional<Pose> start = PlacementAt(track, race.GetStartDistance());
    loaded.startCameraAnimObject = InstantiateAt(race.GetStartCameraTemplate(), start);
    if (loaded.startCameraAnimObject) {
        // The length of the ramp is known to the rig, not to the race, so it is handed over as
        // soon as the rig stands.
        if (const auto startData = loaded.startCameraAnimObject->GetComponentInChildren<GameplayStartData>(true))
            race.SetRampEndDelta(startData->RampLength());
    }
    // The result is dropped because nothing asks for the dressing later.
    InstantiateAt(race.GetStartDressingTemplate(), start);

    const std::optional<Pose> end = PlacementAt(track, race.GetEndDistance());
    loaded.endCameraAnimObject = InstantiateAt(race.GetEndCameraTemplate(), end);
    InstantiateAt(race.GetEndDressingTemplate(), end);

    if (const Ref<SceneObject> finish = InstantiateAt(race.GetFinishLineTemplate(), end)) {
        if (const auto line = finish->GetComponentInChildren<FinishLineBehaviour>(true)) {
            // Stored for the director, which picks them up after the load. Without a finish line
            // both stay empty.
            loaded.playerFinishLine = line->playerSide;
            loaded.opponentFinishLine = line->opponentSide;
            const auto sound =
                line->playerSide ? line->playerSide->GetComponent<AudioManagerAnimationEvent>() : nullptr;
            // The race's sound replaces the template's only if it names one, and only on the
            // player's side.
            if (sound && !race.GetFinishLineAudioEvent().empty())
                sound->FmodEvent = race.GetFinishLineAudioEvent();
        }
    }
}

Routine GameplayInitialiser::SetupCarsForGameplay(AsyncResult result) {
    LoadedRace& loaded = Loaded();
    // Sized before anything can fail, so indexes 0 and 1 are valid from here on and a car that did
    // not load leaves an empty entry.
    loaded.carVisuals.assign(2, {});
    loaded.carAudioControllerInitialisers.assign(2, {});
    loaded.carVisualEffects.assign(2, {});

    // A full reload empties the blackboard at once, but stops the race's loading only some frames later.
    const DataManager& blackboard = DataManager::global();
    const std::optional<CarInstanceData> player = blackboard.TryGet(Keys::RACE_PLAYER_CAR);
    const std::optional<OpponentData> opponent = blackboard.TryGet(Keys::RACE_CHALLENGER_DATA);
    if (!player || !opponent) {
        result->SetFailure("The race has no cars");
        co_return;
    }
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    Ref<AssetManagerContext> context = &AssetManagerContext::BaseLayerAssetManagerContext();

    // The player's car comes first, then the opponent's.
    const std::pair<int64_t, const char*> cars[] = {{player->APN, "player"}, {opponent->APN, "opponent"}};
    // The cars load one after the other. If the player's fails, the opponent's is not tried, and
    // the message says which side it was.
    for (size_t index = 0; index < std::size(cars); ++index) {
        const auto& [apn, side] = cars[index];
        const auto model = factory->LoadCarAsync(context, apn, loaded.loadedObjectsParent);
        co_await model;
        if (!model->DidSucceed) {
            result->SetFailure(fmt::format("Failed to load {} car from CarFactory\n{}", side, model->ErrorMessage));
            co_return;
        }
        // Has to come before the effects, which need the new root and the body as separate
        // objects.
        loaded.carVisuals[index] = ReparentVisualsObject(model->Data.CarInstance);
        SpawnCarEffects(loaded.carVisuals[index], index == 0, loaded.carVisualEffects[index]);
        loaded.carAudioControllerInitialisers[index] = {model->Data.EngineSound, model->Data.EngineCharacter};
    }

    // Relies on the camera rigs, which InitialiseRoutine has placed before it calls this. Only the
    // player's car is looked at.
    SetupCameraLookAt(loaded.carVisuals[0].rootObject);
    result->SetSuccess();
}

GameplayCarVisualsContainer GameplayInitialiser::ReparentVisualsObject(Ref<SceneObject> model) {
    // Puts a new root where the model stood, with its name, parent and local pose, and hangs the
    // model beneath it. A model "Car" with children "A" and "B" becomes a root "Car" holding
    // "Car_visuals", "A" and "B" side by side, so the body can be handled apart from the other
    // parts.
    const Ref<SceneObject> root = SceneObject::Create(model->Name(), model->Parent());
    root->SetLocalPosition(model->LocalPosition());
    root->SetLocalRotation(model->LocalRotation());
    root->SetLocalScale(model->LocalScale());
    // Renamed only after the root has taken the plain name.
    model->SetName(model->Name() + "_visuals");
    model->SetParent(root);

    GameplayCarVisualsContainer container{.rootObject = root, .carBodyVisualsObject = model};
    // The count is read once and child 0 is taken every time, because each move shortens the
    // model's list. With three children, a rising index would take the first and the third and
    // miss the second.
    for (int count = model->ChildCount(); count > 0; --count) {
        const Ref<SceneObject> child = model->Child(0);
        child->SetParent(root);
        // Left empty if no child has the wheel root's name.
        if (child->Name() == CarWheelConsts::WheelRootName)
            container.wheelsObject = child;
    }
    return container;
}

void GameplayInitialiser::SetupCameraLookAt(const Ref<SceneObject>& carRoot) {
    for (const Ref<SceneObject>& rig : {Loaded().startCameraAnimObject, Loaded().endCameraAnimObject}) {
        if (!rig)
            continue;
        if (const auto target = rig->GetComponentInChildren<DollycamTargetContainer>(true)) {
            // The target leaves its rig and sits at the car's origin, so from now on it moves with
            // the car.
            target->carTargetObject->SetParent(carRoot);
            target->carTargetObject->SetLocalPosition(Vec3(0));
        }
    }
}

void GameplayInitialiser::RemoveDistanceLODs(TrackBehaviour& track, const IRace& race) {
    // A track without this information keeps all its detail levels.
    Gameplay::BakedTrackInformation* information = track.BakedTrackInformation();
    if (!information)
        return;
    // Each entry takes its distance from its own quality parameter: far, then medium, then near.
    const std::array<LODRemovalSetting, 3> settings{{
        {CullingFloat(Quality::CullingDropTrackFarLodDistanceParam), 0, true},
        {CullingFloat(Quality::CullingDropTrackMediumLodDistanceParam), 2, false},
        {CullingFloat(Quality::CullingDropTrackNearLodDistanceParam), 1, false},
    }};
    information->RemoveLodsOverDistance(race, track, settings);
}

Routine GameplayInitialiser::Unload(std::shared_ptr<IRace> race) {
    // Ends what InitialiseRoutine began, and copes with a load that stopped early. The race must
    // not be null. Apart from the scene lighting, the record is not cleared here but by the next
    // load.
    LoadedRace& loaded = Loaded();
    // The audio manager reads the track every frame, so it lets go before the track's scene goes.
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->Track = nullptr;
    // The car models hang under this object, so they go before the scenes do.
    if (loaded.loadedObjectsParent)
        Destroy(loaded.loadedObjectsParent);

    std::vector<std::shared_ptr<SceneOperation>> unloads;
    for (const std::string& scene :
         {race->GetTrackSceneName(), race->GetEnvironmentSceneName(), race->GetAudioSceneName(),
          race->GetTrackAnimationSceneName(), loaded.lightingSceneName})
        StartUnload(unloads, scene);
    // All the unloads have been started by now, so waiting for them in turn takes about as long as
    // the slowest.
    for (const auto& unload : unloads)
        co_await unload;

    // Unregisters this race's lightmaps before the shared data is cleared and the object is
    // dropped. It is missing if the load failed before the lighting was set up.
    if (loaded.sceneLighting)
        loaded.sceneLighting->UnregisterAll();
    SceneLighting::ClearAllSceneBakedLightingData();
    loaded.sceneLighting.reset();
}

std::optional<GameplayCarVisualsContainer> GameplayInitialiser::GetCarVisualsObject(size_t index) {
    return EntryOf(Loaded().carVisuals, index);
}

std::optional<CarAudioControllerInitialiser> GameplayInitialiser::GetCarAudioControllerInitialiser(size_t index) {
    return EntryOf(Loaded().carAudioControllerInitialisers, index);
}

Ref<CarVisualEffectsSystem> GameplayInitialiser::GetCarVisualsEffects(size_t index) {
    // Null both for an index without an entry and for a car whose model has no effects.
    return EntryOf(Loaded().carVisualEffects, index).value_or(nullptr);
}

// Empty before the first load and after one that found no track, so check it unless the load
// succeeded.
Ref<TrackBehaviour> GameplayInitialiser::Track() {
    return Loaded().track;
}
Ref<IEnvironment> GameplayInitialiser::Environment() {
    return Loaded().environment;
}
Ref<ITrackAnim> GameplayInitialiser::TrackAnim() {
    return Loaded().trackAnim;
}
Ref<ILighting> GameplayInitialiser::Lighting() {
    return Loaded().lighting;
}
Ref<SceneObject> GameplayInitialiser::LoadedObjectsParent() {
    return Loaded().loadedObjectsParent;
}
Ref<SceneObject> GameplayInitialiser::StartCameraAnimObject() {
    return Loaded().startCameraAnimObject;
}
Ref<SceneObject> GameplayInitialiser::EndCameraAnimObject() {
    return Loaded().endCameraAnimObject;
}
Ref<Animator> GameplayInitialiser::PlayerFinishLine() {
    return Loaded().playerFinishLine;
}
Ref<Animator> GameplayInitialiser::OpponentFinishLine() {
    return Loaded().opponentFinishLine;
}
// This and the next two hand out the record's own list, not a copy, so its contents change with
// the next load.
const std::vector<TrackCornerMarkup>& GameplayInitialiser::TrackCornerMarkup() {
    return Loaded().trackCornerMarkup;
}
const std::vector<CoreCarCameraTransition>& GameplayInitialiser::TrackCameraTransitions() {
    return Loaded().trackCameraTransitions;
}
const std::vector<TrackKickerData>& GameplayInitialiser::TrackKickerData() {
    return Loaded().trackKickerData;
}
std::shared_ptr<const TrackJumpsDefinition> GameplayInitialiser::TrackJumpsDefinition() {
    // Can be used without a null check; a track without jumps gives an empty definition.
    return Loaded().trackJumpsDefinition;
}
const std::string& GameplayInitialiser::LightingSceneName() {
    // Empty until a load has begun; from then on it names the chosen scene, even before that scene
    // is loaded.
    return Loaded().lightingSceneName;
}

} // namespace Gameplay
