// The host's second half: which game mode runs, how a switch is carried out behind the switching overlay, and how
// the portal's events reach the portal state and the running mode.
#include "app/ui/ui_screen_manager.h"
#include "content/cms/dynamic_asset_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/hub/qxkit_event.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_audio.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/ui/pylex_game_screens.h"
#include "pylex/ui/pylex_message_box.h"
#include <Qelvo.pb.h>

namespace Pylex {

namespace {

constexpr int ModeLayer = 0;
constexpr int FlowLayer = 2;

} // namespace

// Any stored drive-by is cleared first, so a race started from the button does not open with a car
// left from an earlier request.
void PylexGame::RequestStartRace() {
    _queuedRaceDriveBy = PylexCarEvent::Invalid;
    RequestGameMode(GameModeType::Race, "Button");
}

// The race mode cannot take the car yet, because the switch is carried out later by
// UpdateGameModeSwitch. The event waits in _queuedRaceDriveBy until StartGameMode has started the
// race and hands it over.
void PylexGame::RequestStartRace(const PylexCarEvent& driveBy) {
    _queuedRaceDriveBy = driveBy;
    RequestGameMode(GameModeType::Race, "DriveBy");
}

void PylexGame::RequestStartDinoBattle() {
    RequestGameMode(GameModeType::DinoBattle, "Button");
}

// Holds a single pending request, and the first one wins. If DinoBattle is asked for while Race is
// still pending, the second call returns without touching the type, timer or reason.
void PylexGame::RequestGameMode(GameModeType type, const std::string& reason) {
    if (_requestGameModeType != GameModeType::None)
        return;
    _requestGameModeType = type;
    _requestGameModeTimer = 0;
    _requestReason = reason;
    BeginExitActiveGameMode();
}

// Mutes the outgoing mode and flushes its screen, but leaves the mode itself running; Finish
// follows in UpdateGameModeSwitch. With no active mode there is nothing to leave, so the layer and
// the transition flag stay as they are.
void PylexGame::BeginExitActiveGameMode() {
    switch (_activeGameModeType) {
    case GameModeType::None:
        return;
    case GameModeType::Garage:
        RequestDimissSettings();
        _audio->SetGarageSFXVolume(0);
        break;
    case GameModeType::Race:
        _audio->SetRaceSFXVolume(0);
        break;
    case GameModeType::DinoBattle:
        _audio->SetDinoSFXVolume(0);
        break;
    }
    _screenManager->FlushLayer(ModeLayer);
    _gameModeTransitioning = true;
}

// Carries out the pending request once more than TransitionTime has been counted and the mode
// layer can act again after the flush. Until then a call only adds dt, so a slow layer delays the
// switch and does not cancel it.
void PylexGame::UpdateGameModeSwitch(float dt) {
    if (_requestGameModeType == GameModeType::None)
        return;
    _requestGameModeTimer += dt;
    if (_requestGameModeTimer <= TransitionTime || !_screenManager->CanLayerAct(ModeLayer))
        return;
    if (_activeGameMode) {
        // The old mode is finished and cleared before the new one starts, since StartGameMode
        // returns at once while _activeGameMode is set.
        _activeGameMode->Finish();
        _activeGameMode = nullptr;
        _activeGameModeType = GameModeType::None;
    }
    StartGameMode(_requestGameModeType, _requestReason);
    // The request is cleared only now because StartGameMode holds _requestReason by reference. Up
    // to this line it still counts as pending, so a RequestGameMode call made from within a mode's
    // Start is ignored.
    _requestGameModeType = GameModeType::None;
    _requestGameModeTimer = 0;
    _requestReason.clear();
}

void PylexGame::StartGameMode(GameModeType type, const std::string& reason) {
    if (_activeGameMode || !_screenManager->CanLayerAct(ModeLayer))
        return;
    switch (type) {
    case GameModeType::Garage:
        _screenManager->FlushLayer(ModeLayer);
        _audio->SetGarageSFXVolume(1);
        _activeGameMode = _garageGameMode.get();
        break;
    case GameModeType::Race:
        // The screen is given a plain pointer while the game keeps ownership, so the mode must
        // outlive the screen that shows it.
        _screenManager->FlushAndPushScreen(
            ModeLayer, "PYLEX_RACE", std::make_shared<PylexRaceScreenController::TransitionData>(_raceGameMode.get()));
        _audio->SetRaceSFXVolume(1);
        _activeGameMode = _raceGameMode.get();
        break;
    case GameModeType::DinoBattle:
        _screenManager->FlushAndPushScreen(
            ModeLayer, "PYLEX_DINO_BATTLE",
            std::make_shared<PylexDinoBattleScreenController::TransitionData>(_dinoBattleGameMode.get()));
        _audio->SetDinoSFXVolume(1);
        _activeGameMode = _dinoBattleGameMode.get();
        break;
    case GameModeType::None:
        _activeGameMode = nullptr;
        break;
    }
    _activeGameModeType = type;
    if (_activeGameMode)
        _activeGameMode->Start(reason);
    // Handed over after Start, so the race is already set up, and then cleared so that the next
    // race does not replay the same car.
    if (type == GameModeType::Race && _queuedRaceDriveBy.IsValid()) {
        _raceGameMode->CarDriveBy(_queuedRaceDriveBy);
        _queuedRaceDriveBy = PylexCarEvent::Invalid;
    }
}

PylexGameMode* PylexGame::GameModeOf(GameModeType type) const {
    switch (type) {
    case GameModeType::Garage:
        return _garageGameMode.get();
    case GameModeType::Race:
        return _raceGameMode.get();
    case GameModeType::DinoBattle:
        return _dinoBattleGameMode.get();
    case GameModeType::None:
        break;
    }
    return nullptr;
}

bool PylexGame::UiTransitioning() const {
    return !_screenManager->CanLayerAct(ModeLayer) || !_screenManager->CanLayerAct(FlowLayer);
}

bool PylexGame::CanShowHomeButtons() const {
    return _screenManager->CanLayerAct(ModeLayer) && !_screenManager->HasScreen(FlowLayer) &&
           _screenManager->CanLayerAct(FlowLayer) && _hasFocus && !_gameModeTransitioning;
}

bool PylexGame::ShouldHomeButtonBeActive() const {
    return _activeGameMode && _activeGameMode->ShouldHomeButtonBeActive();
}

void PylexGame::RequestCollection() {
    if (_activeGameMode)
        _activeGameMode->HomeButtonPressed();
}

// The value is kept even when the modes do not exist yet. Only the garage mode is tested, so the
// other two must exist whenever it does.
void PylexGame::SetGameModeHasFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    if (!_garageGameMode)
        return;
    _garageGameMode->SetHasFocus(hasFocus);
    _raceGameMode->SetHasFocus(hasFocus);
    _dinoBattleGameMode->SetHasFocus(hasFocus);
}

