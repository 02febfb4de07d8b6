/*
 * Runs the speed trap's stay: entering creates the portal watch, each update drives it, and
 * leaving unregisters the scene cameras. Two ways lead back to the frontend, one for an ordinary
 * exit and one for a lost portal.
 */
#include "minigames/speedtrap/speed_trap_meta_state_context.h"

#include "app/core/loading_screen_transition_data.h"
#include "carview/effects/camera_effects_manager.h"
#include "frontend/context/frontend_transition_data.h"

namespace Nimbra {

REGISTER_CONTEXT(SpeedTrap, SpeedTrapMetaStateContext);

Routine SpeedTrapMetaStateContext::EnterContextRoutine(AsyncResult result) {
    // The callback may fire when the context has gone, so it holds a Ref and tests it instead of
    // using a bare this.
    PortalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(
        this, SharedVars().ScreenManager, [self = Ref<SpeedTrapMetaStateContext>(this)] {
            if (self)
                self->SwitchToFrontendBecauseOfPortal();
        });
    result->SetSuccess();
    co_return;
}

Routine SpeedTrapMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const auto cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    result->SetSuccess();
    co_return;
}

void SpeedTrapMetaStateContext::Update(float) {
    // Empty until EnterContextRoutine has run.
    if (PortalDisconnectListener)
        PortalDisconnectListener->Update();
}

void SpeedTrapMetaStateContext::SwitchToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For();
    data->ReturningFrom = MetaStateContextType::SpeedTrap;
    SwitchContext(MetaStateContextType::Frontend, data);
}

void SpeedTrapMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For();
    // Names the screen to open, where the ordinary exit names the context it came from.
    data->ScreenForReturn = ScreenEnums::RACEWAY_MENU;
    SwitchContext(MetaStateContextType::Frontend, data);
}

} // namespace Nimbra
