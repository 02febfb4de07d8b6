/*
 * Runs the start, the frame loop and the shut-down of the garage experience. Init builds just
 * enough to show a splash screen and starts the content manifest download; PostInit then loads the
 * scene, creates and links the services and modes, waits for the manifest and opens the boot flow.
 * Update drives all of it, and opens the garage once that flow has been dismissed and the start is
 * complete. The services hold plain pointers to one another, so creation, initialisation,
 * shut-down and release are separate passes whose order matters. Car records reach the save file
 * only through Save, which copies them into the save data first.
 */
#include "pylex/core/pylex_game.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/core/scene_loader.h"
#include "app/core/util.h"
#include "app/native/permissions.h"
#include "app/native/web_view.h"
#include "app/ui/ui_definition.h"
#include "app/ui/ui_screen_manager.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "content/cms/dynamic_asset_manager.h"
#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/sound/audio_mixer.h"
#include "platform/phone.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_audio.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_portal_auto_connect.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/ui/pylex_game_screens.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_home_screen.h"
#include "pylex/ui/pylex_message_box.h"
#include "pylex/ui/pylex_permission_prompt.h"
#include "pylex/ui/pylex_settings_screen.h"
#include "pylex/ui/pylex_splash_screens.h"
#include "pylex/ui/pylex_ui_utils.h"
#include <Qelvo.pb.h>

namespace Pylex {

namespace {

/// The screen table: each id with its view template.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> ScreenTable{{
    {"PYLEX_SPLASH", "PylexSplashScreen"},
    {"PYLEX_FOREGROUND", "PylexForegroundScreen"},
    {"PYLEX_SETTINGS", "PylexSettingsScreen"},
    {"PYLEX_BOOTUP_FLOW", "PylexBootupFlowScreen"},
    {"PYLEX_BLANK", "PylexBlankScreen"},
    {"PYLEX_HOME", "PylexHomeScreen"},
    {"PYLEX_RACE", "PylexRaceScreen"},
    {"PYLEX_DINO_BATTLE", "PylexDinoBattleScreen"},
}};
constexpr std::string_view ViewTemplateFolder = "UI/ViewPrefabs/";

// Layer indexes passed to the screen manager. They must stay below ScreenLayerCount, which is 4.
constexpr int SplashLayer = 0;
constexpr int HomeLayer = 1;
// Shared by the settings and the boot flow, so opening one flushes the other.
constexpr int FlowLayer = 2;
constexpr int ForegroundLayer = 3;

} // namespace

PylexGame::PylexGame() : RequiredMinimumFirmwareVersion{1, 4, 5} {}

// Also covers an object destroyed without DeInit. After DeInit the prompt pointer is null and the
// browser language is empty, so neither is given back twice.
PylexGame::~PylexGame() {
    RoutineRunner::StopRoutine(_manifestDownloadRoutine);
    if (_permissionPrompt && Permissions::Instance().DialogHandler == _permissionPrompt)
        Permissions::Instance().DialogHandler = _previousPermissionPrompt;
    if (_previousBrowserLanguage && FindService<Platform::InAppBrowser>())
        BrowserActivity::SetLanguage(*_previousBrowserLanguage);
}

// Creates only what the splash screen and the shared UI variables need. The other services wait
// for PostInit, because many of them take their data from the scene loaded there.
Routine PylexGame::Init(Ref<UIScreenViewManagerBehaviour> uiRoot) {
    _hardwareBackButton = std::make_unique<PylexHardwareBackButton>();
    _localisationManager = std::make_unique<PylexLocalisationManager>();
    _dynamicAssetManager = std::make_unique<DynamicAssetManager>();
    // Set before the download starts, so that its completion cannot be missed.
    _dynamicAssetManager->OnManifestDownloadComplete = [this](CmsErrorType error) {
        ManifestDownloadCompleteDelegate(error);
    };
    _dynamicAssetManager->LocalInitialise();
    _manifestDownloadRoutine = RoutineRunner::StartRoutine(_dynamicAssetManager->StartManifestDownload());
    InitUI(uiRoot);
    RequestSplashScreen();
    co_await NextFrame{};
}

