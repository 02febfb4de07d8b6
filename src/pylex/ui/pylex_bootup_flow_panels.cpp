/*
 * Implements the boot flow's steps as panels that share one life cycle: OnStart resets state and
 * subscribes, OnUpdate polls the managers, and OnStartFinishing takes back what OnStart set up. A
 * step ends by requesting the next panel's id, which the base class offers to the panel manager,
 * or by asking the controller to return to the garage. The portal steps form a loop, since both a
 * successful and a failed update lead back to CONNECT. The content steps run from check through
 * manifest and download to the slates or the car scan, and a failure leads back to the check.
 */
#include "pylex/ui/pylex_bootup_flow_panels.h"

#include "app/core/routine_runner.h"
#include "content/cms/dynamic_asset_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/core/pylex_portal_ota_manager.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/core/pylex_save_game.h"

namespace Pylex {

namespace {

using Controller = PylexBootupFlowScreenController;

// A plain switch with no count of callers: the last call wins. A panel that passes true must pass
// false when it finishes, or the phone would stay awake for the rest of the session.
void SetScreenNeverSleeps(bool never) {
    Service<Platform::Device>().SetSleepTimeout(never ? Platform::SleepTimeout::NeverSleep
                                                      : Platform::SleepTimeout::SystemSetting);
}

} // namespace

PylexBootupFlowPanel::PylexBootupFlowPanel() = default;
PylexBootupFlowPanel::~PylexBootupFlowPanel() = default;

// The list is only built when a panel with voice-over ids starts, so it may be null here. Dropping
// it means that a later start builds a new one.
void PylexBootupFlowPanel::OnDeInit() {
    if (_voList)
        _voList->DeInit();
    _voList.reset();
}

void PylexBootupFlowPanel::OnStart() {
    const std::vector<std::string>& ids = StartVOIdList().IdList;
    if (ids.empty())
        return;
    // Built once and kept when the panel is started again, so a second visit carries on with the
    // same list. The ids are therefore read into it only the first time.
    if (!_voList) {
        _voList = std::make_unique<PylexVOList>();
        _voList->Init(ids, false, _services.VOManager);
    }
    _voList->PlayNext(true, true);
}

// A refused request keeps its id and is offered again on the next update, so panels request once
// and need no retry. Derived panels call this first, which means an id requested later in their
// own update goes out one update afterwards.
void PylexBootupFlowPanel::OnUpdate(float /*dt*/) {
    if (HasRequestedPanelId() && _services.ScreenPanelManager->TryRequestPanel(*_requestPanelId))
        _requestPanelId.reset();
}

// SET_VOLUME

void PylexBootupFlowSetVolume::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    View().OnVolumeContinueButtonPressed.Add(this, &PylexBootupFlowSetVolume::ContinuePressed);
    View().SetVolumeContinueButtonInteractable(true, true);
}

void PylexBootupFlowSetVolume::ContinuePressed() {
    if (IgnoresPresses())
        return;
    View().SetVolumeContinueButtonInteractable(false, false);
    // The target is a setting, not a fixed id as in most panels, so this step can stand in front
    // of different ones.
    RequestPanelId(_exitToPanelId);
}

void PylexBootupFlowSetVolume::OnStartFinishing() {
    View().OnVolumeContinueButtonPressed.Remove(this, &PylexBootupFlowSetVolume::ContinuePressed);
}

// CONNECT

void PylexBootupFlowConnectPanel::OnStart() {
    PylexBootupFlowPanel::OnStart();
    // Takes back what a skip or CONNECTED may have left behind. The flow returns here after
    // updates and lost connections, and needs updates allowed again to find the portal's details.
    Controller().SetPortalLessExperience(false);
    Controller().SetOTAEnabled(true);
    View().OnSkipConnectPortalButtonPressed.Add(this, &PylexBootupFlowConnectPanel::SkipPressed);
    View().SetSkipConnectPortalButtonInteractable(true, true);
}

