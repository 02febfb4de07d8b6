/*
 * Boot runs as one routine, `InitSystems`, in which each stage is awaited before a later one uses
 * the services it created. `Update` works beside it and the two meet in `_stage`: the routine
 * marks the point from which the loading screen may replace the splash, and `Update` makes the
 * switch once the splash has been up long enough. Two sets of shared variables, one for screens
 * and one for contexts, are filled in as the services appear. The last stage fetches the content
 * manifest, and its completion callback chooses between a retry, a hand-over, the front end and
 * the content download screen.
 */
#include "app/core/boot_sequence.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/core/screen_safe_area.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/native/web_view.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "audio/audio_manager.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/game_sparks_account_manager.h"
#include "backend/features/feature_toggle_service.h"
#include "backend/save/general_save.h"
#include "backend/save/save_game_manager.h"
#include "carview/effects/camera_effects_manager.h"
#include "carview/factory/car_factory.h"
#include "carview/quality/device_quality_settings.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "content/assets/asset_bundle_manager.h"
#include "content/assets/asset_manager_context.h"
#include "content/cms/cms_boot_screen_transition_data.h"
#include "content/cms/dynamic_asset_manager.h"
#include "devicelink/scan/nfc_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "frontend/context/frontend_transition_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "gamedata/store/rate_it_handler.h"
#include "gamedata/store/store_manager.h"

