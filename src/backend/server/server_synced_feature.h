#pragma once

#include "backend/backend_manager.h"
#include "backend/server/requests.h"

namespace Nimbra {

/// Decides when a manager asks the server for a fresh copy of its collection: after a random start delay, whenever it
/// is stale, never twice at once, and ever more slowly while that fails.
class ServerSyncedFeatureBase : public Object {
public:
    enum class SyncStatus { UpToDate, InProgress, BackingOff };

    ServerSyncedFeatureBase() = default;
    /// `gate` is the player's switch for this feature.
    explicit ServerSyncedFeatureBase(UserSettings gate) : _userSettings(gate) {}

    /// Once a frame.
    virtual void Update();
    /// Sends now, unless a request is in flight, which is returned instead.
    std::shared_ptr<BackendResult> RequestSync();

    virtual bool NeedsResync() const = 0;
    virtual void OnInventoryChanged() = 0;

protected:
    /// Syncs at once the first time that the player's switch is seen on.
    void TestForResynceAfterEnabling();
    /// For a full update, which makes that sync needless.
    void CacheUserSetting();
    virtual void OnSyncRequested() {}
    virtual float GetBackOffIntervalMin() const { return 10; }
    virtual float GetBackOffIntervalMax() const { return 15; }

private:
    virtual std::shared_ptr<BackendResult> SendSyncRequest() = 0;
    void RequestWhenDue();

    SyncStatus _syncStatus = SyncStatus::UpToDate;
    std::shared_ptr<BackendResult> _mostRecentSyncRequestResult;
    /// The real time at which the last request left or, before the first, at which that one may.
    std::optional<double> _requestTime;
    float _backOffTime = 0;
    UserSettings _userSettings{};
    bool _cachedUserSetting = false;
};

template <std::derived_from<BackendRequest> SyncRequest>
class ServerSyncedFeature : public ServerSyncedFeatureBase {
public:
    using ServerSyncedFeatureBase::ServerSyncedFeatureBase;

private:
    std::shared_ptr<BackendResult> SendSyncRequest() final { return BackendManager::Instance()->Send(SyncRequest{}); }
};

} // namespace Nimbra