void PylexBootupFlowConnectPanel::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    // Waits for the portal's device information, not merely for a link, because CONNECTED needs it
    // to judge whether an update is due.
    if (Finishing() || HasRequestedPanel() || !Shared().PortalOTAManager->HasPortalDeviceInfo())
        return;
    View().SetSkipConnectPortalButtonInteractable(false, false);
    RequestPanelId(std::string(Controller::PanelIdConnected));
}

void PylexBootupFlowConnectPanel::SkipPressed() {
    if (IgnoresPresses())
        return;
    View().SetSkipConnectPortalButtonInteractable(false, false);
    // Both settings are made before the garage is requested, so they already hold when that
    // request is acted on.
    Controller().SetOTAEnabled(false);
    Controller().SetPortalLessExperience(true);
    Controller().RequestBackToGarage();
}

void PylexBootupFlowConnectPanel::OnStartFinishing() {
    View().OnSkipConnectPortalButtonPressed.Remove(this, &PylexBootupFlowConnectPanel::SkipPressed);
}

// CONNECTED

void PylexBootupFlowConnectedPanel::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0.5f;
    // Restarted on each visit, so a portal that comes back after an update gets the full wait
    // again.
    _waitForReleaseInfoTimer = 0;
}

void PylexBootupFlowConnectedPanel::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    if (Finishing() || HasRequestedPanel())
        return;
    PylexPortalOTAManager& ota = *Shared().PortalOTAManager;
    // A mandatory update is enough by itself. Otherwise the release information must have arrived
    // and shown a newer version, which is what the wait below allows time for.
    if (ota.HasPortalDeviceInfo() &&
        (ota.RequiresMandatoryUpdate() ||
         ota.RequiresUpdate() == PylexPortalOTAManager::RequiresUpdateState::UpdateAvailable))
        RequestPanelId(std::string(Controller::PanelIdNeedsUpdate));
    if (_waitForReleaseInfoTimer >= TimeToWaitForReleaseInfo) {
        // No update turned up in time, so the search is switched off before the flow moves on.
        Controller().SetOTAEnabled(false);
        if (_exitBackToGarage)
            Controller().RequestBackToGarage();
        else
            RequestPanelId(Controller().GetNextPanelAfterConnected());
    }
    // Counts unscaled time instead of dt, so a changed time scale neither stretches nor shortens
    // the wait.
    _waitForReleaseInfoTimer += Time::UnscaledDelta();
}

// NEEDS_UPDATE

void PylexBootupFlowNeedsUpdate::OnStart() {
    PylexBootupFlowPanel::OnStart();
    View().SetNeedsUpdateContinueButtonText(
        Format(Shared().LocalisationManager->GetLocalisedString(UpdateButtonLocKey), "250"));
    View().OnNeedsUpdateUpdateButtonPressed.Add(this, &PylexBootupFlowNeedsUpdate::UpdatePressed);
    View().OnSkipUpdatePortalButtonPressed.Add(this, &PylexBootupFlowNeedsUpdate::SkipPressed);
    SetButtons(true, true);
}

// Both buttons change together, so that a press on one also locks the other while the panel is
// leaving.
void PylexBootupFlowNeedsUpdate::SetButtons(bool interactable, bool instant) {
    View().SetNeedsUpdateUpdateButtonInteractable(interactable, instant);
    View().SetSkipUpdatePortalButtonInteractable(interactable, instant);
}

void PylexBootupFlowNeedsUpdate::UpdatePressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    // Nothing is transferred yet. UPDATING starts the update itself once it sees that a release is
    // available.
    RequestPanelId(std::string(Controller::PanelIdUpdating));
}

void PylexBootupFlowNeedsUpdate::SkipPressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    // Same outcome as skipping in CONNECT: the player goes on without the portal, and CONNECT
    // undoes both settings if it is started again.
    Controller().SetOTAEnabled(false);
    Controller().SetPortalLessExperience(true);
    Controller().RequestBackToGarage();
}

void PylexBootupFlowNeedsUpdate::OnStartFinishing() {
    View().OnNeedsUpdateUpdateButtonPressed.Remove(this, &PylexBootupFlowNeedsUpdate::UpdatePressed);
    View().OnSkipUpdatePortalButtonPressed.Remove(this, &PylexBootupFlowNeedsUpdate::SkipPressed);
}

