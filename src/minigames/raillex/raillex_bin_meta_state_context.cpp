/*
 * Carries the guided build from entering to leaving. Entering fills the definition list that the
 * choice screen shows; SetTrack then instantiates a definition's template and sizes the step
 * counters to match; leaving destroys the track and releases the loaded assets. The ways back to
 * the front end differ in the return data they give to SwitchToFrontendWith. One ID, renewed on
 * entry, ties a visit's analytics records together.
 */
#include "minigames/raillex/raillex_bin_meta_state_context.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/scene/scenes.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend/context/frontend_transition_data.h"
#include "minigames/raillex/raillex_bin_track.h"

#include <cmath>

namespace Nimbra {

REGISTER_CONTEXT(RaillexBin, RaillexBinMetaStateContext);

namespace {

/// Whole seconds, halves going to the even neighbour.
int WholeSeconds(float seconds) {
    // Relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
    return static_cast<int>(std::nearbyint(seconds));
}

} // namespace

Routine RaillexBinMetaStateContext::EnterContextRoutine(AsyncResult result) {
    RenewRaillexID();
    // A name that fails to load, or whose template does, leaves no gap: if the second fails, the
    // list holds the first, third and fourth, and the second button shows the third. The waits
    // spread the loads over several frames instead of one long one.
    for (const std::string_view name : _definitionNames) {
        auto loaded =
            Resources::Load<RaillexBinConfigurationDefinition>(fmt::format("raillex/configurations/{}", name));
        co_await NextFrame{};
        if (!loaded)
            continue;
        if (!loaded->SpritePath.empty())
            loaded->LoadedSprite = Resources::LoadSprite(loaded->SpritePath);
        co_await NextFrame{};
        loaded->LoadedBuildTemplate = Resources::Load<Template>(loaded->BuildTemplatePath);
        co_await NextFrame{};
        // A configuration that cannot be built is not offered.
        if (loaded->LoadedBuildTemplate)
            _definitions.push_back(std::move(loaded));
    }
    // Cleared first so that a scene without the behaviour leaves null and not a reference from an
    // earlier visit. SetTrack checks for null, and entering succeeds either way.
    SceneBehaviour = nullptr;
    for (const Ref<SceneObject>& root : Scenes::RootObjects(SceneName)) {
        if ((SceneBehaviour = root->GetComponent<RaillexSceneBehaviour>()))
            break;
    }
    result->SetSuccess();
}

Routine RaillexBinMetaStateContext::ExitContextRoutine(AsyncResult result) {
    co_await NextFrame{};
    if (TrackBehaviour)
        Destroy(Ref<SceneObject>(&TrackBehaviour->GetObject()));
    TrackBehaviour = nullptr;
    // Assets are released through the definitions themselves, because
    // SelectedConfigurationDefinition may still hold one after the list is cleared. SetTrack
    // builds nothing from a definition whose template is gone.
    for (const auto& definition : _definitions) {
        definition->LoadedSprite = {};
        definition->LoadedBuildTemplate = nullptr;
    }
    _definitions.clear();
    ClearFlowStack();
    result->SetSuccess();
}

// A null definition, or one without a template, still removes the old track and leaves
// TrackBehaviour null.
void RaillexBinMetaStateContext::SetTrack(const std::shared_ptr<RaillexBinConfigurationDefinition>& definition) {
    if (TrackBehaviour)
        Destroy(Ref<SceneObject>(&TrackBehaviour->GetObject()));
    TrackBehaviour = nullptr;
    TrackLoading = true;
    if (definition && definition->LoadedBuildTemplate) {
        const Ref<SceneObject> track = Instantiate(definition->LoadedBuildTemplate);
        TrackBehaviour = track ? track->GetComponent<RaillexTrackBehaviour>() : nullptr;
    }
    // Without the scene's camera the end plays without moving it.
    if (TrackBehaviour && TrackBehaviour->EndAnimation() && SceneBehaviour && SceneBehaviour->MainCam())
        TrackBehaviour->EndAnimation()->SetBinding(std::string(CameraTrackName),
                                                   Ref<SceneObject>(&SceneBehaviour->MainCam()->GetObject()));
    TrackLoading = false;
    // Must follow the assignment of TrackBehaviour, so that a step's index is valid in both
    // vectors: a track of 12 steps gives 12 zeros in each, and no track gives empty vectors.
    const size_t steps = TrackBehaviour ? TrackBehaviour->Steps().size() : 0;
    EventBuildStepTimes.assign(steps, 0.f);
    EventBuildStepViews.assign(steps, 0);
}

void RaillexBinMetaStateContext::PostEvent(const std::string& productChoice, const std::string& configurationChoice,
                                           const std::string& stage, const std::string& status, float timePreparing,
                                           const std::vector<float>* timeBuilding,
                                           const std::vector<int>* buildStepViews) const {
    AnalyticsManager::EventDispatch::Numbers building;
    // Each step is rounded by itself, so the parts may not add up to the rounded total: 1.4 and
    // 1.4 are sent as 1 and 1.
    if (timeBuilding)
        std::ranges::transform(*timeBuilding, std::back_inserter(building), WholeSeconds);
    auto* analytics = Analytics();
    // Without an analytics manager the record is dropped, not queued.
    if (!analytics)
        return;
    const AnalyticsManager::EventDispatch::Numbers views =
        buildStepViews ? *buildStepViews : AnalyticsManager::EventDispatch::Numbers{};
    analytics->PostRaillexConstructionEvent(productChoice, configurationChoice, stage, status,
                                            WholeSeconds(timePreparing), building, views, _eventRaillexID);
}

void RaillexBinMetaStateContext::RenewRaillexID() {
    _eventRaillexID = Random::NewGuid();
}

void RaillexBinMetaStateContext::SwitchToFrontendWith(std::shared_ptr<UITransitionData> dataForReturn, bool returning,
                                                      std::optional<ScreenEnums> screenForReturn) {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    // Backing out leaves ReturningFrom at its default; the raceway, race mode and speeder exits
    // set it.
    if (returning)
        data->ReturningFrom = MetaStateContextType::RaillexBin;
    data->ScreenForReturn = screenForReturn;
    data->DataForReturn = std::move(dataForReturn);
    SwitchContext(MetaStateContextType::Frontend, data);
}

void RaillexBinMetaStateContext::SwitchBackToFrontend() {
    SwitchToFrontendWith(nullptr, false, ScreenToBackOut);
}

void RaillexBinMetaStateContext::SwitchToFrontendRaceway() {
    SwitchToFrontendWith(nullptr, true, std::nullopt);
}

namespace {

/// The front end's own operation, to run at the end of a sequence that it shows.
std::function<void()> FrontendAction(void (FrontendMetaStateContext::*operation)()) {
    // The front end is looked up now, but the operation runs later, when the sequence calls it. If
    // the front end isn't found the result is an empty function, which throws
    // std::bad_function_call when called untested.
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const Ref<FrontendMetaStateContext> frontend =
        contexts ? contexts->GetContext<FrontendMetaStateContext>(MetaStateContextType::Frontend) : nullptr;
    return frontend ? frontend->SwitchAction(operation) : std::function<void()>();
}

} // namespace

void RaillexBinMetaStateContext::SwitchToRacemode(const Ref<NimbraUIScreenManager>& screenManager) {
    const ScreenSequence sequence = NimbraSequentialsHelper::CreateRaceModeSequence(screenManager);
    // Must be set before the switch, because the sequence travels to the front end as
    // DataForReturn.
    sequence->switchContextFunction = FrontendAction(&FrontendMetaStateContext::SwitchToRaillexLapMode);
    SwitchToFrontendWith(sequence, true, std::nullopt);
}

void RaillexBinMetaStateContext::SwitchToSpeeder(const Ref<NimbraUIScreenManager>& screenManager) {
    const ScreenSequence sequence = NimbraSequentialsHelper::CreateSpeederSequence(MiniGames::Speeder, screenManager);
    sequence->switchContextFunction = FrontendAction(&FrontendMetaStateContext::SwitchToSpeedTrap);
    SwitchToFrontendWith(sequence, true, std::nullopt);
}

} // namespace Nimbra
