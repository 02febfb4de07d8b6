/*
 * Runs the application's root object: it owns the services, drives them every frame and takes them
 * down again. The constructor makes four services, OnAwake sets up the boot sequence and OnStart
 * lets it run, so code here must allow for slots that are still empty. The engine's callbacks for
 * focus, pause, quit and messages are passed on to the services concerned. Reload frees data and
 * assets, waits for the asset manager to finish and loads the Bootup scene again.
 */
#include "app/core/application_behaviour.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/boot_sequence.h"
#include "app/core/data_manager.h"
#include "app/core/frame_manager.h"
#include "app/core/routine_runner.h"
#include "app/core/screen_safe_area.h"
#include "app/core/social_manager.h"
#include "app/debug/debug_menu.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/native/web_view.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/game_sparks_account_manager.h"
#include "backend/features/feature_toggle_service.h"
#include "backend/save/general_save.h"
#include "backend/save/save_game_manager.h"
#include "carview/effects/camera_effects_manager.h"
#include "carview/factory/car_factory.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "content/assets/asset_manager_context.h"
#include "content/cms/dynamic_asset_manager.h"
#include "devicelink/sdk/ble.h"
#include "engine/cameras/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/mixes/mixes_manager.h"
#include "gamedata/store/store_manager.h"
#include "platform/phone.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

constexpr const char* BrowserClosedMessage = "OnModalClosed";
// The upper limit on waiting in DrainAssetManager: at 60 frames per second, 301 frames are about
// five seconds.
constexpr int MaxAssetDrainFrames = 301;

// Awaiting this parks a routine for good, since KeepWaiting never turns false.
struct Forever {
    bool KeepWaiting() const { return true; }
};

/// A login address carries a one-time state, which must not reach analytics.
std::string WithoutLoginQuery(const std::string& url) {
    // The whole query goes, not just the state: "page?x=1&state=9" becomes "page", while
    // "page?x=1" is kept as it is.
    const bool isLogin = url.find("?state=") != url.npos || url.find("&state=") != url.npos;
    return isLogin ? url.substr(0, url.find('?')) : url;
}

void FollowScreenSize() {
    ScreenSafeArea& area = ScreenSafeArea::Device();
    // The area is rebuilt only on a change, as this runs every frame. Both sides are compared as
    // whole numbers, so a fraction in the input size does not count as a change.
    if (glm::ivec2(Input::ScreenSize()) != glm::ivec2(area.ScreenWidth, area.ScreenHeight))
        area = ScreenSafeArea::CreateScreenSafeAreaIgnoringY();
}

} // namespace

REGISTER_COMPONENT(ApplicationBehaviour);

// These four exist from the start, so UpdateServices and OnApplicationFocus call them without a
// null test. Among them the order here decides the end: the backend goes first and the accounts
// last.
ApplicationBehaviour::ApplicationBehaviour() : _services(std::make_unique<AppServices>()) {
    _services->Create(_services->accounts);
    _services->Create(_services->webLogin);
    _services->Create(_services->analytics);
    _services->Create(_services->backend);
}

ApplicationBehaviour::~ApplicationBehaviour() {
    // The services may ask for one another while they end.
    EndLifetime();
}

void ApplicationBehaviour::Bind(Fields& fields) {
    fields.Required("uiRoot", _uiRootTemplate);
    fields.Optional("camera", _services->camera);
    fields.Optional("debugMenu", _services->debugMenu);
}

void ApplicationBehaviour::OnAwake() {
    // Set first, so that the static accessors already find this object during the steps below.
    Global<Ref<ApplicationBehaviour>>() = this;
    _awakeTime = Time::UtcNow();
    _boot = std::make_unique<BootSequence>(*this, Scenes::Loaded().size() == 1);
    ScreenSafeArea::Device() = ScreenSafeArea::CreateScreenSafeAreaIgnoringY();
    RoutineRunner::Create();
    Log::SetEnabled(false);
    Instantiate(Resources::Load<Template>("AudioManager"));
    SceneObject::Create("SocialManager")->AddComponent<SocialManager>();
    SceneObject::Create("FrameManager")->AddComponent<FrameManager>();
    InitAndroid();
}

