/*
 * Gives the rest of the program static access to the services of the running application. Each
 * accessor reads one slot through Services(), which finds the application through Instance(). The
 * result is an empty reference when there is no application or when the slot is not filled, so
 * test it before use.
 */
#include "app/core/app_services.h"

namespace Nimbra {

// ApplicationBehaviour::OnAwake sets this global; until then it is empty.
Ref<ApplicationBehaviour> ApplicationBehaviour::Instance() {
    return Global<Ref<ApplicationBehaviour>>();
}

const AppServices& ApplicationBehaviour::Services() {
    // An empty record stands in while there is no application, so a reference can be returned and
    // no accessor needs a null test of its own.
    static const AppServices none;
    const Ref<ApplicationBehaviour> app = Instance();
    return app ? *app->_services : none;
}

Ref<AccountManager> ApplicationBehaviour::AccountManager() {
    return Services().accounts;
}

Ref<AnalyticsManager> ApplicationBehaviour::AnalyticsManager() {
    return Services().analytics;
}

Ref<AssetManager> ApplicationBehaviour::AssetManager() {
    return Services().assets;
}

Ref<BackendManager> ApplicationBehaviour::BackendManager() {
    return Services().backend;
}

Ref<CameraEffectsManager> ApplicationBehaviour::CameraEffectsManager() {
    return Services().cameraEffects;
}

Ref<CarFactory> ApplicationBehaviour::CarFactory() {
    return Services().carFactory;
}

Ref<DebugMenu> ApplicationBehaviour::DebugMenu() {
    return Services().debugMenu;
}

// Reads the content slot; the assets slot holds a different manager.
Ref<DynamicAssetManager> ApplicationBehaviour::DynamicAssetManager() {
    return Services().content;
}

Ref<FTUEManager> ApplicationBehaviour::FTUEManager() {
    return Services().ftue;
}

// The slot is called webLogin, unlike the type.
Ref<GameSparksAccountManager> ApplicationBehaviour::GameSparksAccountManager() {
    return Services().webLogin;
}

Ref<GeneralSave> ApplicationBehaviour::GeneralSave() {
    return Services().generalSave;
}

Ref<MixesManager> ApplicationBehaviour::MixesManager() {
    return Services().mixes;
}

Ref<NimbraMetaStateContextManager> ApplicationBehaviour::NimbraMetaStateManager() {
    return Services().contexts;
}

Ref<RateItHandler> ApplicationBehaviour::RateItHandler() {
    return Services().rateIt;
}

Ref<SaveGameManager> ApplicationBehaviour::SaveGameManager() {
    return Services().saveStore;
}

Ref<NimbraUIScreenManager> ApplicationBehaviour::ScreenManager() {
    return Services().screens;
}

Ref<StoreManager> ApplicationBehaviour::StoreManager() {
    return Services().store;
}

Ref<WebView> ApplicationBehaviour::WebView() {
    return Services().webView;
}

Ref<UIScreenViewManagerBehaviour> ApplicationBehaviour::UiScreenViewManagerBehaviour() {
    return Services().uiRoot;
}

Ref<Camera> ApplicationBehaviour::Camera() {
    return Services().camera;
}

} // namespace Nimbra