// UPDATING

void PylexBootupFlowUpdating::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    // A transfer can outlast the phone's sleep timeout while nobody touches the screen.
    // OnStartFinishing restores this and the music.
    SetScreenNeverSleeps(true);
    Controller().StopMusic();
    _updateTimer = _waitingToStartUpdateTimer = 0;
    // Starts full, so that the first update that finds the release request failed asks again at
    // once instead of waiting a whole interval.
    _requestReleaseInfoUpdateTimer = RequestReleaseInfoTime;
    _startedUpdate = false;
    SanitiseVersionStrings();
    PylexPortalOTAManager& ota = *Shared().PortalOTAManager;
    ota.OnOTASucceeded.Add(this, &PylexBootupFlowUpdating::OTASucceeded);
    ota.OnOTAError.Add(this, &PylexBootupFlowUpdating::OTAError);
    // Bluetooth errors share the handler of update errors: either one ends the attempt and is
    // reported with its code.
    ota.OnBLEError.Add(this, &PylexBootupFlowUpdating::OTAError);
    View().SetUpdateProgress(0);
}

// Clears a version that cannot be read, so that analytics never report one left over from an
// earlier attempt. Called on start and again just before the transfer, when the release version is
// known.
void PylexBootupFlowUpdating::SanitiseVersionStrings() {
    const PylexPortalOTAManager& ota = *Shared().PortalOTAManager;
    if (!ota.TryGetDeviceInfoVersion(_deviceVersion))
        _deviceVersion.clear();
    if (!ota.TryGetReleaseInfoVersion(_releaseVersion))
        _releaseVersion.clear();
}

void PylexBootupFlowUpdating::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    if (Finishing() || HasRequestedPanel())
        return;
    using State = PylexPortalOTAManager::RequiresUpdateState;
    PylexPortalOTAManager& ota = *Shared().PortalOTAManager;
    // From here on the manager is only watched. Success arrives through OTASucceeded, not through
    // this polling.
    if (_startedUpdate) {
        // A link lost during the transfer resets the manager without an error; the update cannot go on then.
        if (ota.GetState() != PylexPortalOTAManager::State::Updating) {
            RequestPanelId(std::string(Controller::PanelIdUpdateFailed));
            return;
        }
        View().SetUpdateProgress(ota.UpdateProgress());
        // Advances only during the transfer, so the duration sent to analytics leaves out the time
        // spent waiting for release information.
        _updateTimer += dt;
        return;
    }
    if (ota.RequiresUpdate() == State::UpdateAvailable) {
        // Set before the start is tried, so the next update goes to the watching branch above.
        // That branch expects the Updating state, so TryStartUpdate() must have entered it by then
        // if it returned true.
        _startedUpdate = true;
        SanitiseVersionStrings();
        if (!ota.TryStartUpdate())
            RequestPanelId(std::string(Controller::PanelIdUpdateFailed));
    } else if (ota.RequiresUpdate() == State::FullyUpdated) {
        // A portal that still needs its mandatory update has not been updated, whatever the release service says.
        if (ota.RequiresMandatoryUpdate()) {
            RequestPanelId(std::string(Controller::PanelIdUpdateFailed));
            return;
        }
        // The portal is already up to date, so the bar is filled without any transfer.
        View().SetUpdateProgress(1);
        RequestPanelId(std::string(Controller::PanelIdUpdateSuccessful));
    } else if (ota.FailedGettingReleaseInfo()) {
        // The first failed update finds the timer full, asks again and sets it to 0. Later ones
        // add dt until RequestReleaseInfoTime is reached and the next request goes out. This
        // spaces the requests instead of sending one per frame.
        if (_requestReleaseInfoUpdateTimer >= RequestReleaseInfoTime) {
            ota.TryResetAndRequestReleaseInfo();
            _requestReleaseInfoUpdateTimer = 0;
        }
        _requestReleaseInfoUpdateTimer += dt;
    } else {
        // Reached while the answer is neither known nor failed. The timer grows in this branch
        // alone, so time spent on the retries above does not count towards giving up.
        if (_waitingToStartUpdateTimer >= FailAfterWaitingTime)
            RequestPanelId(std::string(Controller::PanelIdUpdateFailed));
        _waitingToStartUpdateTimer += dt;
    }
}

