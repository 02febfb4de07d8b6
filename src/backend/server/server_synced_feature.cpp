/*
 * Keeps a collection in step with the server by polling. Update moves the status from UpToDate
 * through InProgress and, once the result is done, back to UpToDate or to BackingOff, from which
 * RequestWhenDue tries again. Every request leaves through RequestSync, which also sets the wait
 * before the next one.
 */
#include "backend/server/server_synced_feature.h"

#include "app/core/network_diagnostics.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr float StartDelayMin = 3;
constexpr float StartDelayMax = 15;

} // namespace

void ServerSyncedFeatureBase::Update() {
    const Ref<BackendManager> backend = BackendManager::Instance();
    if (!backend || !backend->IsReady())
        return;

    const NetworkDiagnostics& diagnostics = NetworkDiagnostics::Instance();
    switch (_syncStatus) {
    case SyncStatus::BackingOff:
        return RequestWhenDue();
    case SyncStatus::InProgress:
        if (_mostRecentSyncRequestResult->done) {
            const bool succeeded =
                _mostRecentSyncRequestResult->Succeeded() && !diagnostics.SimulateSyncedFeatureRequestFailure;
            _syncStatus = succeeded ? SyncStatus::UpToDate : SyncStatus::BackingOff;
            _mostRecentSyncRequestResult.reset();
        }
        return;
    case SyncStatus::UpToDate:
        if (!NeedsResync() && !diagnostics.SimulateSyncedFeatureNeedReSync)
            return;
        // Delays only the first sync. At time 100 with a draw of 7 this stores 107, and as
        // _backOffTime is still 0, the request leaves once the clock passes 107.
        if (!_requestTime)
            _requestTime = Time::Unscaled() + Random::Range(StartDelayMin, StartDelayMax);
        return RequestWhenDue();
    }
}

void ServerSyncedFeatureBase::RequestWhenDue() {
    // The time must be set before this point. BackingOff is reached only after a request has
    // stored it, and the UpToDate branch fills it in.
    if (Time::Unscaled() - *_requestTime > _backOffTime)
        RequestSync();
}

std::shared_ptr<BackendResult> ServerSyncedFeatureBase::RequestSync() {
    if (_syncStatus == SyncStatus::InProgress)
        return _mostRecentSyncRequestResult;

    _mostRecentSyncRequestResult = SendSyncRequest();
    _requestTime = Time::Unscaled();
    // Reads the status before it is overwritten below. Failures in a row add up: with the default
    // interval, draws of 12, 14, 13 and 11 give waits of 12, 26, 39 and then 45, where the clamp
    // cuts off 50. After a success the sum starts afresh.
    const float carried = _syncStatus == SyncStatus::BackingOff ? _backOffTime : 0;
    _backOffTime = std::clamp(carried + Random::Range(GetBackOffIntervalMin(), GetBackOffIntervalMax()), 0.0f,
                              3 * GetBackOffIntervalMax());
    // Set before the hook runs, so a hook that calls RequestSync gets the request in flight and
    // does not send another.
    _syncStatus = SyncStatus::InProgress;
    OnSyncRequested();
    return _mostRecentSyncRequestResult;
}

void ServerSyncedFeatureBase::CacheUserSetting() {
    _cachedUserSetting = PlayerInventory::GetUserSettingBool(_userSettings);
}

void ServerSyncedFeatureBase::TestForResynceAfterEnabling() {
    // The exchange runs only while the switch is on, so the remembered value turns true once and
    // later calls send nothing until CacheUserSetting has seen the switch off.
    if (PlayerInventory::GetUserSettingBool(_userSettings) && !std::exchange(_cachedUserSetting, true))
        RequestSync();
}

} // namespace Nimbra
