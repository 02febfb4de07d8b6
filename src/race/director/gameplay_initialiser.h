#pragma once

#include "app/core/async_request_result.h"
#include "audio/engine/car_audio_controller.h"
#include "race/track/environment.h"
#include "race/track/scene_lighting.h"
#include "race/track/track_animation.h"
#include "race/track/track_markup.h"
#include "race/visuals/car_visuals_controller.h"

namespace Gameplay {

class CarVisualEffectsSystem;
struct CoreCarCameraTransition;
class TrackBehaviour;

/// Loads into the engine what a race needs, and unloads it again: the race's scenes and lighting, the rigs at the
/// start and the end, the finish line and both car models.
class GameplayInitialiser {
public:
    static constexpr std::array<const char*, 3> LightingScenarios = {
        "Scene_LightingScenario_BlueSky", "Scene_LightingScenario_MidAft", "Scene_LightingScenario_Sunset"};

    /// Fails naming the first thing that the race cannot do without.
    static AsyncResult Initialise(std::shared_ptr<IRace> race);
    static Routine Unload(std::shared_ptr<IRace> race);

    /// Each absent when the race has none, or the index is out of range.
    static std::optional<GameplayCarVisualsContainer> GetCarVisualsObject(size_t index);
    static std::optional<CarAudioControllerInitialiser> GetCarAudioControllerInitialiser(size_t index);
    static Ref<CarVisualEffectsSystem> GetCarVisualsEffects(size_t index);

    static GameplayCarVisualsContainer ReparentVisualsObject(Ref<SceneObject> model);

    static Ref<TrackBehaviour> Track();
    static Ref<IEnvironment> Environment();
    static Ref<ITrackAnim> TrackAnim();
    static Ref<ILighting> Lighting();
    static Ref<SceneObject> LoadedObjectsParent();
    static Ref<SceneObject> StartCameraAnimObject();
    static Ref<SceneObject> EndCameraAnimObject();
    static Ref<Animator> PlayerFinishLine();
    static Ref<Animator> OpponentFinishLine();
    static const std::vector<TrackCornerMarkup>& TrackCornerMarkup();
    static const std::vector<CoreCarCameraTransition>& TrackCameraTransitions();
    static const std::vector<TrackKickerData>& TrackKickerData();
    static std::shared_ptr<const TrackJumpsDefinition> TrackJumpsDefinition();
    static const std::string& LightingSceneName();

private:
    static Routine InitialiseRoutine(AsyncResult result, std::shared_ptr<IRace> race);
    static Routine SetupCarsForGameplay(AsyncResult result);
    static void SetupEndingAndStartSequence(IRace& race);
    static void SetupCameraLookAt(const Ref<SceneObject>& carRoot);
    static void RemoveDistanceLODs(TrackBehaviour& track, const IRace& race);
};

} // namespace Gameplay
