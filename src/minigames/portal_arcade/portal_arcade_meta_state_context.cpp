/*
 * Makes the portal arcade a state of the app. The constructor fills a map from game to model
 * factory and definition path; entering looks up the requested game there, builds its controller
 * and awaits the controller's Init. Leaving awaits the controller's DeInit and undoes what
 * entering changed: physics, music and the disconnect listener. In between, Update polls that
 * listener, and the player can replay or go back to the frontend.
 */
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "audio/audio_manager.h"
#include "content/assets/asset_manager_context.h"
#include "engine/physics/physics.h"
#include "frontend/context/frontend_transition_data.h"
#include "minigames/portal_arcade/portal_arcade_transition_data.h"

namespace Nimbra {

REGISTER_CONTEXT(PortalArcade, PortalArcadeMetaStateContext);

PortalArcadeMetaStateContext::PortalArcadeMetaStateContext() {
    // The calls come back to RegisterMiniGameModel below, so the map is complete before a game can
    // be requested.
    PortalArcadeMiniGameManager::RegisterMiniGameModels(*this);
}

PortalArcadeMetaStateContext::~PortalArcadeMetaStateContext() = default;

// The first registration of a game wins: a second one leaves the entry as it was and returns
// false.
bool PortalArcadeMetaStateContext::RegisterMiniGameModel(
    MiniGames game, std::function<std::unique_ptr<IPortalArcadeGameplayModel>()> make, std::string definitionPath) {
    return _controllerFunctorMap.emplace(game, Functor{std::move(make), std::move(definitionPath)}).second;
}

// Null means that the game is not registered or its definition did not load; the caller treats
// both as a failed entry.
std::unique_ptr<PortalArcadeGameController> PortalArcadeMetaStateContext::CreateController(MiniGames game) const {
    const auto functor = _controllerFunctorMap.find(game);
    if (functor == _controllerFunctorMap.end())
        return nullptr;
    std::unique_ptr<IPortalArcadeGameplayModel> model = functor->second.make();
    if (!model->LoadDefinition(functor->second.gameDefinitionPath))
        return nullptr;
    auto controller = std::make_unique<PortalArcadeGameController>(std::move(model));
    // Set before Init, because the routines that Init starts go through this manager for their
    // screens.
    controller->ScreenManager = SharedVars().ScreenManager;
    return controller;
}

Routine PortalArcadeMetaStateContext::EnterContextRoutine(AsyncResult result) {
    AssetManagerContext::BaseLayerAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "Base Layer");
    _portalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(
        this, SharedVars().ScreenManager, [self = Ref<PortalArcadeMetaStateContext>(this)] {
            // The listener's callback holds a Ref and checks it, so a call after this context is
            // gone does nothing.
            if (self)
                self->SwitchToFrontendBecauseOfPortal();
        });
    Physics::SetAutoSimulation(true);
    const auto data = GetTransitionData<PortalArcadeTransitionData>();
    if (!data) {
        result->SetFailure("");
        co_return;
    }
    // Remembered for the exit, which decides by it whether to restart the music.
    _miniGameIdentifier = data->MiniGame;
    // Checked before the music is touched, so an unknown game fails without silencing it.
    if (!_controllerFunctorMap.contains(_miniGameIdentifier)) {
        result->SetFailure("");
        co_return;
    }
    // The reactor is played without the app's music; ExitContextRoutine starts it again.
    if (_miniGameIdentifier == MiniGames::Reactor) {
        if (const Ref<AudioManager> audio = AudioManager::instance())
            audio->StopMusic();
    }
    _controller = CreateController(_miniGameIdentifier);
    if (!_controller) {
        result->SetFailure("");
        co_return;
    }
    const AsyncResult started = NewResult();
    co_await _controller->Init(_miniGameIdentifier, started);
    if (started->DidSucceed)
        result->SetSuccess();
    else
        result->SetFailure("");
}

Routine PortalArcadeMetaStateContext::ExitContextRoutine(AsyncResult result) {
    AssetManagerContext::BaseLayerAssetManagerContext().DeInit();
    if (_miniGameIdentifier == MiniGames::Reactor) {
        if (const Ref<AudioManager> audio = AudioManager::instance())
            audio->PlayMusic();
    }
    bool released = true;
    // There is no controller when entering failed early; leaving then still counts as a success.
    if (_controller) {
        const AsyncResult done = NewResult();
        co_await _controller->DeInit(done);
        released = done->DidSucceed;
        // Destroyed after its DeInit has ended, since that routine runs on the controller's
        // members.
        _controller.reset();
    }
    // Whatever the release came to, the rest of the game runs without automatic physics.
    Physics::SetAutoSimulation(false);
    _portalDisconnectListener.reset();
    // Reported last, so that physics and the listener are dealt with even when the release failed.
    if (released)
        result->SetSuccess();
    else
        result->SetFailure("");
}

void PortalArcadeMetaStateContext::Update(float) {
    if (_portalDisconnectListener)
        _portalDisconnectListener->Update();
}

std::string PortalArcadeMetaStateContext::GetSecondaryIdentifier() const {
    const auto data = GetTransitionData<PortalArcadeTransitionData>();
    return data ? std::string(EnumName(data->MiniGame)) : std::string{};
}

// Returns false and changes nothing while the screen cannot be switched, so the caller may try
// again.
bool PortalArcadeMetaStateContext::SwitchToFrontend() {
    if (!CanDoAction(UIActions::SetScreen))
        return false;
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    data->ReturningFrom = MetaStateContextType::PortalArcade;
    return SwitchContext(MetaStateContextType::Frontend, data);
}

// Unlike SwitchToFrontend this does not ask whether a screen change is possible, as the portal is
// already gone. It leads to the physical play selection screen.
void PortalArcadeMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    data->ScreenForReturn = ScreenEnums::PHYSICAL_PLAY_SELECTION;
    SwitchContext(MetaStateContextType::Frontend, data);
}

// Restarts from the intro and cuts off the stage in progress; does nothing before a controller
// exists.
void PortalArcadeMetaStateContext::ReplayGame() {
    if (_controller)
        _controller->Reset();
}

} // namespace Nimbra