void PylexGame::InitUI(Ref<UIScreenViewManagerBehaviour> uiRoot) {
    const auto definition = std::make_shared<UIDefinition>();
    std::vector<UIScreenDefinition> screens;
    // The row for PYLEX_HOME, for example, gets the template path
    // "UI/ViewPrefabs/PylexHomeScreen".
    for (const auto& [id, view] : ScreenTable)
        screens.push_back(
            {.Identifier = std::string(id), .TemplateResourcePath = fmt::format("{}{}", ViewTemplateFolder, view)});
    definition->AddUIScreenDefinitions(screens);
    const auto sharedVars = std::make_shared<PylexSharedUIVars>();
    sharedVars->Init(this, _hardwareBackButton.get());
    _screenManager = std::make_unique<UIScreenManager>();
    _screenManager->Init(ScreenLayerCount, uiRoot->ScreensContainer, definition, {}, sharedVars);
    // From here on Update drives the screens, although the services don't exist yet.
    _initedUI = true;
}

// The localisation manager handed over here has been created but gets its definitions and language
// only in InitServices, so the splash screen must cope with that.
void PylexGame::RequestSplashScreen() {
    _screenManager->FlushAndPushScreen(SplashLayer, "PYLEX_SPLASH",
                                       std::make_shared<PylexSplashScreenController::TransitionData>(
                                           _dynamicAssetManager.get(), _localisationManager.get()));
}

void PylexGame::DismissSplashScreen() {
    _screenManager->FlushLayer(SplashLayer);
}

// Spans many frames. Until the last line sets `_inited`, Update moves only the screens and makes a
// due save, so the services are not ticked while they are half built.
Routine PylexGame::PostInit(Ref<AssetManager> assetManager) {
    co_await SceneLoader(std::string(SceneName), true, true);
    Util::SetActiveScene(SceneName);
    // Needs the scene loaded above. The sub-scenes, audio mixer, message boxes and voice-over
    // lists used below all come from this component.
    _gameBehaviour = Util::GetFirstComponentInScene<PylexGameBehaviour>(SceneName, 1);
    CreateServices();
    // Both callbacks are attached after the modes are created and before they are initialised, so
    // a mode can report from its Init onwards.
    _raceGameMode->OnGameModeReadyToFinish = [this](const std::string& reason) {
        OnRaceGameModeNotifyReadyToFinish(reason);
    };
    _dinoBattleGameMode->OnGameModeReadyToFinish = [this](const std::string& reason) {
        OnDinoBattleGameModeNotifyReadyToFinish(reason);
    };
    InitServices(assetManager);
    InitGameMode(*_garageGameMode, *_garageSubScene, _gameBehaviour->GarageSubScene());
    InitGameMode(*_raceGameMode, *_raceSubScene, _gameBehaviour->RaceSubScene());
    InitGameMode(*_dinoBattleGameMode, *_dinoBattleSubScene, _gameBehaviour->DinoSubScene());
    // The lists are given the voice-over manager's plain pointer, so DeInit destroys them before
    // that manager.
    _unrecognisedShortScanVOList =
        PylexVOList::CreateVOList(_gameBehaviour->UnrecognisedShortScanVOIdList(), _voManager.get());
    _promptNewCarScanVOList = PylexVOList::CreateVOList(_gameBehaviour->PromptNewCarScanVOIdList(), _voManager.get());
    _servicesInited = true;
    // Must be read before ApplySaveGameSettings, which puts the player's language in its place.
    _previousBrowserLanguage = BrowserActivity::Language();
    ApplySaveGameSettings();
    _garageGameMode->OnHubFinishedEntering = [this](const std::string& hub) { GarageGameModeHubFinishedEntering(hub); };

    _audio->SetVolume(1);
    Input::SetMultiTouchEnabled(true);
    // The handler found here is kept so that DeInit or the destructor can put it back.
    _previousPermissionPrompt = Permissions::Instance().DialogHandler;
    Permissions::Instance().DialogHandler = _permissionPrompt;
    // Gives the loader a bundle for the APN that SetIntroCarApn falls back to.
    _carLoader->RegisterAPNToAssetBundleMapping(DieCastCarFakeApn, std::string(DieCastCarAssetBundleName));
    if (const auto container = _gameBehaviour->MessageBoxContainerBehaviour())
        _messageBoxDispatcher->RegisterMessageBoxDefinitions(container->MessageBoxDefinitionList);

    _analyticsManager->PostSessionStartEvent(NimbraQualitySettings::GetQualityLevel(),
                                             NimbraQualitySettings::NativeResolutionWidth(),
                                             NimbraQualitySettings::NativeResolutionHeight());
    // Measures from the app's awake time to this point. Without an application behaviour there is
    // no start time, and the event is not sent.
    if (const auto app = ApplicationBehaviour::Instance())
        _analyticsManager->PostAppLoadEvent(
            std::chrono::duration<float>(Time::UtcNow() - app->AppAwakeUTCTime()).count());
    _unsupportedWarningShownForApn.clear();
    // Portal events may arrive from here on, so this comes after the services and modes have been
    // initialised.
    PortalHandlers(true);

    _garageSubScene->SetActive(true);
    co_await Until{[this] { return _manifestComplete; }};
    // The flow opens on its own layer while the splash is still up for another second. If the
    // player gets through it in that time, the garage stays pending until `_inited` is set.
    RequestBootupFlow(Flow::FullBootup);
    co_await RealSeconds{1};
    DismissSplashScreen();
    _garageSubScene->SetActive(false);
    // Set last: it lets Update tick the services and lets StartGarageWhenReady go ahead.
    _inited = true;
}

