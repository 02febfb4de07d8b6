/*
 * Sets up and tears down the slingshot scene around the play: assets, automatic physics, camera,
 * first screen and portal listeners. Entering waits until the screen manager accepts a change
 * before it shows the first screen, and leaving undoes the setup. While the context lasts it
 * listens for one portal event at a time, disconnect while linked and connect while not, and each
 * handler swaps to the other. Losing the portal queues a prompt, which a quick reconnection drops
 * again; from that prompt, or from the playground itself, control goes back to the frontend.
 */
#include "minigames/playground/slingshot_meta_state_context.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/util.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "carview/effects/camera_effects_manager.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/cameras/camera.h"
#include "engine/physics/physics.h"
#include "frontend/context/frontend_transition_data.h"

namespace Nimbra {

using Hw = QXKitEvent::Type;

REGISTER_CONTEXT(Slingshot, SlingshotMetaStateContext);

Routine SlingshotMetaStateContext::EnterContextRoutine(AsyncResult result) {
    // SlingshotManager loads its car models through this context, so it has to be ready before
    // play begins; ExitContextRoutine releases it.
    AssetManagerContext::BaseLayerAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "Base Layer");
    // The playground's cars and crates are rigid bodies, which move only while the physics runs by itself.
    Physics::SetAutoSimulation(true);
    _mainCamera = Util::GetFirstComponentInScene<Camera>(SceneName, 2, "MainCamera");
    // A scene without this camera is still entered, and the camera manager is simply left as it
    // was.
    if (_mainCamera) {
        if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance()) {
            cameras->RegisterSceneCamera(_mainCamera);
            cameras->SetActiveCamera(_mainCamera);
        }
    }
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    // The how-to screen comes first unless the player has opted out of it. With no FTUE manager
    // there is no such choice to read, so it is shown.
    const ScreenEnums first = ftue && ftue->DontShowMeAgain(FTUEManager::FTUE_Screen::HowToSlingshot)
                                  ? ScreenEnums::SLINGSHOT
                                  : ScreenEnums::HOWTOSLINGSHOT;
    const auto screens = SharedVars().ScreenManager;
    // A screen change asked for while another is under way has to wait its turn. Without a screen
    // manager both the wait and the transition are skipped.
    while (screens && !screens->CanDoAction(UIActions::SetScreen))
        co_await NextFrame{};
    if (screens)
        TransitionScreen(nullptr, UIActions::SetScreen, first, nullptr);
    // Opened with no portal linked, as its launch option can be at a first start, it asks for one at once; else
    // when the portal goes.
    if (IsPortalConnected())
        QXKitBehaviour::Register(Hw::disconnect, this, &SlingshotMetaStateContext::OnPortalDisconnected);
    else
        OnPortalDisconnected({});
    result->SetSuccess();
}

Routine SlingshotMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    AssetManagerContext::BaseLayerAssetManagerContext().DeInit();
    // Either listener may be the registered one, depending on whether the portal is linked, so
    // both are removed. One left behind would call into a context that has ended.
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &SlingshotMetaStateContext::OnPortalDisconnected);
    QXKitBehaviour::DeRegister(Hw::connect, this, &SlingshotMetaStateContext::OnPortalConnected);
    Physics::SetAutoSimulation(false);
    _mainCamera = nullptr;
    result->SetSuccess();
    co_return;
}

// Also called straight from EnterContextRoutine when no portal is linked; the disconnect listener
// is then not registered yet, and its removal has nothing to undo.
void SlingshotMetaStateContext::OnPortalDisconnected(const QXKitEvent&) {
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &SlingshotMetaStateContext::OnPortalDisconnected);
    QXKitBehaviour::Register(Hw::connect, this, &SlingshotMetaStateContext::OnPortalConnected);
    // The prompt may have to wait for a running transition, so the current screen is looked up
    // inside the callback, when the change really happens, and not when the portal goes.
    WhenScreensCanChange([this] {
        const auto screens = SharedVars().ScreenManager;
        const ScreenSequence prompt = NewSequence();
        // Runs when the prompt asks to leave, which can be much later, so the context is held by a
        // Ref and tested first.
        prompt->switchContextFunction = [self = Ref<SlingshotMetaStateContext>(this)] {
            if (self)
                self->SwitchToFrontendBecauseOfPortal();
        };
        TransitionScreen(screens ? screens->GetCurrentScreen().Get() : nullptr, UIActions::SetScreen,
                         ScreenEnums::CONNECT_LOOPWAY, prompt);
    });
}

void SlingshotMetaStateContext::OnPortalConnected(const QXKitEvent&) {
    QXKitBehaviour::Register(Hw::disconnect, this, &SlingshotMetaStateContext::OnPortalDisconnected);
    QXKitBehaviour::DeRegister(Hw::connect, this, &SlingshotMetaStateContext::OnPortalConnected);
    // Back before the prompt could come in.
    _pendingScreenChange.Drop();
}

// The way back when an unscanned car calls for it: the frontend is told which context the player
// comes from.
void SlingshotMetaStateContext::SwitchToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    data->ReturningFrom = MetaStateContextType::Slingshot;
    SwitchContext(MetaStateContextType::Frontend, data);
}

// The way back from the portal prompt: it names the screen to open, the physical play selection,
// and leaves ReturningFrom unset.
void SlingshotMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    data->ScreenForReturn = ScreenEnums::PHYSICAL_PLAY_SELECTION;
    SwitchContext(MetaStateContextType::Frontend, data);
}

} // namespace Nimbra