void PylexBootupFlowUpdating::OTASucceeded() {
    // The guard used for buttons also serves manager events, so one that arrives while the panel
    // ignores input neither reports nor requests anything.
    if (IgnoresPresses())
        return;
    View().SetUpdateProgress(1);
    Shared().AnalyticsManager->PostPortalFirmwareUpdateEvent(_deviceVersion, _releaseVersion, _updateTimer,
                                                             NoErrorCode);
    RequestPanelId(std::string(Controller::PanelIdUpdateSuccessful));
}

void PylexBootupFlowUpdating::OTAError(Kolo::Error code) {
    if (IgnoresPresses())
        return;
    // Reported before the request, with the versions and time gathered so far. The code is sent as
    // a plain integer, where a success sends NoErrorCode.
    Shared().AnalyticsManager->PostPortalFirmwareUpdateEvent(_deviceVersion, _releaseVersion, _updateTimer,
                                                             static_cast<int>(code));
    RequestPanelId(std::string(Controller::PanelIdUpdateFailed));
}

void PylexBootupFlowUpdating::OnStartFinishing() {
    PylexPortalOTAManager& ota = *Shared().PortalOTAManager;
    // Handlers go before Reset(), so nothing the reset may raise can reach this panel and be taken
    // for the result of an update.
    ota.OnOTASucceeded.Remove(this, &PylexBootupFlowUpdating::OTASucceeded);
    ota.OnOTAError.Remove(this, &PylexBootupFlowUpdating::OTAError);
    ota.OnBLEError.Remove(this, &PylexBootupFlowUpdating::OTAError);
    ota.Reset();
    Controller().StartMusicIfRequired();
    SetScreenNeverSleeps(false);
}

// UPDATE_SUCESSFUL

void PylexBootupFlowUpdateSuccessful::OnUpdate(float dt) {
    // Returns to CONNECT instead of going straight on, so the portal is identified again and
    // CONNECTED checks the version it now reports.
    PylexBootupFlowPanel::OnUpdate(dt);
    if (!Finishing() && !HasRequestedPanel())
        RequestPanelId(std::string(Controller::PanelIdConnect));
}

// UPDATE_FAILED

void PylexBootupFlowUpdateFailed::OnStart() {
    PylexBootupFlowPanel::OnStart();
    View().SetUpdateFailedRetryButtonInteractable(true, true);
    View().OnUpdateFailedRetryButtonPressed.Add(this, &PylexBootupFlowUpdateFailed::RetryPressed);
}

void PylexBootupFlowUpdateFailed::RetryPressed() {
    if (IgnoresPresses())
        return;
    View().SetUpdateFailedRetryButtonInteractable(false, false);
    // A retry starts over at CONNECT, as the link may be gone too. The player can also skip the
    // portal there, which this panel does not offer.
    RequestPanelId(std::string(Controller::PanelIdConnect));
}

void PylexBootupFlowUpdateFailed::OnStartFinishing() {
    View().OnUpdateFailedRetryButtonPressed.Remove(this, &PylexBootupFlowUpdateFailed::RetryPressed);
}

// SCAN_CAR

void PylexBootupFlowScanCar::OnStart() {
    PylexBootupFlowPanel::OnStart();
    View().OnSkipScanButtonPressed.Add(this, &PylexBootupFlowScanCar::SkipPressed);
    View().SetSkipScanButtonInteractable(true, true);
    QXKitBehaviour::Register(QXKitEvent::Type::carOnPortal, this, &PylexBootupFlowScanCar::CarOnPortal);
}

void PylexBootupFlowScanCar::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    // Scanning needs a live portal. If the link drops, the flow returns to CONNECT, which leads
    // back here or lets the player skip.
    if (!Finishing() && !HasRequestedPanel() && !Shared().PortalState->IsConnected())
        RequestPanelId(std::string(Controller::PanelIdConnect));
}

