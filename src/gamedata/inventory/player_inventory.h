#pragma once

#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/setting.h"
#include "gamedata/rewards/reward_data.h"

namespace Nimbra {

class CareerManager;
class GenericAnnouncementManager;
class MissionData;
class MissionManager;
class SaveData;
class ShowdownActivityData;
class ShowdownManager;
struct ServerStateUpdate;

/// The player's state as the game server last reported it. Nothing changes it but a state update. Cars of a model that
/// the catalogue lacks are kept, but get no card.
class PlayerInventory {
public:
    /// What is waiting to be shown by the reward screens, which take it out.
    struct PlayerNotifications {
        bool RewardNotificationsToShow() const {
            return !RefuelledCars.empty() || !Rewards.empty() || !Missions.empty() || !Activities.empty();
        }
        bool CarRewardNotificationsToShow() const { return !UnlockedCars.empty() || RankedUpCar || PRplusedCar; }
        bool ProgressNotificationsToShow() const { return !MilestoneProgressedCars.empty(); }
        bool NotificationsToShow() const {
            return RewardNotificationsToShow() || CarRewardNotificationsToShow() || ProgressNotificationsToShow();
        }

        std::vector<CarData> UnlockedCars;
        std::optional<CarData> RankedUpCar;
        std::optional<CarData> PRplusedCar;
        std::vector<CarData> RefuelledCars;
        std::vector<CarData> MilestoneProgressedCars;
        std::vector<RewardData> Rewards;
        std::vector<std::shared_ptr<MissionData>> Missions;
        std::vector<std::shared_ptr<ShowdownActivityData>> Activities;
    };

    static void InitBoot(const ServerStateUpdate& bootstrap);
    /// Applies the full state, and from then on every update that the gateway announces.
    static void InitPostBoot(const ServerStateUpdate& state);
    static void Update();
    /// Empties the inventory and drops the handlers of its two events.
    static void Shutdown();

    static void SyncInventory(const ServerStateUpdate& update);
    static void SyncSettings(const ServerStateUpdate& update);

    /// Raised after every state update.
    static Event<>& OnInventoryChanged();
    /// Raised before that, unless the update leaves both car lists out of account.
    static Event<>& OnCarsUpdated();

    /// Empty before post-boot and after shutdown.
    static PlayerNotifications& PendingNotifications();
    static const std::shared_ptr<SaveData>& SaveInstanceData();
    /// The managers are null before post-boot.
    static const std::shared_ptr<Nimbra::MissionManager>& MissionManager();
    static const std::shared_ptr<Nimbra::ShowdownManager>& ShowdownManager();
    static const std::shared_ptr<Nimbra::CareerManager>& CareerManager();
    static const std::shared_ptr<Nimbra::GenericAnnouncementManager>& GenericAnnouncementManager();

    /// By reward key, so a model number gives that car's blueprints.
    static int GetCurrencyOwned(int64_t key);
    static int GetCurrencyOwned(Currencies currency) { return GetCurrencyOwned(RewardKey(currency)); }
    static float GetStat(PlayerStats stat);
    static int GetStatInt(PlayerStats stat);

    static Setting GetSetting(Settings key);
    static int GetSettingInt(Settings key) { return GetSetting(key).AsInt(); }
    static int64_t GetSettingLong(Settings key) { return GetSetting(key).AsLong(); }
    static float GetSettingFloat(Settings key) { return GetSetting(key).AsFloat(); }
    static bool GetSettingBool(Settings key) { return GetSetting(key).AsBool(); }
    static std::string GetSettingString(Settings key) { return GetSetting(key).AsString(); }
    static DateTime GetSettingServerTime(Settings key) { return FromUnixMilliseconds(GetSettingLong(key)); }

    static Setting GetUserSetting(UserSettings key);
    static int GetUserSettingInt(UserSettings key) { return GetUserSetting(key).AsInt(); }
    static int64_t GetUserSettingLong(UserSettings key) { return GetUserSetting(key).AsLong(); }
    static float GetUserSettingFloat(UserSettings key) { return GetUserSetting(key).AsFloat(); }
    static bool GetUserSettingBool(UserSettings key) { return GetUserSetting(key).AsBool(); }
    static std::string GetUserSettingString(UserSettings key) { return GetUserSetting(key).AsString(); }

    static const std::vector<CarInstanceData>& DigitalCarInstanceData();
    static const std::vector<CarInstanceData>& PhysicalCarInstanceData();
    static int DigitalCarCount() { return static_cast<int>(DigitalCarInstanceData().size()); }
    static int PhysicalCarCount() { return static_cast<int>(PhysicalCarInstanceData().size()); }
    static int TotalCarCount() { return DigitalCarCount() + PhysicalCarCount(); }

    /// Owned cars, scanned cars, then cards without an instance for the digital, seen and unseen models on sale.
    static std::vector<CarData> GetAllCarData(const CarFilterCriteria& filter = {});
    static std::optional<CarData> GetPhysicalCarFromUID(std::string_view uid);
    static std::optional<CarInstanceData> TryGetCarInstanceById(std::string_view id);
    /// With neither flag, whether the model has any card.
    static bool DoesPlayerOwnCar(int64_t apn, bool physical, bool digital);

    static bool HasPlayerSeenCarModel(int64_t apn);
    static bool HasPlayerEverScannedCar();
    static bool AreAnyNewVehiclesReclaimed();
    static void ClearReclaimVehicleList();
    static std::vector<CarData> GetReclaimedCarList();

    static int CachedActiveCarProductSeries();
    static int CachedActiveCarProductSeason();
    static bool IsCarAvailableForActiveMix(const CarData& car);
    /// Whether its mix is later than the one that the previous release supported.
    static bool IsCarNew(const CarData& car);
    static bool IsActiveMixNew();

    /// A mask of `CareerRaceChallenges`.
    static int GetCompletedChallenges(std::string_view raceId);
    /// The server time, in Unix milliseconds, at which the latest race or game started; zero before the first.
    static int64_t LastBackendGameStart();
};

} // namespace Nimbra
