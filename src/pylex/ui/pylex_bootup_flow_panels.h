#pragma once

#include "content/cms/cms_utilities.h"
#include "devicelink/sdk/error.h"
#include "pylex/ui/pylex_bootup_flow.h"

namespace Nimbra {
struct QXKitEvent;
struct CmsInitError;
} // namespace Nimbra

namespace Pylex {

class PylexVOList;

/// What every panel of the boot flow shares: the screen's services, the start line of voice-over, and a chosen
/// successor that is offered to the panel manager every frame until it takes it.
class PylexBootupFlowPanel : public PylexScreenPanel {
public:
    PylexBootupFlowPanel();
    ~PylexBootupFlowPanel() override;

    struct Services {
        PylexBootupFlowScreenController* ScreenController = nullptr;
        Ref<PylexBootupFlowScreenViewBehaviour> ViewBehaviour;
        PylexPortalOTAManager* PortalOTAManager = nullptr;
        PylexPortalState* PortalState = nullptr;
        PylexAnalyticsManager* AnalyticsManager = nullptr;
        PylexScreenPanelManager* ScreenPanelManager = nullptr;
        PylexVOManager* VOManager = nullptr;
        PylexSaveGame* SaveGame = nullptr;
        PylexLocalisationManager* LocalisationManager = nullptr;
        DynamicAssetManager* DynamicAssetManager = nullptr;
    };
    void SetServices(Services services) { _services = std::move(services); }

    bool HasRequestedPanel() const { return _requestPanelId.has_value(); }
    bool HasRequestedPanelId() const { return _requestPanelId && !_requestPanelId->empty(); }
    void RequestPanelId(std::string id) { _requestPanelId = std::move(id); }

protected:
    void OnInit() override {}
    void OnDeInit() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnFinish() override {}

    /// A press does nothing while finishing or once a successor is chosen.
    bool IgnoresPresses() const { return Finishing() || HasRequestedPanel(); }
    PylexBootupFlowScreenController& Controller() const { return *_services.ScreenController; }
    PylexBootupFlowScreenViewBehaviour& View() const { return *_services.ViewBehaviour; }
    const Services& Shared() const { return _services; }

private:
    std::optional<std::string> _requestPanelId;
    Services _services;
    std::unique_ptr<PylexVOList> _voList;
};

/// SET_VOLUME: asks the player to turn the phone's sound up, and goes on at a press.
class PylexBootupFlowSetVolume : public PylexBootupFlowPanel {
public:
    void SetExitToPanelId(std::string id) { _exitToPanelId = std::move(id); }

protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void ContinuePressed();

    std::string _exitToPanelId;
};

/// CONNECT: waits for the portal, which the auto-connect finds, until its device information has come.
class PylexBootupFlowConnectPanel : public PylexBootupFlowPanel {
protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void SkipPressed();
};

/// CONNECTED: waits a little for the release information that says whether the portal needs an update.
class PylexBootupFlowConnectedPanel : public PylexBootupFlowPanel {
public:
    static constexpr float TimeToWaitForReleaseInfo = 0.5f;

    void SetExitBackToGarage(bool exit) { _exitBackToGarage = exit; }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override {}

private:
    float _waitForReleaseInfoTimer = 0;
    bool _exitBackToGarage = false;
};

/// NEEDS_UPDATE: offers the portal's firmware update, or to play without the portal.
class PylexBootupFlowNeedsUpdate : public PylexBootupFlowPanel {
public:
    static constexpr std::string_view UpdateButtonLocKey = "BOOTUP_UPDATE_BUTTON";

protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void UpdatePressed();
    void SkipPressed();
    void SetButtons(bool interactable, bool instant);
};

/// UPDATING: sends the firmware to the portal with a progress bar, and reports how it went.
class PylexBootupFlowUpdating : public PylexBootupFlowPanel {
public:
    static constexpr int NoErrorCode = -1;
    static constexpr float FailAfterWaitingTime = 5.0f;
    static constexpr float RequestReleaseInfoTime = 1.5f;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void SanitiseVersionStrings();
    void OTASucceeded();
    void OTAError(Kolo::Error code);

