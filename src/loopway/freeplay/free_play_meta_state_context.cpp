/*
 * Runs the free-play context. Entry creates a listener for a dropped portal, Update drives it, and
 * exit takes it down, so code that uses the listener checks for null. Both ways out end in
 * SwitchContext to the front end: SwitchToFrontend on a plain exit, and
 * SwitchToFrontendBecauseOfPortal from the listener's callback.
 */
#include "loopway/freeplay/free_play_meta_state_context.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "carview/effects/camera_effects_manager.h"
#include "frontend/context/frontend_transition_data.h"

namespace Loopway {

REGISTER_CONTEXT(FreePlay, FreePlayMetaStateContext);

// Defined here, where the listener's type is complete: the header just declares it, and unique_ptr
// needs the whole type to delete it.
FreePlayMetaStateContext::FreePlayMetaStateContext() = default;
FreePlayMetaStateContext::~FreePlayMetaStateContext() = default;

Routine FreePlayMetaStateContext::EnterContextRoutine(AsyncResult result) {
    // The callback holds a bare `this`. That works because the context owns the listener.
    _portalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(
        this, SharedVars().ScreenManager, [this] { SwitchToFrontendBecauseOfPortal(); });
    result->SetSuccess();
    co_return;
}

Routine FreePlayMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const Ref<CameraEffectsManager> cameras = ApplicationBehaviour::CameraEffectsManager())
        cameras->UnregisterAllSceneCameras();
    _portalDisconnectListener.reset();
    result->SetSuccess();
    co_return;
}

void FreePlayMetaStateContext::Update(float) {
    if (_portalDisconnectListener)
        _portalDisconnectListener->Update();
}

void FreePlayMetaStateContext::SwitchToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->ReturningFrom = MetaStateContextType::FreePlay;
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    SwitchContext(MetaStateContextType::Frontend, data);
}

// Names the screen to land on, where SwitchToFrontend sets ReturningFrom instead.
void FreePlayMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->ScreenForReturn = ScreenEnums::PHYSICAL_PLAY_SELECTION;
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    SwitchContext(MetaStateContextType::Frontend, data);
}

} // namespace Loopway