// Constructs everything before anything is initialised, so that InitServices can hand each service
// the addresses of the others, whatever their order.
void PylexGame::CreateServices() {
    _saveGame = std::make_unique<PylexSaveGame>();
    _carRecords = std::make_unique<PylexCarRecords>();
    _assetManifest = std::make_unique<PylexAssetManifestCMS>();
    _carLoader = std::make_unique<PylexCarLoader>();
    _audio = std::make_unique<PylexAudio>();
    _messageBoxManager = std::make_unique<PylexMessageBoxManager>();
    _messageBoxDispatcher = std::make_unique<PylexMessageBoxDispatcher>();
    _voManager = std::make_unique<PylexVOManager>();
    _analyticsManager = std::make_unique<PylexAnalyticsManager>();
    _permissionPrompt = std::make_shared<PylexPermissionPrompt>();
    _uiHitTest = std::make_unique<PylexUIHitTest>();
    _portalState = std::make_unique<PylexPortalState>();
    _portalAutoConnect = std::make_unique<PylexPortalAutoConnect>();
    _portalOTAManager = std::make_unique<PylexPortalOTAManager>();
    _telemetryTracker = std::make_unique<PylexTelemetryTracker>();
    _garageSubScene = std::make_unique<PylexSubScene>();
    _garageGameMode = std::make_unique<PylexGarageGameMode>();
    _raceSubScene = std::make_unique<PylexSubScene>();
    _raceGameMode = std::make_unique<PylexRaceGameMode>();
    _dinoBattleSubScene = std::make_unique<PylexSubScene>();
    _dinoBattleGameMode = std::make_unique<PylexDinoBattleGameMode>();
}

// The save is loaded first because its data feeds the car records, the text language and the
// analytics id. DeInit shuts the services down in exactly the reverse of this order.
void PylexGame::InitServices(Ref<AssetManager> assetManager) {
    _hardwareBackButton->Init();
    _saveGame->Init();
    _saveGame->Load();
    const PylexSaveGame::Data& save = _saveGame->SaveData();
    _carRecords->Init(save.CarRecordCarDataList, save.CarRecordLookupKeysList, save.CarRecordLookupValuesList);
    _assetManifest->Init(true);
    _carLoader->Init(assetManager, _dynamicAssetManager.get(), _assetManifest.get(), TryUnloadCarsAfterCount);
    _audio->Init(_gameBehaviour->AudioMixer());
    _audio->TryLoadSoundBank(std::string(PylexAudio::SoundBankName));
    _localisationManager->Init(_gameBehaviour->LocalisationDataDefinitionList(), save.SettingIETFLanguage);
    // The voice-over manager passed here is initialised only a few lines further down, so at this
    // point it can be stored but not yet relied on.
    _messageBoxManager->Init(_gameBehaviour->MessageBoxBehaviour(), _voManager.get(), _hardwareBackButton.get());
    _messageBoxDispatcher->Init(_messageBoxManager.get(), _localisationManager.get());
    const Ref<AudioSource> voSource = _gameBehaviour->VOAudioSource();
    _voManager->Init(&_gameBehaviour->GetObject(), voSource->mixer, voSource->outputAudioMixerGroup);
    _analyticsManager->Init(save.InstallationId);
    _permissionPrompt->Init(_messageBoxManager.get(), _localisationManager.get());
    // Reads the layers that InitUI made, so it can't run before Init.
    _uiHitTest->Init(_screenManager->LayerParents().at(0)->Parent());
    _portalState->Init();
    _portalAutoConnect->Init(_localisationManager.get(), _messageBoxDispatcher.get(), _analyticsManager.get());
    _portalOTAManager->Init(RequiredMinimumFirmwareVersion);
    _telemetryTracker->Init(_analyticsManager.get(), _gameBehaviour->GetObject());
}