void PylexBootupFlowScanCar::CarOnPortal(const QXKitEvent& event) {
    if (IgnoresPresses())
        return;
    // The car is handed over before the garage is requested, so that it is known when the screen
    // closes.
    Controller().SetIntroCarApn(event.apn);
    Controller().RequestBackToGarage();
}

void PylexBootupFlowScanCar::SkipPressed() {
    if (IgnoresPresses())
        return;
    View().SetSkipScanButtonInteractable(false, false);
    // Unlike the skips in CONNECT and NEEDS_UPDATE, this leaves the portal in use and sets no
    // intro car.
    Controller().RequestBackToGarage();
}

void PylexBootupFlowScanCar::OnStartFinishing() {
    QXKitBehaviour::DeRegister(QXKitEvent::Type::carOnPortal, this, &PylexBootupFlowScanCar::CarOnPortal);
    // Needed for the exits that involve no press, a scanned car or a lost portal, which leave the
    // button switched on.
    View().SetSkipScanButtonInteractable(false, false);
    View().OnSkipScanButtonPressed.Remove(this, &PylexBootupFlowScanCar::SkipPressed);
}

// CHECK_GAME_DATA

void PylexBootupFlowCheckGameData::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    View().OnCheckGameDataContinueButtonPressed.Add(this, &PylexBootupFlowCheckGameData::ContinuePressed);
    View().OnSkipCheckGameDataButtonPressed.Add(this, &PylexBootupFlowCheckGameData::SkipPressed);
    SetButtons(true, true);
}

void PylexBootupFlowCheckGameData::SetButtons(bool interactable, bool instant) {
    View().SetCheckGameDataContinueButtonInteractable(interactable, instant);
    View().SetSkipCheckGameDataButtonInteractable(interactable, instant);
}

void PylexBootupFlowCheckGameData::ContinuePressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    RequestPanelId(std::string(Controller::PanelIdCheckingGameData));
}

void PylexBootupFlowCheckGameData::SkipPressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    // Goes on without marking the full download as done in the save, so the save still shows it as
    // outstanding.
    RequestPanelId(Controller().GetFTUEOrScanCarPanelId());
}

void PylexBootupFlowCheckGameData::OnStartFinishing() {
    View().OnCheckGameDataContinueButtonPressed.Remove(this, &PylexBootupFlowCheckGameData::ContinuePressed);
    View().OnSkipCheckGameDataButtonPressed.Remove(this, &PylexBootupFlowCheckGameData::SkipPressed);
}

// CHECKING_GAME_DATA

void PylexBootupFlowCheckingGameData::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    // The panel can be visited again after a failure, so an old result must not count. Flags and
    // callback are both set before the routine starts, in case it completes at once.
    _dynamicAssetManagerManifestComplete = _dynamicAssetManagerManifestFailed = false;
    _spinnerTimer = 0;
    View().SetCheckingGameDataSpinnerRotation(0);
    DynamicAssetManager& content = *Shared().DynamicAssetManager;
    // A single slot, not an event: assigning replaces any earlier callback. The lambda holds this,
    // which is why OnStartFinishing empties the slot.
    content.OnManifestDownloadComplete = [this](CmsErrorType error) { ManifestDownloadCompleteDelegate(error); };
    RoutineRunner::StartRoutine(content.StartManifestDownload());
}

// Only records the result. OnUpdate acts on it, so a quick answer still respects the minimum wait.
void PylexBootupFlowCheckingGameData::ManifestDownloadCompleteDelegate(CmsErrorType error) {
    _dynamicAssetManagerManifestComplete = true;
    _dynamicAssetManagerManifestFailed = error != CmsErrorType::None;
}

