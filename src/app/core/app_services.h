#pragma once

#include "app/core/application_behaviour.h"

namespace Nimbra {

/// The services of one boot. Those made by `Create` end with it, in the reverse order of their creation.
struct AppServices {
    ~AppServices() {
        while (!_owned.empty())
            Drop(*_owned.back());
    }

    template <class T, class... Args>
    T& Create(Ref<T>& slot, Args&&... arguments) {
        const auto service = std::make_shared<T>(std::forward<Args>(arguments)...);
        _owned.push_back(service);
        slot = service;
        return *service;
    }

    /// Ends a service early; an absent one is ignored.
    void Drop(Ref<Object> service) {
        const auto found = std::ranges::find(_owned, service.Get(), &std::shared_ptr<Object>::get);
        if (found == _owned.end())
            return;
        const std::shared_ptr<Object> ending = std::move(*found);
        _owned.erase(found);
    }

    Ref<AccountManager> accounts;
    Ref<GameSparksAccountManager> webLogin;
    Ref<AnalyticsManager> analytics;
    Ref<BackendManager> backend;
    Ref<StoreManager> store;
    Ref<NimbraUIScreenManager> screens;
    Ref<AssetManager> assets;
    Ref<NimbraMetaStateContextManager> contexts;
    Ref<DynamicAssetManager> content;
    Ref<MixesManager> mixes;
    Ref<SaveGameManager> saveStore;
    Ref<RateItHandler> rateIt;
    Ref<FTUEManager> ftue;
    Ref<CameraEffectsManager> cameraEffects;
    Ref<GeneralSave> generalSave;
    Ref<CarFactory> carFactory;

    // These belong to the scene.
    Ref<Camera> camera;
    Ref<DebugMenu> debugMenu;
    Ref<UIScreenViewManagerBehaviour> uiRoot;
    Ref<WebView> webView;

private:
    std::vector<std::shared_ptr<Object>> _owned;
};

} // namespace Nimbra