// The sub-scene is initialised first, as the mode receives it. All three modes get the same
// service objects, so a car recorded in one is known in the others.
void PylexGame::InitGameMode(PylexGameMode& mode, PylexSubScene& subScene, Ref<PylexSubSceneBehaviour> behaviour) {
    subScene.Init(behaviour, true);
    mode.Init(&subScene, _carRecords.get(), _carLoader.get(), _portalState.get(), _saveGame.get(), _voManager.get(),
              _analyticsManager.get(), _telemetryTracker.get(), _hardwareBackButton.get(), _dynamicAssetManager.get());
}

void PylexGame::PortalHandlers(bool registering) {
    using Type = QXKitEvent::Type;
    using Self = PylexGame;
    // One table serves both directions, so an event added here is registered and removed alike.
    const std::array handlers{
        std::pair{Type::connect, &Self::OnPortalConnected},
        std::pair{Type::disconnect, &Self::OnPortalDisconnected},
        std::pair{Type::trackChange, &Self::OnTrackChanged},
        std::pair{Type::boosterAttached, &Self::OnBoosterAttached},
        std::pair{Type::carOnPortal, &Self::OnCarOnPortal},
        std::pair{Type::carOffPortal, &Self::OnCarOffPortal},
        std::pair{Type::carDriveBy, &Self::OnCarDriveBy},
        std::pair{Type::InfraredGateABlocked, &Self::OnInfraredGateABlocked},
        std::pair{Type::InfraredGateAUnblocked, &Self::OnInfraredGateAUnblocked},
        std::pair{Type::InfraredGateBBlocked, &Self::OnInfraredGateBBlocked},
        std::pair{Type::InfraredGateBUnblocked, &Self::OnInfraredGateBUnblocked},
    };
    if (registering) {
        for (const auto& [type, method] : handlers)
            QXKitBehaviour::Register(type, this, method);
        LoopwaySDKCallbacks::Events().OnSDKReceivedDeviceInfo.Add(this, &Self::OnReceivedDeviceInfo);
    } else {
        LoopwaySDKCallbacks::Events().OnSDKReceivedDeviceInfo.Remove(this, &Self::OnReceivedDeviceInfo);
        // Undone in reverse: the device info callback, registered last, has already gone, and the
        // events follow from the last to the first.
        for (auto each = handlers.rbegin(); each != handlers.rend(); ++each)
            QXKitBehaviour::DeRegister(each->first, this, each->second);
    }
}

// Brings texts, browser, voice-over and volumes in line with the save data. It only reads that
// data, so it can run again after a setting changes.
void PylexGame::ApplySaveGameSettings() {
    const PylexSaveGame::Data& save = _saveGame->SaveData();
    _localisationManager->TrySetLanguage(save.SettingIETFLanguage);
    // The pages of the settings, such as the age rating, come in the language that the player reads here.
    if (!_localisationManager->CurrentLanguage().empty())
        BrowserActivity::SetLanguage(_localisationManager->CurrentLanguage());
    // English, the first entry, is the fallback. A saved "fr" matches index 2 and gives the French
    // table, sound bank and level 1.05. A saved "de" matches nothing, so the voices stay English
    // at level 1.0, even though the texts above were asked for in "de".
    std::string table = fmt::format("{}{}{}", VOTableFolder, PylexVOManager::TablePrefix, SupportedVOLanguages[0]);
    std::string_view spoken = SupportedVOLanguages[0];
    float level = 1.0f;
    for (size_t i = 0; i < SupportedVOLanguages.size(); ++i) {
        if (EqualsIgnoreCase(SupportedVOLanguages[i], save.SettingIETFLanguage)) {
            table = fmt::format("{}{}{}", VOTableFolder, PylexVOManager::TablePrefix, save.SettingIETFLanguage);
            spoken = SupportedVOLanguages[i];
            level = SupportedVOLevels[i];
            break;
        }
    }
    // The sound bank is requested only when its table has loaded, so the two stay in the same
    // language.
    if (_voManager->TryLoadAndSetLanguageDefinition(table))
        _voManager->TryLoadSoundBank(fmt::format("{}{}", PylexVOManager::SoundBankPrefix, spoken));
    _audio->SetSettingsVolume(save.SettingAudioMuted ? 0.0f : 1.0f);
    // Some of the levels are 1.05, which a setter limited to 1 would cut off.
    _audio->SetVOVolumeUnclamped(level);
}

