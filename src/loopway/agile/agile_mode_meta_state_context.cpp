/*
 * Brings agile mode up and takes it down again. Entering creates the portal listener, finds the
 * challenge manager in the scene and waits for its definitions before reporting success. From then
 * on Update drives both, and leaving drops them. The two ways back to the front end differ just in
 * the transition data they hand to SwitchContext.
 */
#include "loopway/agile/agile_mode_meta_state_context.h"

#include "app/core/loading_screen_transition_data.h"
#include "app/core/util.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "carview/effects/camera_effects_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend/context/frontend_transition_data.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/loopway_manager_behaviour.h"

namespace Loopway {

REGISTER_CONTEXT(AgileMode, AgileModeMetaStateContext);

AgileModeMetaStateContext::AgileModeMetaStateContext() = default;
AgileModeMetaStateContext::~AgileModeMetaStateContext() = default;

Routine AgileModeMetaStateContext::EnterContextRoutine(AsyncResult result) {
    _portalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(
        this, SharedVars().ScreenManager, [self = Ref<AgileModeMetaStateContext>(this)] {
            // The listener keeps this callback, so it holds a Ref and tests it on the call instead
            // of relying on a bare this.
            if (self)
                self->SwitchToFrontendBecauseOfPortal();
        });
    ChallengeManager = Util::GetFirstComponentInScene<AgileChallengeManager>("MetaState_AgileMode", 8);
    if (const Ref<AgileChallengeManager> manager = ChallengeManager) {
        manager->Setup();
        // Success is reported after this wait, so whoever waits for the entry finds the manager
        // with its definitions gathered.
        co_await manager->GatherDefinitionsByLable();
    }
    result->SetSuccess();
    if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
        hub->SetShouldBeInFastMode(true);
}

Routine AgileModeMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const auto cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    result->SetSuccess();
    if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
        hub->SetShouldBeInFastMode(false);
    if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance())
        manager->OnStateExiting();
    // Update tests both members before use, so clearing them here ends its work on them even if
    // another frame comes.
    _portalDisconnectListener.reset();
    ChallengeManager = {};
    co_return;
}

void AgileModeMetaStateContext::Update(float dt) {
    if (_portalDisconnectListener)
        _portalDisconnectListener->Update();
    if (ChallengeManager)
        ChallengeManager->_Update(dt);
}

void AgileModeMetaStateContext::SwitchToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    // Names the mode being left and sets no target screen; the portal path below does the reverse.
    data->ReturningFrom = MetaStateContextType::AgileMode;
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    SwitchContext(MetaStateContextType::Frontend, data);
}

void AgileModeMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->ScreenForReturn = ScreenEnums::PHYSICAL_PLAY_SELECTION;
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    SwitchContext(MetaStateContextType::Frontend, data);
}

} // namespace Loopway