void ApplicationBehaviour::InitAndroid() {
    Service<Platform::Activity>().Init(GetObject().Name());
    // OnMessage compares against the same constant, so the name registered here and the one
    // handled there cannot drift apart.
    BrowserActivity::SetCloseCallback(GetObject().Name(), BrowserClosedMessage);
}

void ApplicationBehaviour::OnStart() {
    StartRoutine(_boot->InitSystems());
}

void ApplicationBehaviour::OnUpdate() {
    _boot->Update();
    UpdateServices();
    FollowScreenSize();
    // The key is ignored while _inited is false, as it is again after OnDestroy, and once it has
    // been handed over.
    if (_inited && !_backKeyHandedOver && TestSystemBackButton(true))
        HandleBackKey();
}

// Analytics is there from the constructor on, while the tested slots may be empty. The asset
// manager's return value is ignored here, but DrainAssetManager uses the same call to learn
// whether work is pending.
void ApplicationBehaviour::UpdateServices() {
    if (_services->assets)
        _services->assets->Update();
    _services->analytics->Update();
    if (_services->store)
        _services->store->Update();
    NimbraPerformanceTracker::Update();
    if (_services->contexts)
        _services->contexts->Update(Time::Delta());
    if (_services->screens)
        _services->screens->Update(Time::Delta());
    PlayerInventory::Update();
}

void ApplicationBehaviour::OnLateUpdate() {
    if (_services->contexts)
        _services->contexts->LateTick(Time::Delta());
    if (_services->screens)
        _services->screens->LateTick(Time::Delta());
}

// Can be asked before OnAwake has made the boot sequence; the answer is then false.
bool ApplicationBehaviour::HasBootFinished() const {
    return _boot && _boot->Stage() == BootSequence::BootupStage::Finished;
}

bool ApplicationBehaviour::TestSystemBackButton(bool testMessageBox) {
    return Input::KeyDown(Key::Back) && (!testMessageBox || UIMessageBox::CanShowMessageBox());
}

// An override button comes first and swallows the key even when it is not interactable. Next comes
// the top bar, unless _systemBackBlock is other than 0, and failing that the app goes to the
// background.
void ApplicationBehaviour::HandleBackKey() {
    if (_backButtonOverride) {
        if (_backButtonOverride->Interactable())
            _backButtonOverride->OnClick();
        return;
    }
    const auto topBar = GetTopBarController();
    if (topBar && _systemBackBlock == 0)
        topBar->EscapeButtonPressed();
    else
        Service<Platform::Activity>().MoveTaskToBack();
}

Ref<TopBarController> ApplicationBehaviour::GetTopBarController() {
    return ScreenManager() ? ScreenManager()->GetTopBarController() : nullptr;
}

std::string ApplicationBehaviour::DeviceId() {
    const std::string key = "nimbra.deviceId";
    auto& preferences = Service<Platform::Preferences>();
    // The id is made on the first call and kept, so later calls return the same one. Changing the
    // key would give every device a new id.
    if (preferences.GetString(key).empty())
        preferences.SetString(key, Random::NewGuid());
    return preferences.GetString(key);
}

bool ApplicationBehaviour::HasBooted() const {
    return _boot->Stage() == BootSequence::BootupStage::Finished;
}

bool ApplicationBehaviour::IsWebViewOpen() const {
    return _services->webView && _services->webView->IsOpen();
}

// Only analytics gets the shortened address; the web view is given the full one, query included.
// The screen id is empty when there is no current screen.
void ApplicationBehaviour::OpenURL(const std::string& url, bool inWebViewOnly) {
    if (auto* analytics = Analytics()) {
        const auto screen = _services->screens ? _services->screens->GetCurrentScreen() : nullptr;
        analytics->PostWeblinkEvent(WithoutLoginQuery(url), screen ? screen->ScreenID() : "");
    }
    if (_services->webView)
        _services->webView->OpenURL(url, inWebViewOnly);
}

void ApplicationBehaviour::OnMessage(std::string_view method, const std::string& argument) {
    if (method == BrowserClosedMessage) {
        // Closing the browser is treated as getting the focus back. Listeners hear of it a frame
        // later, through AnnounceWebViewClosed.
        OnApplicationFocus(true);
        StartRoutine(AnnounceWebViewClosed());
    } else if ((method == "OnActivityIntent" || method == "OnOpenWithUrl") && _services->webView) {
        _services->webView->OpenWithUrl(argument);
    }
}