// Works in stages: nothing before InitUI, then screens and due saves, and the full round once
// PostInit has finished. DeInit clears the flags, which stops it again.
void PylexGame::Update() {
    if (!_initedUI)
        return;
    const float dt = Time::Delta();
    const float udt = Time::UnscaledDelta();
    if (_inited) {
        // Repeated each frame while the portal-less experience is on, so a connection attempt
        // started elsewhere is stopped on the next frame.
        if (_portalLessExperience)
            _portalAutoConnect->StopAutoConnect();
        _hardwareBackButton->Update(udt);
        UpdateCarOnPortalActivation();
        _carLoader->UpdateLoading();
        _messageBoxManager->Update(dt);
        _voManager->Update(dt);
        _analyticsManager->Update(udt);
        _portalOTAManager->Update(udt);
        _telemetryTracker->Update(udt);
        // All three modes are updated, not just the active one.
        _raceGameMode->Update(dt, udt);
        _dinoBattleGameMode->Update(dt, udt);
        _garageGameMode->Update(dt, udt);
        UpdatePortalMessages(udt);
    }
    _screenManager->Update(dt);
    if (_inited) {
        // The transition ends only when the new mode can show itself and no further request is
        // waiting. Otherwise a second switch asked for during the first would look finished too
        // early.
        if (_activeGameMode && _activeGameMode->ReadyToHideLoadingScreen() &&
            _requestGameModeType == GameModeType::None)
            _gameModeTransitioning = false;
        _hardwareBackButton->MinimiseApplicationIfRequested();
        // Tried every frame, since the layers may still be busy when the boot flow goes. It
        // returns at once when no garage is pending.
        StartGarageWhenReady();
        UpdateGameModeSwitch(dt);
    }
    // Once for all that changed the record this frame.
    if (_saveGame && _saveGame->SaveDue())
        Save();
}

// Handles both pausing and resuming. The save at the end matters most on pausing, as the system
// may end a paused app without further notice.
Routine PylexGame::OnAppPauseChanged(bool paused) {
    if (!_servicesInited)
        co_return;
    // Runs the ordinary disconnect handler with an empty event before the modes hear of the
    // change.
    OnPortalDisconnected({});
    _garageGameMode->OnAppPauseChanged(paused);
    _raceGameMode->OnAppPauseChanged(paused);
    _dinoBattleGameMode->OnAppPauseChanged(paused);
    _portalAutoConnect->OnAppPauseChanged(paused);
    Save();
    co_await NextFrame{};
}

// Takes the same steps for losing and gaining focus, without waiting a frame.
void PylexGame::OnAppFocusChanged(bool hasFocus) {
    if (!_servicesInited)
        return;
    OnPortalDisconnected({});
    _garageGameMode->OnAppFocusChanged(hasFocus);
    _raceGameMode->OnAppFocusChanged(hasFocus);
    _dinoBattleGameMode->OnAppFocusChanged(hasFocus);
    _portalAutoConnect->OnAppFocusChanged(hasFocus);
    Save();
}

// Can be called at any time: without a save object or data it does nothing. `_carRecords` needs no
// check of its own, as it is created and released together with `_saveGame`.
void PylexGame::Save() {
    if (!_saveGame || !_saveGame->HasData())
        return;
    // The save data holds the car lists only as they were at the last load or save, so they are
    // refreshed before writing.
    _carRecords->PopulateSaveData(_saveGame->SaveData());
    _saveGame->Save();
}

// A repeated request is ignored, as it would flush the open screen and start it afresh.
void PylexGame::RequestSettings() {
    if (_settingsShowing)
        return;
    SetGameModeHasFocus(false);
    _screenManager->FlushAndPushScreen(
        FlowLayer, "PYLEX_SETTINGS",
        std::make_shared<PylexSettingsScreenController::TransitionData>(
            _localisationManager.get(), _analyticsManager.get(), _saveGame.get(), _audio.get()));
    _settingsShowing = true;
}