void PylexBootupFlowCheckingGameData::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    _spinnerTimer += dt;
    // Set ahead of the early return, so the spinner keeps turning while the panel waits or leaves.
    // The angle comes from the total time, so it does not depend on frame rate.
    View().SetCheckingGameDataSpinnerRotation(_spinnerTimer * -SpinnerSpeed);
    if (Finishing() || HasRequestedPanel() || ActiveTimer() < MinWaitTime || !_dynamicAssetManagerManifestComplete)
        return;
    // Tested first because the download size below is worked out from the manifest and means
    // nothing without it.
    if (_dynamicAssetManagerManifestFailed) {
        RequestPanelId(std::string(Controller::PanelIdFailedGameData));
    } else if (Shared().DynamicAssetManager->PrepareDownloadAndCleanup().DownloadSize <= 0) {
        // Nothing left to fetch means the content is complete, so this is saved just as after a
        // real download, and the two download panels are passed over.
        Shared().SaveGame->SaveData().CMSCompletedFullDownloadOnce = true;
        Shared().SaveGame->SaveSoon();
        RequestPanelId(Controller().GetFTUEOrScanCarPanelId());
    } else {
        RequestPanelId(std::string(Controller::PanelIdStartGameData));
    }
}

void PylexBootupFlowCheckingGameData::OnStartFinishing() {
    // The routine's handle is not kept, so the download may still be running. Emptying the slot
    // stops it from calling into a panel that has finished.
    Shared().DynamicAssetManager->OnManifestDownloadComplete = {};
}

// START_GAME_DATA

std::string PylexBootupFlowStartGameData::FriendlyDownloadSizeMBString(int64_t bytes) {
    // The floor keeps a tiny download from being shown as 0. With one optional decimal, 2.34
    // megabytes gives "2.3", exactly 3 gives "3", and a few bytes give "0.1".
    const double megabytes = std::max(static_cast<double>(bytes) / Megabyte, 0.1);
    return FormatNumber(megabytes, "0.#");
}

void PylexBootupFlowStartGameData::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    const int64_t size = Shared().DynamicAssetManager->PrepareDownloadAndCleanup().DownloadSize;
    // The size is written with the language's own decimal mark: 2,3 Mo in French.
    std::string megabytes = FriendlyDownloadSizeMBString(size);
    const std::string mark = Shared().LocalisationManager->GetLocalisedString("NUMBER_DECIMAL_SEPARATOR");
    // Swaps the point only if there is one and the mark is a single byte: "2.3" with "," becomes
    // "2,3", while "3" is left alone. A mark of several UTF-8 bytes would not fit in one char, so
    // the point then stays.
    if (const size_t point = megabytes.find('.'); point != std::string::npos && mark.size() == 1)
        megabytes[point] = mark[0];
    View().SetStartGameDataContinueButtonText(
        Format(Shared().LocalisationManager->GetLocalisedString(StartGameDataContinueButtonLocKey), megabytes));
    View().OnStartGameDataContinueButtonPressed.Add(this, &PylexBootupFlowStartGameData::ContinuePressed);
    View().OnSkipStartGameDataButtonPressed.Add(this, &PylexBootupFlowStartGameData::SkipPressed);
    SetButtons(true, true);
}

void PylexBootupFlowStartGameData::SetButtons(bool interactable, bool instant) {
    View().SetStartGameDataContinueButtonInteractable(interactable, instant);
    View().SetSkipStartGameDataButtonInteractable(interactable, instant);
}

void PylexBootupFlowStartGameData::ContinuePressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    // The download itself begins when the next panel starts, so until this press the player has
    // agreed to nothing.
    RequestPanelId(std::string(Controller::PanelIdDownloadingGameData));
}

void PylexBootupFlowStartGameData::SkipPressed() {
    if (IgnoresPresses())
        return;
    SetButtons(false, false);
    // The save is left untouched, as in CHECK_GAME_DATA, since the content is still incomplete.
    RequestPanelId(Controller().GetFTUEOrScanCarPanelId());
}

void PylexBootupFlowStartGameData::OnStartFinishing() {
    View().OnStartGameDataContinueButtonPressed.Remove(this, &PylexBootupFlowStartGameData::ContinuePressed);
    View().OnSkipStartGameDataButtonPressed.Remove(this, &PylexBootupFlowStartGameData::SkipPressed);
}

// DOWNLOADING_GAME_DATA

