/*
 * Declares the object that holds the whole experience together and the state by which its methods
 * coordinate. Three flags mark its progress: `_initedUI` after Init, `_servicesInited` midway
 * through PostInit and `_inited` at its end; DeInit clears them together. A change of game mode is
 * kept as a request, with its type, timer and reason, apart from the mode that is active now.
 * Screens and modes reach the services through plain pointers, which this object owns and which
 * are null outside the services' lifetime.
 */
#pragma once

#include "content/cms/cms_utilities.h"
#include "pylex/core/pylex_portal_ota_manager.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/ui/pylex_bootup_flow.h"

#include <optional>

namespace Kolo::Qelvo {
// Used here only by reference, so a declaration is enough and the generated header stays in the
// source file.
class DeviceInfo;
}

namespace Nimbra {
class IPermissionPrompt;
class AssetManager;
class DynamicAssetManager;
class UIScreenManager;
class UIScreenViewManagerBehaviour;
struct QXKitEvent;
} // namespace Nimbra

namespace Pylex {

// Most services are only declared here, which keeps their headers out of every file that includes
// this one. The source file must include them, as it creates and destroys the objects.
class PylexAnalyticsManager;
class PylexAssetManifestCMS;
class PylexAudio;
class PylexCarLoader;
class PylexCarRecords;
class PylexDinoBattleGameMode;
class PylexGameBehaviour;
class PylexGameMode;
class PylexGarageGameMode;
class PylexHardwareBackButton;
class PylexLocalisationManager;
class PylexMessageBoxDispatcher;
class PylexMessageBoxManager;
class PylexPermissionPrompt;
class PylexPortalAutoConnect;
class PylexRaceGameMode;
class PylexSaveGame;
class PylexSubScene;
class PylexSubSceneBehaviour;
class PylexTelemetryTracker;
class PylexUIHitTest;
class PylexVOList;
class PylexVOManager;

/// The top of the garage play-set experience: it owns every service of the experience, its three game modes and
/// their sub-scenes, its screen manager and its portal handlers. A host constructs it, runs `Init` and `PostInit` to
/// their ends, calls `Update` every frame, forwards pause, focus and quit, and runs `DeInit` to shut it down.
class PylexGame : public Object {
public:
    // None stands for "no mode active" in `_activeGameModeType` and for "nothing requested" in
    // `_requestGameModeType`.
    NESTED_NAMED_ENUM(GameModeType, None, Garage, Race, DinoBattle);
    using Flow = PylexBootupFlowScreenController::Flow;

    static constexpr float TransitionTime = 0.4f;
    // Handed to the car loader when it is initialised.
    static constexpr int32_t TryUnloadCarsAfterCount = 20;
    static constexpr int PortalDisconnectMessageId = 100;
    static constexpr int PortalLowBatteryMessageId = 150;
    static constexpr int UnsupportedCarMessageId = 300;
    static constexpr float LowBatteryChangeLevel = 0.1f;
    static constexpr float ShowLowBatteryMessageEverySeconds = 120.0f;
    // Takes the place of an introduction car that is not both licensed and supported. PostInit
    // maps it to the bundle named below, so the two must be changed together.
    static constexpr int64_t DieCastCarFakeApn = 1000000007;
    static constexpr std::string_view DieCastCarAssetBundleName = "brisko_diecast_1000000007";
    // PostInit loads this scene, makes it the active one and looks in it for the
    // PylexGameBehaviour.
    static constexpr std::string_view SceneName = "Pylex_Garage";
    /// The folder of the voice-over tables.
    static constexpr std::string_view VOTableFolder = "pylex/audio/";
    // Runs parallel to SupportedVOLevels: the same index gives a language and its level, so a new
    // language needs an entry in both. Index 0 is used when the saved language isn't listed. The
    // comparison ignores letter case.
    static constexpr std::array<std::string_view, 4> SupportedVOLanguages{"en-US", "it", "fr", "es-es"};
    // Volume factors: 1.05 plays Italian and French voices 5 percent above the normal level.
    static constexpr std::array<float, 4> SupportedVOLevels{1.0f, 1.05f, 1.05f, 1.0f};
    // Must be greater than the highest layer index in the source file, which is 3.
    static constexpr int ScreenLayerCount = 4;
    static constexpr float HoldHomeButtonsDownTime = 2.0f;

    PylexGame();
    // Has to be defined in the source file, because destroying the unique_ptr members needs the
    // complete service types.
    ~PylexGame() override;

    /// The UI root's screens container receives the experience's four screen layers.
    Routine Init(Ref<UIScreenViewManagerBehaviour> uiRoot);
    /// Ends once the content manifest has arrived and the boot flow is open.
    Routine PostInit(Ref<AssetManager> assetManager);
    void Update();
    void AfterFrameUpdate() {}
    Routine OnAppPauseChanged(bool paused);
    void OnAppFocusChanged(bool hasFocus);
    // Saves directly rather than leaving it to Update, as no further frame may follow.
    void OnAppQuit() { Save(); }
    // Runs over several frames and uses the members throughout, so the object must stay alive
    // until the routine has ended.
    Routine DeInit();