bool PylexGame::IsMessageQueuedOrShowing() const {
    return _messageBoxManager->IsMessageQueuedOrShowing();
}

bool PylexGame::IsGarageInHub(int hub) const {
    return _activeGameModeType == GameModeType::Garage &&
           _garageGameMode->ActiveHub() == static_cast<PylexGarageGameMode::Hub>(hub);
}

// The common gate for portal events. A null portal state counts as not connected, so handlers that
// get past it can use _portalState directly.
bool PylexGame::AcceptsPortalEvents() const {
    return _portalState && _portalState->IsConnected() && !_portalLessExperience;
}

// Turns a car waiting on the portal into a scan. ActivateOnPortalEvents is tested last, so it is
// not called while assets initialise, a message is up or focus is away.
void PylexGame::UpdateCarOnPortalActivation() {
    if (_dynamicAssetManager->IsInitRunning() || IsMessageQueuedOrShowing() || !_hasFocus || _portalLessExperience ||
        !_portalState->ActivateOnPortalEvents())
        return;
    const PylexCarEvent active = _portalState->CarOnPortal();
    if (!active.IsValid())
        return;
    _portalState->UpdateOnCarPortalEventState(active.Apn, _carLoader->IsCarSuppported(active.Apn),
                                              _carLoader->IsCarLicensed(active.Apn));
    // The car is read again because the local copy was taken before the support and licence
    // results were passed to the portal state.
    EmulateOnCarOnPortal(_portalState->CarOnPortal());
}