Routine ApplicationBehaviour::AnnounceWebViewClosed() {
    co_await NextFrame{};
    OnWebViewClosed();
}

void ApplicationBehaviour::OnApplicationFocus(bool focused) {
    _services->accounts->OnAppFocusChanged(focused);
    _services->webLogin->OnAppFocusChanged(focused);
    if (_services->uiRoot)
        _services->uiRoot->GetObject().GetRect().RebuildLayout();
}

void ApplicationBehaviour::OnApplicationPause(bool paused) {
    Kolo::Ble::OnAppPauseChanged(paused);
    if (paused)
        SaveToServer();
}

void ApplicationBehaviour::OnApplicationQuit() {
    SaveToServer();
}

void ApplicationBehaviour::SaveToServer() {
    if (_services->saveStore)
        _services->saveStore->RequestSaveToServer();
}

// Clearing _inited first stops the back key handling. The saves, mixes and FTUE are shut down
// while analytics and the backend are still up, and of the services dropped here the asset manager
// goes last.
void ApplicationBehaviour::OnDestroy() {
    AppServices& services = *_services;
    _inited = false;
    _boot->StopManifestDownload();
    if (services.generalSave)
        services.generalSave->DeInit();
    if (services.mixes)
        services.mixes->DeInit();
    if (services.ftue)
        services.ftue->DeInit();
    if (services.saveStore)
        services.saveStore->DeInit();
    services.analytics->Destroy();
    services.backend->Shutdown();
    services.Drop(services.content);
    UIMessageBox::DeInit();
    NimbraPerformanceTracker::DeInit();
    NimbraQualitySettings::DeInit();
    services.Drop(services.cameraEffects);
    // A reload may have dropped this already in DrainAssetManager; Drop then finds nothing and
    // returns.
    services.Drop(services.assets);
    if (services.webView && services.accounts)
        services.webView->OnOpenWithUrl.RemoveAll(services.webLogin.Get());
    Service<Platform::Activity>().ClearIntents();
}

// A call during a running reload does nothing.
void ApplicationBehaviour::Reload() {
    // The root itself runs the reload, so that it goes on whatever becomes of the routine that asked for it.
    if (!_reload.IsRunning())
        _reload = StartRoutine(ReleaseAndBootAgain());
}

// The awaiting routine never resumes, so nothing after this wait runs.
Routine ApplicationBehaviour::ReloadAndWait() {
    Reload();
    co_await Forever{};
}

// Data, feature toggles and the car factory go before the asset contexts release their assets.
// Routines are stopped only after the drain, and the scene load comes last.
Routine ApplicationBehaviour::ReleaseAndBootAgain() {
    DataManager::global().Clear();
    if (_services->assets)
        _services->assets->ShuttingDown();
    FeatureToggleService::DeInit();
    if (_services->carFactory)
        _services->carFactory->DeInit();
    _services->Drop(_services->carFactory);
    AssetManagerContext::BaseLayerAssetManagerContext().ReleaseAllAssets();
    AssetManagerContext::MetaLayerAssetManagerContext().ReleaseAllAssets();
    AssetManagerContext::GlobalAssetManagerContext().ReleaseAllAssets();
    AssetManagerContext::CommonMetaLayerAssetManagerContext().ReleaseAllAssets();
    co_await NextFrame{};
    co_await DrainAssetManager();

    RoutineRunner::StopAllRoutines();
    RoutineRunner::Destroy();
    Scenes::Load("Bootup", LoadMode::Replace);
    // Keeps _reload running, so a further call to Reload cannot start a second one.
    co_await Forever{};
}

/// Asset work that never ends is dropped with its manager, so that the reload still boots a whole new game rather than
/// leaving the player in a scene whose assets and services are already gone.
Routine ApplicationBehaviour::DrainAssetManager() {
    // The count rises after each waited frame, so the manager is dropped after the 301st. Work
    // that finishes earlier ends the loop through the result of Update.
    for (int pending = 0; _services->assets && _services->assets->Update();) {
        co_await NextFrame{};
        if (++pending == MaxAssetDrainFrames) {
            Log::Error("The reload drops asset work that is still pending after {} frames", pending);
            _services->Drop(_services->assets);
        }
    }
}

} // namespace Nimbra