    void RequestSplashScreen();
    void DismissSplashScreen();
    void RequestSettings();
    void RequestDimissSettings();
    void RequestDimissSettingsAndConnect();
    void RequestBootupFlow(Flow flow);
    void RequestDimissBootupFlow();
    void SetOTAEnabled(bool enabled);
    void SetPortalLessExperience(bool enabled);
    // While this is true, Update keeps the automatic portal connection stopped.
    bool PortalLessExperience() const { return _portalLessExperience; }
    void SetIntroCarApn(int64_t apn);
    void ApplySaveGameSettings();
    PylexMessageBoxManager* MessageBoxManager() const { return _messageBoxManager.get(); }
    void Save();

    void RequestStartRace();
    void RequestStartRace(const PylexCarEvent& driveBy);
    void RequestStartDinoBattle();
    void RequestGameMode(GameModeType type, const std::string& reason);
    bool ShouldHomeButtonBeActive() const;
    bool CanShowHomeButtons() const;
    void RequestCollection();
    GameModeType ActiveGameModeType() const { return _activeGameModeType; }
    GameModeType RequestedGameModeType() const { return _requestGameModeType; }
    bool GameModeTransitioning() const { return _gameModeTransitioning; }
    bool UiTransitioning() const;
    bool SettingsShowing() const { return _settingsShowing; }
    // True only from the end of PostInit until DeInit begins. Several getters below return usable
    // objects earlier than that.
    bool Inited() const { return _inited; }

    /// The parts that the screens and the tests read.
    UIScreenManager* ScreenManager() const { return _screenManager.get(); }
    // Null until PostInit creates the modes and again after DeInit. The object keeps ownership, so
    // callers must not hold the pointer beyond the shut-down.
    PylexGarageGameMode* GarageGameMode() const { return _garageGameMode.get(); }
    PylexRaceGameMode* RaceGameMode() const { return _raceGameMode.get(); }
    PylexDinoBattleGameMode* DinoBattleGameMode() const { return _dinoBattleGameMode.get(); }
    PylexPortalState* PortalState() const { return _portalState.get(); }
    PylexSaveGame* SaveGame() const { return _saveGame.get(); }
    PylexCarRecords* CarRecords() const { return _carRecords.get(); }
    // Available from Init on, earlier than most services, but it has no definitions or language
    // until PostInit has initialised it.
    PylexLocalisationManager* LocalisationManager() const { return _localisationManager.get(); }
    PylexVOManager* VOManager() const { return _voManager.get(); }
    PylexAudio* Audio() const { return _audio.get(); }
    PylexAnalyticsManager* AnalyticsManager() const { return _analyticsManager.get(); }
    PylexPortalOTAManager* PortalOTAManager() const { return _portalOTAManager.get(); }
    PylexPortalAutoConnect* PortalAutoConnect() const { return _portalAutoConnect.get(); }
    PylexCarLoader* CarLoader() const { return _carLoader.get(); }
    PylexHardwareBackButton* HardwareBackButton() const { return _hardwareBackButton.get(); }
    bool HasFocus() const { return _hasFocus; }

private:
    // The error is ignored: a failed download ends PostInit's wait just as a successful one does,
    // so the experience can start without a fresh manifest.
    void ManifestDownloadCompleteDelegate(CmsErrorType) { _manifestComplete = true; }
    void InitUI(Ref<UIScreenViewManagerBehaviour> uiRoot);
    void CreateServices();
    void InitServices(Ref<AssetManager> assetManager);
    void InitGameMode(PylexGameMode& mode, PylexSubScene& subScene, Ref<PylexSubSceneBehaviour> behaviour);
    void PortalHandlers(bool registering);
    void GarageGameModeHubFinishedEntering(const std::string& hubName);

    void SetGameModeHasFocus(bool hasFocus);
    void BeginExitActiveGameMode();
    void UpdateGameModeSwitch(float dt);
    /// Opens the garage, its home and the foreground once the boot flow has gone, the experience has finished its
    /// start and the layers take screens.
    void StartGarageWhenReady();
    void StartGameMode(GameModeType type, const std::string& reason);
    PylexGameMode* GameModeOf(GameModeType type) const;
    // A finished race leads back to the garage, as does a finished dino battle below, and the
    // mode's own reason is passed on.
    void OnRaceGameModeNotifyReadyToFinish(const std::string& reason) { RequestGameMode(GameModeType::Garage, reason); }
    void OnDinoBattleGameModeNotifyReadyToFinish(const std::string& reason) {
        RequestGameMode(GameModeType::Garage, reason);
    }
    bool IsMessageQueuedOrShowing() const;
    bool IsGarageInHub(int hub) const;
    void UpdateCarOnPortalActivation();
    void EmulateOnCarOnPortal(const PylexCarEvent& car);
    void UpdatePortalMessages(float udt);
    void OnDimissPortalLowBatteryMessage() { _timeSinceLastLowBatteryMessage = 0; }
    bool AcceptsPortalEvents() const;