namespace Nimbra {

/// The only component of the scene "Bootup", through which every start and every reload passes.
class BootupBehaviour : public Component {
public:
    void OnStart() override { Scenes::Load("Application", LoadMode::Replace); }
};

REGISTER_COMPONENT(BootupBehaviour);

// Binds a reference to the app's services, so `app._services` must already be allocated and both
// must outlive this object.
BootSequence::BootSequence(ApplicationBehaviour& app, bool normalBootFlow)
    : _app(app),
      _services(*app._services),
      _normalBootFlow(normalBootFlow),
      _uiVars(std::make_shared<NimbraSharedUIVars>()) {}

Routine BootSequence::InitSystems() {
    NimbraPerformanceTracker::Init(_app.GetObject());
    InitQualitySettings();
    _services.uiRoot = Instantiate(_app._uiRootTemplate)->GetComponentInChildren<UIScreenViewManagerBehaviour>();
    _services.Create(_services.store);
    // Without this step `_services.screens` stays absent, which is why later stages test it or
    // pass it on as it is.
    if (_normalBootFlow)
        co_await InitUI();

    InitCoreServices();
    co_await OpenSession();
    co_await InitContent();
    // `Update` can act on this stage only until `DownloadManifest` overwrites it. If the splash
    // time is not up by then, the loading screen is skipped.
    _stage = BootupStage::ReadyToShowLoadingScreen;
    co_await SetUpPlayer();
    InitPlayerServices();
    if (_services.screens)
        co_await _services.screens->CreateSubSystems();
    FinishInit();
    co_await DownloadManifest();
}

void BootSequence::InitQualitySettings() {
    NimbraQualitySettings::Init("QualitySettings.cfg");
    DeviceQualitySettings devices;
    devices.LoadFromConfigFile("DeviceQualitySettingsAndroid.cfg");
    // Level 0 is applied unless the device lookup writes another, as its result is not checked.
    int level = 0;
    devices.TryGetParametersForDevice(level);
    NimbraQualitySettings::TrySetQualityLevel(level, false);
    ScreenSafeArea::Device() = ScreenSafeArea::CreateScreenSafeAreaIgnoringY();
}

Routine BootSequence::InitUI() {
    NimbraUIScreenManager& screens = _services.Create(_services.screens);
    co_await RoutineRunner::StartRoutine(screens.Initialize(_services.uiRoot, _uiVars));
    screens.TransitionScreen(UIActions::SetScreen, ScreenEnums::SPLASH);
    _stage = BootupStage::SplashScreen;
    // `Update` has been adding to the timer since before the splash was up, so the count starts
    // again here.
    _splashTimer = 0;
}

// The web login, the backend and the accounts are used here without being created, so they must
// exist before boot starts. The web view has to be added before the two handlers can be attached
// to it.
void BootSequence::InitCoreServices() {
    _services.Create(_services.assets).Init(AssetBundleManager::instance());
    _services.Create(_services.contexts).Init();
    _services.contexts->SetUIScreenManager(_services.screens);
    ContextVars().ScreenManager = _services.screens;
    _services.webView = _app.GetObject().AddComponent<WebView>();

    _services.webLogin->Init();
    _services.backend->Init();
    LocalisationManager::Instance().Init();
    _services.webView->OnOpenWithUrl.Add(_services.webLogin.Get(), &GameSparksAccountManager::OnOpenWithURL);
    _services.webView->OnOpenWithUrl.Add(_services.accounts.Get(), &AccountManager::OnOpenWithURL);
    _services.accounts->Init();
}

// The account service fills `boot` while this routine is suspended. The pointer stays valid
// because the local lives in the routine's own frame. The definitions loaded last are what
// `WarnOfOutdatedContent` reads later.
Routine BootSequence::OpenSession() {
    BackendManagerBootParams boot;
    co_await _services.accounts->InitBoot(&boot);
    _services.backend->InitBoot(boot.BootstrapUpdate);
    co_await _services.backend->InitDefinitions();
}

Routine BootSequence::InitContent() {
    DynamicAssetManager& content = _services.Create(_services.content);
    _uiVars->DynamicAssetManager = content;
    // Set long before `DownloadManifest` starts the download whose outcome it receives. It
    // captures `this`, so the sequence must still exist whenever the callback runs.
    content.OnManifestDownloadComplete = [this](CmsErrorType error) { ManifestDownloadCompleteDelegate(error); };
    content.LocalInitialise();
    ContextVars().DynamicAssetManager = content;

    AssetManagerContext::GlobalAssetManagerContext().Init(_services.assets, "Global");
    AssetBundleManifest builtInBundles;
    builtInBundles.Initialise();
    AssetBundleManager::instance()->ProcessManifestAsync(std::move(builtInBundles));

    // The mixes are set up in two steps: with the content here, and with the save store in
    // `InitPlayerServices`, once that exists.
    co_await _services.Create(_services.mixes).Initialize(content);
    ContextVars().MixesManager = _uiVars->MixesManager = _services.mixes;
    _uiVars->MetastateContextGetter = _services.contexts->GetContextGetter();
    _uiVars->ScreenManager = _services.screens;
    ContextVars().AudioManager = _uiVars->AudioManager = AudioManager::instance();
    co_return;
}

Routine BootSequence::SetUpPlayer() {
    BackendPostBootStateParams postBoot;
    co_await _services.accounts->InitPostBoot(_services.analytics->Init(), &postBoot);
    _services.backend->InitPostBoot(postBoot.FullUpdate);
}

// The save store comes first because the contexts, the general save, the tutorial and the mixes
// are all given it below.
void BootSequence::InitPlayerServices() {
    SaveGameManager& saveStore = _services.Create(_services.saveStore);
    saveStore.Init(PlayerInventory::SaveInstanceData());
    RateItHandler& rateIt = _services.Create(_services.rateIt);
    rateIt.ScreenManager(_services.screens);
    rateIt.ContextManager(_services.contexts);
    // Reports the quality level, so it relies on `InitQualitySettings` having run.
    Analytics()->PostSessionStartEvent(NimbraQualitySettings::GetQualityLevel(),
                                       NimbraQualitySettings::NativeResolutionWidth(),
                                       NimbraQualitySettings::NativeResolutionHeight());
    NfcManager::Init();
    _services.Create(_services.ftue, true).UImanager = _services.screens;

    // The scene image is null when there is no UI root.
    _services.Create(_services.cameraEffects).Init(_services.uiRoot ? _services.uiRoot->ScaledSceneImage : nullptr);
    _services.contexts->SetSaveGameManager(saveStore);
    _services.Create(_services.generalSave).Init(saveStore);
    _services.ftue->Init(saveStore);
    _services.mixes->Init(saveStore);
    ContextVars().FTUEManager = _services.ftue;

    _services.Create(_services.carFactory, _services.content).Init();
    ContextVars().CarFactory = _uiVars->CarFactory = _services.carFactory;
    FeatureToggleService::Instance().Init();
}

void BootSequence::FinishInit() {
    if (const Ref<NimbraUIScreenManager> screens = _services.screens) {
        ContextVars().UIBackgroundController = screens->GetBackgroundController();
        _uiVars->TopBarController = screens->GetTopBarController();
        screens->ModfyUIDefForToggleFeatures();
    }
    Input::SetMultiTouchEnabled(false);
    // Set before the event is raised, so that its handlers already see `Inited()` as true.
    _app._inited = true;
    _app.OnApplicationInitialised();
    if (auto* analytics = Analytics())
        analytics->PostMemoryUsageEvent("App Loaded");
}

void BootSequence::Update() {
    if (!_normalBootFlow || _stage == BootupStage::Finished)
        return;
    _splashTimer += Time::UnscaledDelta();
    // With the limit of 0.5 seconds, services that are ready after 0.2 keep the splash up until
    // 0.5, while services that are ready after 3 bring the loading screen in the next update.
    if (_splashTimer >= SplashSeconds && _stage == BootupStage::ReadyToShowLoadingScreen)
        ShowLoadingScreen();
}

void BootSequence::ShowLoadingScreen() {
    const auto data = LoadingScreenTransitionData::For("splash");
    data->ShowBuildInfoText = true;
    data->UseSplashOverKeyArt = true;
    _services.screens->TransitionScreen(UIActions::SetScreen, ScreenEnums::LOADING_SCREEN, data);
    _stage = BootupStage::LoadingScreen;
}

// Also the way back in after an error: each attempt sets the stage again and replaces the handle
// that `StopManifestDownload` uses.
Routine BootSequence::DownloadManifest() {
    _stage = BootupStage::CheckManifest;
    _manifestRoutine = RoutineRunner::StartRoutine(_services.content->StartManifestDownload());
    co_await _manifestRoutine;
}

void BootSequence::StopManifestDownload() {
    // The member is emptied before the stop, so a second call passes on an empty handle instead of
    // the old one.
    RoutineRunner::StopRoutine(std::exchange(_manifestRoutine, {}));
}

// Runs once per attempt. `_stage` becomes `Finished` only on the two paths that end boot here;
// after an error or on the way to the download screen it stays at `CheckManifest`.
void BootSequence::ManifestDownloadCompleteDelegate(CmsErrorType error) {
    if (!_normalBootFlow)
        return;
    if (error != CmsErrorType::None) {
        // This callback is no routine and cannot wait for the message box, so the retry gets a
        // routine of its own.
        RoutineRunner::StartRoutine(RetryManifestDownload(error));
        return;
    }

    if (HandsOverAfterBoot()) {
        _services.screens->HandOver();
        _stage = BootupStage::Finished;
        return;
    }
    WarnOfOutdatedContent();
    // A player who is in the tutorial and has not completed the prologue race goes straight to the
    // front end, even when files need an update.
    const bool isBeforePrologue = !_services.ftue->IsPrologueRaceComplete() && _services.ftue->IsInFtue();
    if (isBeforePrologue || !_services.content->AnyFileNeedsUpdate()) {
        _services.contexts->EnterContext(MetaStateContextType::Frontend, FirstFrontendVisit());
        _stage = BootupStage::Finished;
    } else {
        const auto data = std::make_shared<CMSBootScreenTransitionData>();
        // The download screen is given the same visit data that the direct path passes to
        // `EnterContext`.
        data->contextTransistionData = FirstFrontendVisit();
        _services.screens->TransitionScreen(UIActions::SetScreen, ScreenEnums::CMS_BOOT_SCREEN, data);
    }
}

bool& BootSequence::HandsOverAfterBoot() {
    // A type local to this function gives the flag a global slot that no other code can name.
    struct HandOver {
        bool enabled = false;
    };
    return Global<HandOver>().enabled;
}

Routine BootSequence::RetryManifestDownload(CmsErrorType error) {
    co_await UIMessageBox::Show(MessageBoxType::Ok, Localise(Strings("ERROR_TitleError")),
                                Format("{0}\n\n({1})", Localise(Strings("CMS_Download_Error")), error));
    co_await DownloadManifest();
}

// The box is not awaited, so boot goes on behind it.
void BootSequence::WarnOfOutdatedContent() const {
    const auto& minimums = _services.backend->Definitions().CMSManifests;
    const auto entry = minimums.find(std::string(CmsUtilities::Platforms[0]));
    // A missing entry or one that does not parse counts as 0. An entry of " 120 " is trimmed to
    // 120: version 118 then brings up the warning, and version 120 does not.
    const int minimum = entry == minimums.end() ? 0 : ParseNumber<int>(Trim(entry->second)).value_or(0);
    const int current = _services.content->CurrentDownloadedVersion();
    if (current >= minimum)
        return;
    UIMessageBox::Show(
        MessageBoxType::Ok, "Data Mismatch",
        Format("The latest CMS manifest on the [ {0} ] environment is [ {1} ]\n"
               "The minimum supported version specified in the server data for this environment is [ {2} ]\n"
               "The latest CMS manifest version has to be equal or greater than the minimum supported, otherwise the "
               "asset data could be missing (Eg the latest car models).\n"
               "The solution is to promote the CMS manifest from the previous environment.\n"
               " Environment order: Dev -> Staging -> Prod",
               CmsUtilities::CMSEnvironmenttName, current, minimum));
}

// The first step still open wins: a player who has neither submitted an age nor made the prologue
// choice gets the age gate, and `HOME` needs both.
std::shared_ptr<FrontendTransitionData> BootSequence::FirstFrontendVisit() const {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->LoadCommonBundles = true;
    if (!_services.ftue->GetAgeSubmitted())
        data->ScreenForReturn = ScreenEnums::AGEGATE;
    else if (!_services.ftue->HasPrologueScreenSelectionBeenMade())
        data->ScreenForReturn = ScreenEnums::PROLOGUE_SELECT;
    else
        data->ScreenForReturn = ScreenEnums::HOME;
    return data;
}

// Valid only from `InitCoreServices` on, which creates the contexts.
NimbraSharedMetastateContextVars& BootSequence::ContextVars() const {
    return _services.contexts->GetSharedContextVars();
}

} // namespace Nimbra