// Does nothing unless the settings are showing. Without this check it would flush a boot flow open
// on the same layer.
void PylexGame::RequestDimissSettings() {
    if (!_settingsShowing)
        return;
    SetGameModeHasFocus(true);
    _screenManager->FlushLayer(FlowLayer);
    _settingsShowing = false;
}

// The settings must go first. In the other order, dismissing them would flush the flow just
// opened.
void PylexGame::RequestDimissSettingsAndConnect() {
    RequestDimissSettings();
    RequestBootupFlow(Flow::ConnectPortal);
}

// Takes the focus from the game mode until RequestDimissBootupFlow gives it back. The flow
// receives the services, so they must have been initialised.
void PylexGame::RequestBootupFlow(Flow flow) {
    SetGameModeHasFocus(false);
    _screenManager->FlushAndPushScreen(FlowLayer, "PYLEX_BOOTUP_FLOW",
                                       std::make_shared<PylexBootupFlowScreenController::TransitionData>(
                                           flow, _portalOTAManager.get(), _portalState.get(), _analyticsManager.get(),
                                           _voManager.get(), _saveGame.get(), _localisationManager.get(),
                                           _carLoader.get(), _dynamicAssetManager.get(), _gameBehaviour->AudioMixer(),
                                           _gameBehaviour->MusicAudioMixerGroup()));
}

// Closes the flow over a running mode and leaves that mode as it is. Only when no mode is active,
// as at the start, does it ask for the garage.
void PylexGame::RequestDimissBootupFlow() {
    _portalOTAManager->Stop();
    SetGameModeHasFocus(true);
    _screenManager->FlushLayer(FlowLayer);
    if (_activeGameModeType != GameModeType::None)
        return;
    // A flow played through before the splash has gone waits for it, as the garage takes the splash's layer.
    _garagePending = true;
    StartGarageWhenReady();
}

void PylexGame::StartGarageWhenReady() {
    if (!_garagePending || !_inited)
        return;
    // All three layers used by the switch must take screens at the same moment. If one can't,
    // nothing is changed and the next frame tries again.
    for (const int layer : {SplashLayer, HomeLayer, ForegroundLayer}) {
        if (!_screenManager->CanLayerAct(layer))
            return;
    }
    // Cleared before the garage starts, so the calls from later frames don't start it a second
    // time.
    _garagePending = false;
    StartGameMode(GameModeType::Garage, "StartApp");
    _screenManager->FlushAndPushScreen(HomeLayer, "PYLEX_HOME",
                                       std::make_shared<PylexHomeScreenController::TransitionData>(
                                           _garageGameMode.get(), _portalState.get(), HoldHomeButtonsDownTime));
    _screenManager->PushScreen(ForegroundLayer, "PYLEX_FOREGROUND");
}

// Opens the introduction of the car wash or the wheel change on the first visit. Any other hub
// leaves `seen` null and is ignored.
void PylexGame::GarageGameModeHubFinishedEntering(const std::string& hubName) {
    PylexSaveGame::Data& save = _saveGame->SaveData();
    bool* seen = nullptr;
    Flow flow{};
    if (hubName == "CarWash") {
        seen = &save.FTUECarWashSeen;
        flow = Flow::CarWashFTUE;
    } else if (hubName == "WheelChange") {
        seen = &save.FTUEWheelChangeSeen;
        flow = Flow::WheelChangeFTUE;
    }
    if (!seen || *seen)
        return;
    // The flag is set as the flow opens rather than when it ends, so a flow broken off halfway is
    // not shown again.
    RequestBootupFlow(flow);
    *seen = true;
    _saveGame->SaveSoon();
}

void PylexGame::SetOTAEnabled(bool enabled) {
    if (enabled)
        _portalOTAManager->Start();
    else
        _portalOTAManager->Stop();
}

// Switching it on stops the search for a portal and marks the portal as disconnected; switching it
// off starts the search again.
void PylexGame::SetPortalLessExperience(bool enabled) {
    _portalLessExperience = enabled;
    if (!enabled) {
        _portalAutoConnect->StartAutoConnect();
    } else {
        _portalAutoConnect->StopAutoConnect();
        _portalState->Disconnected();
    }
}