    void OnPortalConnected(const QXKitEvent& event);
    void OnPortalDisconnected(const QXKitEvent& event);
    void OnTrackChanged(const QXKitEvent& event);
    void OnBoosterAttached(const QXKitEvent& event);
    void OnCarOnPortal(const QXKitEvent& event);
    void OnCarOffPortal(const QXKitEvent& event);
    void OnCarDriveBy(const QXKitEvent& event);
    void OnInfraredGateABlocked(const QXKitEvent& event);
    void OnInfraredGateAUnblocked(const QXKitEvent& event);
    void OnInfraredGateBBlocked(const QXKitEvent& event);
    void OnInfraredGateBUnblocked(const QXKitEvent& event);
    void OnInfraredGate(bool a, bool blocked);
    void OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info);

    std::unique_ptr<PylexHardwareBackButton> _hardwareBackButton;
    std::unique_ptr<PylexSaveGame> _saveGame;
    std::unique_ptr<PylexCarRecords> _carRecords;
    std::unique_ptr<PylexAssetManifestCMS> _assetManifest;
    std::unique_ptr<PylexCarLoader> _carLoader;
    std::unique_ptr<PylexAudio> _audio;
    std::unique_ptr<PylexLocalisationManager> _localisationManager;
    std::unique_ptr<PylexMessageBoxManager> _messageBoxManager;
    std::unique_ptr<PylexMessageBoxDispatcher> _messageBoxDispatcher;
    std::unique_ptr<PylexVOManager> _voManager;
    std::unique_ptr<PylexAnalyticsManager> _analyticsManager;
    // Shared rather than owned alone, because Permissions holds it too while it is installed as
    // the dialog handler.
    std::shared_ptr<PylexPermissionPrompt> _permissionPrompt;
    /// The app's prompt, given back when the experience shuts down.
    std::shared_ptr<IPermissionPrompt> _previousPermissionPrompt;
    /// The in-app browser's language before the experience set its own, given back when it shuts down.
    std::optional<std::string> _previousBrowserLanguage;
    std::unique_ptr<PylexUIHitTest> _uiHitTest;
    std::unique_ptr<PylexPortalState> _portalState;
    std::unique_ptr<PylexPortalAutoConnect> _portalAutoConnect;
    std::unique_ptr<PylexPortalOTAManager> _portalOTAManager;
    std::unique_ptr<PylexTelemetryTracker> _telemetryTracker;
    // Members are destroyed in reverse order of declaration. If the object goes without DeInit,
    // each mode is therefore destroyed before its sub-scene, and both before the services declared
    // above.
    std::unique_ptr<PylexSubScene> _garageSubScene;
    std::unique_ptr<PylexGarageGameMode> _garageGameMode;
    std::unique_ptr<PylexSubScene> _raceSubScene;
    std::unique_ptr<PylexRaceGameMode> _raceGameMode;
    std::unique_ptr<PylexSubScene> _dinoBattleSubScene;
    std::unique_ptr<PylexDinoBattleGameMode> _dinoBattleGameMode;
    // Found in the loaded scene rather than created here, so it is empty until PostInit has loaded
    // that scene. DeInit empties it again.
    Ref<PylexGameBehaviour> _gameBehaviour;
    std::unique_ptr<UIScreenManager> _screenManager;
    std::unique_ptr<DynamicAssetManager> _dynamicAssetManager;
    // Kept so that DeInit or the destructor can stop a download still running.
    RoutineHandle _manifestDownloadRoutine;
    bool _manifestComplete = false;
    std::unique_ptr<PylexVOList> _unrecognisedShortScanVOList;
    std::unique_ptr<PylexVOList> _promptNewCarScanVOList;

    bool _gameModeTransitioning = false;
    // Anything but None keeps `_gameModeTransitioning` set, even when the active mode is ready to
    // show.
    GameModeType _requestGameModeType = GameModeType::None;
    float _requestGameModeTimer = 0;
    std::string _requestReason;
    GameModeType _activeGameModeType = GameModeType::None;
    // Points to one of the three modes owned above and changes together with
    // `_activeGameModeType`. It must be null before the modes are released.
    PylexGameMode* _activeGameMode = nullptr;
    PylexCarEvent _queuedRaceDriveBy = PylexCarEvent::Invalid;
    // Tells whether the flow layer holds the settings, as the boot flow uses that layer too.
    bool _settingsShowing = false;
    float _timeSinceLastLowBatteryMessage = 0;
    bool _hasFocus = false;
    bool _portalLessExperience = false;
    // Emptied late in PostInit and again in DeInit, so each run starts with no warnings counted as
    // shown.
    std::vector<int64_t> _unsupportedWarningShownForApn;
    // Set at the end of InitUI. While it is false, Update does nothing at all.
    bool _initedUI = false;
    /// The services and modes can take pause and focus notices: from their initialisation to the shut-down.
    bool _servicesInited = false;
    // The strictest of the three flags: Update ticks the services and the garage can open only
    // while it is set.
    bool _inited = false;
    /// The boot flow has gone and the garage waits to open.
    bool _garagePending = false;
    // Set to 1.4.5 by the constructor and handed to the portal's update manager in InitServices.
    PylexPortalOTAManager::Version RequiredMinimumFirmwareVersion;
};

} // namespace Pylex