void PylexGame::EmulateOnCarOnPortal(const PylexCarEvent& car) {
    const std::string uid = car.Uid.value_or("");
    _carRecords->AddOrUpdateCar(uid, car.Apn, car.NFCURIRecord.value_or(""), car.Signature.value_or(""));
    _saveGame->SaveSoon();
    int64_t apn = 0;
    std::string qelvo;
    // Read back after AddOrUpdateCar, so the analytics event below reports what the records hold
    // for this UID and not the raw scan.
    _carRecords->TryGetAPNAndQelvo(uid, apn, qelvo);
    if (_activeGameMode)
        _activeGameMode->CarOnPortal(_portalState->CarOnPortal());
    // The warning is raised once per listed APN: a second unsupported car with the same APN is
    // found in the list and passes without a box, while one with another APN replaces any box
    // still queued.
    if ((!car.IsSupported || !car.IsLicensed) &&
        std::ranges::find(_unsupportedWarningShownForApn, car.Apn) == _unsupportedWarningShownForApn.end()) {
        _messageBoxDispatcher->DismissAndRemoveQueued(UnsupportedCarMessageId);
        _messageBoxDispatcher->TryQueueMessageDefinition("UnsupportedCar", {}, {}, UnsupportedCarMessageId);
        _unsupportedWarningShownForApn.push_back(car.Apn);
    }
    _analyticsManager->PostCarScannedEvent(apn, qelvo, car.IsSupported, car.IsSupported, car.IsLicensed,
                                           _telemetryTracker->GameSessionGuid());
}

// Decides afresh on each call which box is due and withdraws the one that is not. The two exclude
// each other, since the low battery warning needs a connected portal, and the garage's Intro hub
// suppresses both.
void PylexGame::UpdatePortalMessages(float udt) {
    if (_portalLessExperience) {
        _messageBoxDispatcher->DismissAndRemoveQueued(PortalDisconnectMessageId);
        _messageBoxDispatcher->DismissAndRemoveQueued(PortalLowBatteryMessageId);
        return;
    }
    const bool allowed = !IsGarageInHub(static_cast<int>(PylexGarageGameMode::Hub::Intro));
    const bool disconnectedDue = allowed && _hasFocus && !_portalState->IsConnected();
    if (disconnectedDue) {
        if (!_messageBoxManager->IsMessageQueuedOrShowing(PortalDisconnectMessageId))
            _messageBoxDispatcher->TryQueueMessageDefinition("PortalDisconnected", {}, {}, PortalDisconnectMessageId);
    } else {
        _messageBoxDispatcher->DismissAndRemoveQueued(PortalDisconnectMessageId);
    }
    const bool lowBatteryDue = allowed && _hasFocus && !disconnectedDue && _portalState->IsConnected() &&
                               _portalState->ChargeLevel() <= LowBatteryChangeLevel &&
                               _timeSinceLastLowBatteryMessage >= ShowLowBatteryMessageEverySeconds;
    if (lowBatteryDue) {
        if (!_messageBoxManager->IsMessageQueuedOrShowing(PortalLowBatteryMessageId)) {
            const auto dismissed = [this] { OnDimissPortalLowBatteryMessage(); };
            _messageBoxDispatcher->TryQueueMessageDefinition("PortalLowBattery", dismissed, dismissed,
                                                             PortalLowBatteryMessageId);
        }
    } else {
        _messageBoxDispatcher->DismissAndRemoveQueued(PortalLowBatteryMessageId);
        // The timer stands still while the warning is due, so time spent with the box open does
        // not count towards the next one.
        _timeSinceLastLowBatteryMessage += udt;
    }
}

// AcceptsPortalEvents cannot serve as the gate here: it asks for a portal that is already
// connected, which this handler is about to record.
void PylexGame::OnPortalConnected(const QXKitEvent&) {
    if (_portalLessExperience)
        return;
    _portalState->Connected();
    // Starting with the full interval already elapsed lets a portal that connects with a low
    // charge be reported without a wait.
    _timeSinceLastLowBatteryMessage = ShowLowBatteryMessageEverySeconds;
    _portalState->SetPortalUid(QXKitBehaviour::GetPortalUID());
    _analyticsManager->PostPortalConnectedEvent(_portalState->PortalUid());
}

void PylexGame::OnPortalDisconnected(const QXKitEvent&) {
    if (!AcceptsPortalEvents())
        return;
    _portalState->Disconnected();
    _analyticsManager->PostPortalDisconnectedEvent();
}

void PylexGame::OnTrackChanged(const QXKitEvent& event) {
    if (!AcceptsPortalEvents())
        return;
    _telemetryTracker->LoopwayChanged(static_cast<int>(event.behindPortal.size()),
                                      static_cast<int>(event.aheadPortal.size()));
}