void PylexBootupFlowDownloadingGameData::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    SetScreenNeverSleeps(true);
    Controller().StopMusic();
    View().SetDownloadingProgress(0);
    // Taken at the start of the panel, so the reported duration also covers any time spent waiting
    // for MinTime.
    _startDownloadTime = Time::UtcNow();
    _dynamicAssetManagerDownloadComplete = _dynamicAssetManagerDownloadFailed = false;
    DynamicAssetManager& content = *Shared().DynamicAssetManager;
    content.OnAssetDownloadComplete = [this](const std::vector<CmsInitError>& errors) {
        AssetDownloadCompleteDelegate(errors);
    };
    // The handle is kept, unlike that of the manifest routine, so that the download can be stopped
    // when the panel finishes.
    _downloadRoutine = RoutineRunner::StartRoutine(content.PerformDownloadAndCleanup());
}

void PylexBootupFlowDownloadingGameData::AssetDownloadCompleteDelegate(const std::vector<CmsInitError>& errors) {
    _dynamicAssetManagerDownloadComplete = true;
    // A single error in the list fails the whole download. The player is then sent to
    // FAILED_GAME_DATA and the save is not marked.
    _dynamicAssetManagerDownloadFailed = !errors.empty();
}

void PylexBootupFlowDownloadingGameData::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    if (Finishing() || HasRequestedPanel())
        return;
    // Both conditions must hold: a download that ends before MinTime leaves the panel up until
    // then, and a longer one moves on at the first update after it completes.
    if (_dynamicAssetManagerDownloadComplete && ActiveTimer() >= MinTime) {
        if (_dynamicAssetManagerDownloadFailed) {
            RequestPanelId(std::string(Controller::PanelIdFailedGameData));
        } else {
            Shared().SaveGame->SaveData().CMSCompletedFullDownloadOnce = true;
            Shared().SaveGame->SaveSoon();
            RequestPanelId(Controller().GetFTUEOrScanCarPanelId());
        }
    }
    View().SetDownloadingProgress(Shared().DynamicAssetManager->CurrentProgress());
}

void PylexBootupFlowDownloadingGameData::OnStartFinishing() {
    // Emptied before the routine is stopped, so that stopping cannot call back into this panel.
    Shared().DynamicAssetManager->OnAssetDownloadComplete = {};
    Shared().AnalyticsManager->PostBootupGameDataEvent(
        static_cast<float>(std::chrono::duration<double>(Time::UtcNow() - _startDownloadTime).count()),
        _dynamicAssetManagerDownloadFailed ? 1 : 0);
    // The exchange leaves an empty handle behind, so the panel holds no reference to a stopped
    // routine if it is started again.
    RoutineRunner::StopRoutine(std::exchange(_downloadRoutine, {}));
    Controller().StartMusicIfRequired();
    SetScreenNeverSleeps(false);
}

// FAILED_GAME_DATA

void PylexBootupFlowFailedGameData::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _startUpdateAfterTime = 0;
    View().OnFailedGameDataContinueButtonPressed.Add(this, &PylexBootupFlowFailedGameData::ContinuePressed);
    View().SetFailedGameDataContinueButtonInteractable(true, true);
}

void PylexBootupFlowFailedGameData::ContinuePressed() {
    if (IgnoresPresses())
        return;
    View().SetFailedGameDataContinueButtonInteractable(false, false);
    // Serves both manifest and download failures. Going back to the check means that the manifest
    // is fetched again before any new download.
    RequestPanelId(std::string(Controller::PanelIdCheckGameData));
}

void PylexBootupFlowFailedGameData::OnStartFinishing() {
    View().OnFailedGameDataContinueButtonPressed.Remove(this, &PylexBootupFlowFailedGameData::ContinuePressed);
}

// FTUE_SLATE

void PylexBootupFlowFTUESlate::OnStart() {
    PylexBootupFlowPanel::OnStart();
    _currentSlateIndex = 0;
    // -1 means that no slate change is pending. Any other value is the slate to show once the
    // current one has finished hiding.
    _requestedSlateIndex = -1;
    View().OnFTUEDoneButtonPressed.Add(this, &PylexBootupFlowFTUESlate::FTUEDoneButtonPressed);
    // Both animators are put into the hidden state at once, so the first slate plays its entrance
    // and the button stays away during the voice-over.
    View().SetFTUESlateState(false, true);
    View().SetFTUEButtonState(false, true);
    StartSlate(0);
    // Must follow StartSlate, which sets the index that the label depends on.
    SetButtonText();
}

