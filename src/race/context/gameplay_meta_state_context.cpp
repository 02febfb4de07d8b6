/*
 * Runs the race's play context, from preparing shared services to returning to the front end.
 * Entering loads a race through a new GameplayDirector and starts it; Update then steps the
 * director and opens the result screen once. Loading and unloading run as separate routines that
 * report through an AsyncResult, so callers can wait for them. Leaving undoes the input and music
 * settings and releases the director, unloading its race first if that has not happened.
 */
#include "race/context/gameplay_meta_state_context.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "audio/audio_manager.h"
#include "carview/effects/height_fog_behaviour.h"
#include "content/assets/asset_manager_context.h"
#include "engine/input/input.h"
#include "frontend/context/frontend_transition_data.h"
#include "gamedata/catalogue/definitions.h"
#include "race/director/gameplay_director.h"

namespace Nimbra {

using Music = AudioManagerMusicBehaviour::Context;

REGISTER_CONTEXT(Gameplay, GameplayMetaStateContext);

// Both are defined here, where GameplayDirector is a complete type; the header only declares it,
// and the unique_ptr needs the full type to destroy it.
GameplayMetaStateContext::GameplayMetaStateContext() = default;
GameplayMetaStateContext::~GameplayMetaStateContext() = default;

Ref<GameplayMetaStateContext> GameplayMetaStateContext::Current() {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts ? contexts->GetCurrentContext().As<GameplayMetaStateContext>() : nullptr;
}

Routine GameplayMetaStateContext::EnterContextRoutine(AsyncResult result) {
    HeightFogBehaviour::SetDefaults();
    co_await Definitions::UnloadMetagameCommon();
    AssetManagerContext::BaseLayerAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "Base Layer");
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->SetMusicContext(Music::Gameplay);
    // Both input settings last beyond this context, so ExitContextRoutine has to turn them off
    // again.
    Input::SetMultiTouchEnabled(true);
    Input::SetKeyboardFingers(true);

    const AsyncResult loaded = LoadAndSetupCoreGameLoop();
    co_await loaded;
    // Set before the result is settled, because WantsFirstScreen answers from it and Update uses
    // it to go back to the front end.
    _loadFailed = !loaded->DidSucceed;
    if (_loadFailed) {
        Log::Warning("The race could not be loaded: {}", loaded->ErrorMessage);
        result->SetFailure(loaded->ErrorMessage);
    } else {
        result->SetSuccess();
    }
}

Routine GameplayMetaStateContext::ExitContextRoutine(AsyncResult result) {
    HeightFogBehaviour::SetDefaults();
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->SetMusicContext(Music::None);
    // Left some other way than through the result screen, as when a car fails to load mid-race, the race still
    // holds its scenes, rigs and cars, which would otherwise stay in the world for good.
    if (_gameplayDirector && !_gameplayDirector->unloaded)
        co_await _gameplayDirector->UnloadNow();
    // From here Director() is absent and Update does nothing, so this must come after the unload,
    // which still needs the object.
    _gameplayDirector.reset();
    _hasSetRaceResults = false;
    AssetManagerContext::BaseLayerAssetManagerContext().DeInit();
    Input::SetMultiTouchEnabled(false);
    Input::SetKeyboardFingers(false);
    result->SetSuccess();
}

void GameplayMetaStateContext::Update(float /*dt*/) {
    // The switch that failed to load the race had to end before another could begin. Nothing was raced, so the
    // front end opens as it would at boot.
    if (std::exchange(_loadFailed, false)) {
        const auto data = std::make_shared<FrontendTransitionData>();
        data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
        SwitchContext(MetaStateContextType::Frontend, data);
        return;
    }
    if (!_gameplayDirector)
        return;
    // Stepped before the check below, so a race that ends in this step opens its result screen in
    // the same one.
    _gameplayDirector->Update();
    // The exchange runs only once raceDone is true, so the flag cannot be used up early, and later
    // steps do not ask for the screen again.
    if (_gameplayDirector->raceDone && !std::exchange(_hasSetRaceResults, true))
        WhenScreensCanChange([this] { TransitionScreen(nullptr, UIActions::SetScreen, ScreenEnums::RACE_RESULT); });
}

bool GameplayMetaStateContext::IsRaceDone() const {
    return _gameplayDirector && _gameplayDirector->raceDone;
}

AsyncResult GameplayMetaStateContext::LoadAndSetupCoreGameLoop() {
    const AsyncResult result = NewResult();
    if (_startCoreGameLoopRoutineRunning) {
        result->SetFailure("A race is loading already");
        return result;
    }
    // Raised before the routine starts, so a second call is refused from this point on.
    _startCoreGameLoopRoutineRunning = true;
    RoutineRunner::StartRoutine(LoadRoutine(result));
    return result;
}

Routine GameplayMetaStateContext::LoadRoutine(AsyncResult result) {
    _startCoreGameLoopRoutineRunning = true;
    // The new director is built first and then replaces the earlier one, which is destroyed by the
    // assignment.
    _gameplayDirector = std::make_unique<Gameplay::GameplayDirector>();
    _hasSetRaceResults = false;

    const AsyncResult initialised = _gameplayDirector->Initialise();
    co_await initialised;
    // Cleared before the outcome is looked at, so a failed load does not block the next attempt.
    _startCoreGameLoopRoutineRunning = false;
    if (!initialised->DidSucceed) {
        result->SetFailure(initialised->ErrorMessage);
        co_return;
    }
    // The race is started before success is reported, so whoever waits on the result finds it
    // running.
    StartCoreGameLoop();
    result->SetSuccess();
}

// Needs a director, so a load must have created one first.
void GameplayMetaStateContext::StartCoreGameLoop() {
    _gameplayDirector->GameplayRun();
}

AsyncResult GameplayMetaStateContext::ExitCoreGameLoop() {
    const AsyncResult result = NewResult();
    RoutineRunner::StartRoutine(UnloadRoutine(result));
    return result;
}

// Asks the director to unload, looks again each frame until it reports unloaded, and only then
// calls DeInit. The director object stays until the next load or the exit from this context; its
// unloaded flag is what keeps ExitContextRoutine from unloading a second time.
Routine GameplayMetaStateContext::UnloadRoutine(AsyncResult result) {
    _gameplayDirector->GameplayUnload();
    while (!_gameplayDirector->unloaded)
        co_await NextFrame{};
    _gameplayDirector->DeInit();
    result->SetSuccess();
}

void GameplayMetaStateContext::SwitchToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    // Tells the front end that it is entered from a race; the failed-load path in Update leaves
    // this unset.
    data->ReturningFrom = MetaStateContextType::Gameplay;
    SwitchContext(MetaStateContextType::Frontend, data);
}

} // namespace Nimbra