void PylexGame::OnBoosterAttached(const QXKitEvent&) {
    if (AcceptsPortalEvents())
        _analyticsManager->PostBoosterAttachedEvent();
}

void PylexGame::OnCarOnPortal(const QXKitEvent& event) {
    if (!AcceptsPortalEvents() || event.apn <= 0)
        return;
    // Both flags are false for now; UpdateCarOnPortalActivation looks up support and licence when
    // the car is activated.
    _portalState->AddCarOnPortal(PylexCarEvent::CreateFromQxKitEvent(event, false, false));
}

void PylexGame::OnCarOffPortal(const QXKitEvent& event) {
    if (!AcceptsPortalEvents())
        return;
    _portalState->RemoveCarOnPortal(PylexCarEvent::CreateFromQxKitEvent(event, false, false).Uid);
}

// The first argument selects gate A, otherwise gate B. The portal state is updated before the mode
// is told, so a mode that reads it in its handler finds the new value, and it stays current with
// no mode running.
void PylexGame::OnInfraredGate(bool a, bool blocked) {
    if (!AcceptsPortalEvents())
        return;
    if (a)
        _portalState->SetInfraredGateABlocked(blocked);
    else
        _portalState->SetInfraredGateBBlocked(blocked);
    if (!_activeGameMode)
        return;
    if (a)
        blocked ? _activeGameMode->InfraredGateABlocked() : _activeGameMode->InfraredGateAUnblocked();
    else
        blocked ? _activeGameMode->InfraredGateBBlocked() : _activeGameMode->InfraredGateBUnblocked();
}

void PylexGame::OnInfraredGateABlocked(const QXKitEvent&) {
    OnInfraredGate(true, true);
}

void PylexGame::OnInfraredGateAUnblocked(const QXKitEvent&) {
    OnInfraredGate(true, false);
}

void PylexGame::OnInfraredGateBBlocked(const QXKitEvent&) {
    OnInfraredGate(false, true);
}

void PylexGame::OnInfraredGateBUnblocked(const QXKitEvent&) {
    OnInfraredGate(false, false);
}

void PylexGame::OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info) {
    if (AcceptsPortalEvents())
        _portalState->SetChargeLevel(info.battery_level());
}

// Sorts a passing car by what is known of it: a DCC or recorded car starts a race or goes to the
// running mode, while any other gets a spoken prompt to scan it. Readings with zero or negative
// speed are dropped.
void PylexGame::OnCarDriveBy(const QXKitEvent& event) {
    if (!_hasFocus || IsMessageQueuedOrShowing() || !AcceptsPortalEvents() || event.speed <= 0 ||
        _dynamicAssetManager->IsInitRunning())
        return;
    // This first conversion only yields the UID and tells whether a record exists. Support and
    // licence depend on the recorded APN, so the event is converted a second time once that is
    // known.
    PylexCarEvent probe = PylexCarEvent::CreateFromQxKitEvent(event, false, false);
    const std::string uid = probe.Uid.value_or("");
    const bool known = !uid.empty() && _carRecords->HasCar(uid);
    int64_t apn = 0;
    std::string qelvo;
    _carRecords->TryGetAPNAndQelvo(uid, apn, qelvo);
    QXKitEvent recorded = event;
    recorded.apn = apn;
    PylexCarEvent car =
        PylexCarEvent::CreateFromQxKitEvent(recorded, _carLoader->IsCarSuppported(apn), _carLoader->IsCarLicensed(apn));
    if (car.IsDCC || known) {
        // In the Collection hub the pass itself starts the race, but only with nothing in
        // transition and no request pending. If a switch is already pending, the car goes to the
        // mode that is still active.
        if (IsGarageInHub(static_cast<int>(PylexGarageGameMode::Hub::Collection)) && !UiTransitioning() &&
            !_gameModeTransitioning && _requestGameModeType == GameModeType::None)
            RequestStartRace(car);
        else if (_activeGameMode)
            _activeGameMode->CarDriveBy(car);
        _analyticsManager->PostCarDriveByEvent(apn, car.IsDCC ? std::string("<DCC>") : qelvo, event.speed,
                                               _telemetryTracker->GameSessionGuid());
        return;
    }
    _unrecognisedShortScanVOList->PlayNext(true, true);
    _promptNewCarScanVOList->PlayNext(false, false);
    if (_activeGameMode)
        _activeGameMode->HomeButtonPressed();
}

} // namespace Pylex