// Fills in picture and caption before activating the slate, so it never appears with the previous
// content. An index outside the list is turned into an empty id instead of reading past the end.
void PylexBootupFlowFTUESlate::StartSlate(int index) {
    const std::string id =
        index >= 0 && index <= LastIndex() ? _slateData.IdList[static_cast<size_t>(index)] : std::string();
    PylexBootupFlowScreenViewBehaviour::FTUESlateData slate;
    View().TryGetFTUESlateData(id, slate);
    View().SetFTUESprite(slate.Sprite, slate.SpriteRotation);
    View().SetFTUECaption(slate.CaptionLocId);
    View().SetFTUESlateState(true, false);
    Shared().VOManager->TryPlayVO(slate.VOId, true, true);
    _currentSlateIndex = index;
    // Marks the change as done. Without this, OnUpdate would start the same slate again and the
    // button would stay hidden.
    _requestedSlateIndex = -1;
    Shared().AnalyticsManager->PostFTUEProgressEvent(id);
}

// With three slates, indices 0 and 1 get the continue text and index 2 gets the done text. A
// single slate shows done straight away.
void PylexBootupFlowFTUESlate::SetButtonText() {
    View().SetFTUEButtonText(
        std::string(_currentSlateIndex < LastIndex() ? ButtonTextContinueLodId : ButtonTextDoneLocId));
}

void PylexBootupFlowFTUESlate::OnUpdate(float dt) {
    PylexBootupFlowPanel::OnUpdate(dt);
    // The button is offered only when the voice-over has ended and no change is pending, so the
    // player hears each slate out before moving on.
    const bool interactable = _currentSlateIndex >= 0 && _currentSlateIndex <= LastIndex() &&
                              !Shared().VOManager->IsPlaying() && !Finishing() && !HasRequestedPanel() &&
                              _requestedSlateIndex < 0;
    View().SetFTUEButtonState(interactable, false);
    if (Finishing() || HasRequestedPanel())
        return;
    // The next slate waits until the old one has played its hiding animation. It comes before the
    // label check so that the new index is used if both finish in the same update.
    if (_requestedSlateIndex >= 0 && View().IsFTUESlateAtEndOfDeactivating())
        StartSlate(_requestedSlateIndex);
    // The label changes only while the button is out of sight, so the player does not see continue
    // turn into done.
    if (View().IsFTUEButtonAtEndOfDeactivating())
        SetButtonText();
}

void PylexBootupFlowFTUESlate::FTUEDoneButtonPressed() {
    if (IgnoresPresses())
        return;
    View().SetFTUESlateState(false, false);
    View().SetFTUEButtonState(false, false);
    // With three slates, a press at index 0 requests 1 and a press at 1 requests 2, and OnUpdate
    // makes the swap. At index 2 there is nothing left to request, so the press ends the panel.
    if (_currentSlateIndex < LastIndex()) {
        _requestedSlateIndex = _currentSlateIndex + 1;
        return;
    }
    // Without an exit panel the slates are the whole flow. It returns to the garage here and
    // leaves FTUEBootupFlowSeen as it was.
    if (!_slateData.ExitToPanelId || _slateData.ExitToPanelId->empty()) {
        Controller().RequestBackToGarage();
        return;
    }
    Shared().SaveGame->SaveData().FTUEBootupFlowSeen = true;
    Shared().SaveGame->SaveSoon();
    RequestPanelId(*_slateData.ExitToPanelId);
}

void PylexBootupFlowFTUESlate::OnStartFinishing() {
    // Slate and button need no reset here, because OnStart hides both at once on the next visit.
    View().OnFTUEDoneButtonPressed.Remove(this, &PylexBootupFlowFTUESlate::FTUEDoneButtonPressed);
}

} // namespace Pylex