void PylexGame::SetIntroCarApn(int64_t apn) {
    // Both conditions must hold. A licensed car that isn't supported is replaced by the die-cast
    // car as well.
    const bool usable = _carLoader->IsCarLicensed(apn) && _carLoader->IsCarSuppported(apn);
    _garageGameMode->SetIntroCarApn(usable ? apn : DieCastCarFakeApn);
}

Routine PylexGame::DeInit() {
    // Dropped first because this routine waits over several frames: Update, pause and focus
    // notices then return early instead of reaching services that are being taken down.
    _inited = _initedUI = _servicesInited = false;
    PortalHandlers(false);
    _unsupportedWarningShownForApn.clear();
    BeginExitActiveGameMode();
    // The mode is finished here directly, as Update no longer runs to complete a switch. The
    // pointer is cleared because the mode it points to is released below.
    if (_activeGameMode) {
        _activeGameMode->Finish();
        _activeGameMode = nullptr;
        _activeGameModeType = GameModeType::None;
    }
    // Waits for the unloading while the loader and the managers it uses are still alive.
    co_await _carLoader->ClearQueueAndUnloadAll();

    RoutineRunner::StopRoutine(std::exchange(_manifestDownloadRoutine, {}));
    // The car records go into the record first, so that no car scanned since the last save is lost.
    Save();
    // Replaced by an empty callback, so that a hub finishing late no longer reaches the save data
    // or the screens.
    _garageGameMode->OnHubFinishedEntering = [](const std::string&) {};
    PylexVOList::DestroyVOList(_unrecognisedShortScanVOList);
    PylexVOList::DestroyVOList(_promptNewCarScanVOList);
    // The reverse of the order in PostInit. Each mode goes before its sub-scene, because it holds
    // a pointer to it.
    for (auto [mode, subScene] :
         {std::pair<PylexGameMode*, PylexSubScene*>{_dinoBattleGameMode.get(), _dinoBattleSubScene.get()},
          {_raceGameMode.get(), _raceSubScene.get()},
          {_garageGameMode.get(), _garageSubScene.get()}}) {
        mode->DeInit();
        subScene->DeInit();
    }
    co_await EndOfFrame{};

    _telemetryTracker->DeInit();
    _portalOTAManager->DeInit();
    _portalAutoConnect->DeInit();
    _portalState->DeInit();
    _uiHitTest->DeInit();
    // Put back only if the experience's own prompt is still installed; a handler set by someone
    // else since then is left alone.
    if (Permissions::Instance().DialogHandler == _permissionPrompt)
        Permissions::Instance().DialogHandler = _previousPermissionPrompt;
    // The exchange empties the stored value, so the destructor doesn't set the language again.
    if (_previousBrowserLanguage)
        BrowserActivity::SetLanguage(*std::exchange(_previousBrowserLanguage, std::nullopt));
    _permissionPrompt->DeInit();
    _analyticsManager->DeInit();
    _voManager->DeInit();
    _messageBoxDispatcher->DeInit();
    _messageBoxManager->DeInit();
    _localisationManager->DeInit();
    _audio->DeInit();
    _carLoader->DeInit();
    _assetManifest->DeInit();
    _carRecords->DeInit();
    _saveGame->DeInit();
    _hardwareBackButton->DeInit();

    // Released only after every DeInit call above, since the services point to one another and may
    // still use those pointers while shutting down.
    _telemetryTracker.reset();
    _portalOTAManager.reset();
    _portalAutoConnect.reset();
    _portalState.reset();
    _uiHitTest.reset();
    _permissionPrompt.reset();
    _previousPermissionPrompt.reset();
    _analyticsManager.reset();
    _voManager.reset();
    _messageBoxDispatcher.reset();
    _messageBoxManager.reset();
    _localisationManager.reset();
    _audio.reset();
    _carLoader.reset();
    _assetManifest.reset();
    _carRecords.reset();
    _saveGame.reset();
    _dinoBattleGameMode.reset();
    _dinoBattleSubScene.reset();
    _raceGameMode.reset();
    _raceSubScene.reset();
    _garageGameMode.reset();
    _garageSubScene.reset();
    _gameBehaviour = {};
    // The screens' shared variables point to the back button, so the screen manager goes before
    // it. The asset manager has outlived the car loader and the modes that were given it.
    _screenManager.reset();
    _dynamicAssetManager.reset();
    _hardwareBackButton.reset();
}

} // namespace Pylex
