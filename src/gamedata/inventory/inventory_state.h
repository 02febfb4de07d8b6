#pragma once

#include "backend/server/backend_result.h"
#include "backend/server/state_update.h"
#include "gamedata/inventory/player_inventory.h"

#include <set>

namespace Nimbra {

struct QXKitEvent;

/// What `PlayerInventory` holds, and how state updates change it. For the inventory's own use.
class InventoryState : public Object {
public:
    /// The server's side of it, which a shutdown empties.
    struct Holdings {
        RewardMap currencies;
        std::vector<CarInstanceData> digitalCars;
        std::vector<CarInstanceData> physicalCars;
        std::vector<int64_t> scannedApns;
        /// Models reclaimed for the player and not yet shown.
        std::vector<int64_t> reclaimedApns;
        OrderedMap<std::string, int> loopwayHistory;
        std::set<std::string, std::less<>> campaignHistory;
        OrderedMap<PlayerStats, float> stats;
        OrderedMap<Settings, SettingValue> settings;
        OrderedMap<UserSettings, SettingValue> userSettings;
        std::vector<BackendEvents> gameStartEvents;
    };

    InventoryState();

    void InitPostBoot(const ServerStateUpdate& state);
    void Update();
    void Shutdown();
    void SyncInventory(const ServerStateUpdate& update);
    void SyncSettings(const ServerStateUpdate& update);

    Holdings holdings;
    PlayerInventory::PlayerNotifications notifications;
    /// The server time of the last successful request of each kind.
    OrderedMap<BackendEvents, int64_t> requestTimes;
    int activeSeries = 0;
    int activeSeason = 0;
    MixId activeMix = MixId::Invalid;
    MixId previousMix = MixId::Invalid;

    std::shared_ptr<SaveData> saveData;
    std::shared_ptr<MissionManager> missionManager;
    std::shared_ptr<ShowdownManager> showdownManager;
    std::shared_ptr<CareerManager> careerManager;
    std::shared_ptr<GenericAnnouncementManager> announcementManager;

    Event<> onInventoryChanged;
    Event<> onCarsUpdated;

private:
    void CreateManagers(const ServerStateUpdate& state);
    void SyncManagers(const ServerStateUpdate& update);
    void SyncCurrencies(const ServerAnyCurrenciesUpdate& update);
    void SyncModelHistories(const ServerStateUpdate& update);
    void SyncCampaign(const ServerStringArray& update);
    /// False when the update's mode does not apply to cars.
    bool SyncCars(const ServerCarsUpdate& update, CarInstanceType type);
    void NoteCarChanges(const ServerCar& car, CarInstanceType type);

    void OnBackendRequestSuccess(BackendEvents kind, const BackendResult& result);
    void NoteFuelRewards(const ServerStateUpdate& update);
    void NoteMilestoneRewards(const ServerStateUpdate& update);
    void OnPortalConnected(const QXKitEvent& event);
};

} // namespace Nimbra