    float _updateTimer = 0;
    float _waitingToStartUpdateTimer = 0;
    float _requestReleaseInfoUpdateTimer = 0;
    bool _startedUpdate = false;
    std::string _deviceVersion;
    std::string _releaseVersion;
};

/// UPDATE_SUCESSFUL: shows that the update worked, then connects again.
class PylexBootupFlowUpdateSuccessful : public PylexBootupFlowPanel {
protected:
    void OnUpdate(float dt) override;
    void OnStartFinishing() override {}
};

/// UPDATE_FAILED: shows that the update failed, with a retry.
class PylexBootupFlowUpdateFailed : public PylexBootupFlowPanel {
protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void RetryPressed();
};

/// SCAN_CAR: asks for a first car on the portal, which becomes the garage's intro car.
class PylexBootupFlowScanCar : public PylexBootupFlowPanel {
protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void SkipPressed();
    void CarOnPortal(const QXKitEvent& event);
};

/// CHECK_GAME_DATA: offers to check the game's content.
class PylexBootupFlowCheckGameData : public PylexBootupFlowPanel {
protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void ContinuePressed();
    void SkipPressed();
    void SetButtons(bool interactable, bool instant);
};

/// CHECKING_GAME_DATA: a spinner while the newest content manifest is fetched.
class PylexBootupFlowCheckingGameData : public PylexBootupFlowPanel {
public:
    static constexpr float MinWaitTime = 1.0f;
    /// Degrees a second.
    static constexpr float SpinnerSpeed = 480.0f;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void ManifestDownloadCompleteDelegate(CmsErrorType error);

    bool _dynamicAssetManagerManifestComplete = false;
    bool _dynamicAssetManagerManifestFailed = false;
    float _spinnerTimer = 0;
};

/// START_GAME_DATA: shows the download's size and asks to start it.
class PylexBootupFlowStartGameData : public PylexBootupFlowPanel {
public:
    static constexpr int64_t Kilobyte = 1000;
    static constexpr int64_t Megabyte = 1000000;
    static constexpr std::string_view StartGameDataContinueButtonLocKey = "BOOTUP_START_GAME_DATA_OK";

    /// Megabytes with at most one decimal, and no less than 0.1.
    static std::string FriendlyDownloadSizeMBString(int64_t bytes);

protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void ContinuePressed();
    void SkipPressed();
    void SetButtons(bool interactable, bool instant);
};

/// DOWNLOADING_GAME_DATA: a bar while the content downloads.
class PylexBootupFlowDownloadingGameData : public PylexBootupFlowPanel {
public:
    static constexpr float MinTime = 1.5f;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void AssetDownloadCompleteDelegate(const std::vector<CmsInitError>& errors);

    RoutineHandle _downloadRoutine;
    DateTime _startDownloadTime{};
    bool _dynamicAssetManagerDownloadComplete = false;
    bool _dynamicAssetManagerDownloadFailed = false;
};

/// FAILED_GAME_DATA: the content could not be fetched; a press goes back to the check.
class PylexBootupFlowFailedGameData : public PylexBootupFlowPanel {
protected:
    void OnStart() override;
    void OnStartFinishing() override;

private:
    void ContinuePressed();
};

/// FTUE_SLATE: the first-time slates one after another, each with a picture and a spoken line.
class PylexBootupFlowFTUESlate : public PylexBootupFlowPanel {
public:
    static constexpr std::string_view ButtonTextContinueLodId = "FTUE_BUTTON_NEXT";
    static constexpr std::string_view ButtonTextDoneLocId = "FTUE_BUTTON_END";

    struct FTUESlateData {
        std::vector<std::string> IdList;
        std::optional<std::string> ExitToPanelId;
    };
    void SlateData(FTUESlateData data) { _slateData = std::move(data); }
    int CurrentSlateIndex() const { return _currentSlateIndex; }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnStartFinishing() override;

private:
    void StartSlate(int index);
    void SetButtonText();
    void FTUEDoneButtonPressed();
    int LastIndex() const { return static_cast<int>(_slateData.IdList.size()) - 1; }

    FTUESlateData _slateData;
    int _currentSlateIndex = 0;
    int _requestedSlateIndex = -1;
};

} // namespace Pylex
