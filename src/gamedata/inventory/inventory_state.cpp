/*
 * Applies server updates to the player's holdings and tells the rest of the game about them.
 * InitPostBoot subscribes to the backend, creates the managers and runs the first sync; after
 * that, state updates arrive at SyncInventory, which writes the holdings, passes full records to
 * the managers and then raises the events. A successful request also reaches
 * OnBackendRequestSuccess, which notes the request time and the rewards of a finished game. News
 * about cars gathers in notifications, which InitPostBoot and Shutdown empty.
 */
#include "gamedata/inventory/inventory_state.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "backend/backend_manager.h"
#include "backend/features/feature_toggle_service.h"
#include "backend/save/general_save.h"
#include "backend/save/save_data.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Nimbra {

namespace {

/// Empties the collection for a full update. False for a delta, which only currencies take.
bool BeginUpdate(auto& collection, const ServerStateUpdateBase& record) {
    if (record.update == ServerUpdates::Full)
        collection.clear();
    return record.update == ServerUpdates::Full || record.update == ServerUpdates::Partial;
}

void SyncMap(auto& map, const auto& record) {
    if (!BeginUpdate(map, record))
        return;
    // After a partial update, keys that the record does not name keep their old values; the values
    // are new totals, not differences.
    for (const auto& [key, value] : record.ToDictionary())
        map[key] = value;
}

// A full record replaces the list as it stands, while a partial one appends only models not yet
// listed, so the order of first arrival is kept.
void SyncHistory(std::vector<int64_t>& history, const std::vector<int64_t>& apns, ServerUpdates mode) {
    if (mode == ServerUpdates::Full) {
        history = apns;
    } else if (mode == ServerUpdates::Partial) {
        for (const int64_t apn : apns) {
            if (std::ranges::find(history, apn) == history.end())
                history.push_back(apn);
        }
    }
}

} // namespace

InventoryState::InventoryState() : saveData(std::make_shared<SaveData>()) {}

void InventoryState::InitPostBoot(const ServerStateUpdate& state) {
    if (const Ref<BackendManager> backend = BackendManager::Instance()) {
        backend->OnStateUpdate.Add(this, &InventoryState::SyncInventory);
        backend->OnRequestSuccess.Add(this, &InventoryState::OnBackendRequestSuccess);
    }
    QXKitBehaviour::Register(QXKitEvent::Type::connect, this, &InventoryState::OnPortalConnected);
    notifications = {};
    // The managers must exist before the sync below, because SyncManagers passes over a null one
    // and its full record would be lost.
    CreateManagers(state);

    saveData->ServerSyncDone = false;
    saveData->ServerUpdate(state.saveUpdate);
    // Comes from the catalogue, while activeMix comes from the server's settings; it is set before
    // the sync so that listeners can already compare the two.
    previousMix = MixId(Catalogue().GetPropertyInt(Properties::PreviousSupportedCarProductSeries),
                        Catalogue().GetPropertyInt(Properties::PreviousSupportedCarProductSeason));
    SyncInventory(state);
}

void InventoryState::CreateManagers(const ServerStateUpdate& state) {
    missionManager = std::make_shared<MissionManager>(UserSettings::MissionsEnabled);
    showdownManager = std::make_shared<ShowdownManager>(UserSettings::ShowdownsEnabled);
    careerManager = std::make_shared<CareerManager>(state);
    announcementManager = std::make_shared<GenericAnnouncementManager>();
    onInventoryChanged.Add(missionManager.get(), &MissionManager::OnInventoryChanged);
    onInventoryChanged.Add(showdownManager.get(), &ShowdownManager::OnInventoryChanged);
    if (const auto contexts = ApplicationBehaviour::NimbraMetaStateManager())
        contexts->GetSharedContextVars().ShowdownManager = showdownManager;
}

void InventoryState::Update() {
    // Null before InitPostBoot and after Shutdown, when there is nothing to update.
    if (missionManager)
        missionManager->Update();
    if (showdownManager)
        showdownManager->Update();
}

void InventoryState::Shutdown() {
    // The backend handlers go first, because OnBackendRequestSuccess relies on both managers
    // dropped below.
    if (const Ref<BackendManager> backend = BackendManager::Instance()) {
        backend->OnStateUpdate.RemoveAll(this);
        backend->OnRequestSuccess.RemoveAll(this);
    }
    QXKitBehaviour::DeRegister(QXKitEvent::Type::connect, this, &InventoryState::OnPortalConnected);
    // The event was given bare pointers to the two managers, so it is emptied before they are
    // released.
    onInventoryChanged.Clear();
    onCarsUpdated.Clear();
    notifications = {};
    missionManager = nullptr;
    showdownManager = nullptr;
    // This also drops gameStartEvents, which PlayerInventory::InitBoot fills, so InitBoot has to
    // run again before LastBackendGameStart can find a time.
    holdings = {};
}

void InventoryState::SyncInventory(const ServerStateUpdate& update) {
    SyncCurrencies(update.currenciesUpdate);
    SyncModelHistories(update);
    const bool digitalCarsChanged = SyncCars(update.ownedCarsUpdate, CarInstanceType::Digital);
    const bool physicalCarsChanged = SyncCars(update.sessionCarsUpdate, CarInstanceType::Physical);
    SyncMap(holdings.loopwayHistory, update.loopwayUpdate);
    SyncCampaign(update.campaignUpdate);
    SyncMap(holdings.stats, update.stats);
    SyncSettings(update);
    if (update.playerSettingsUpdate.update == ServerUpdates::Full)
        holdings.userSettings = update.playerSettingsUpdate.ToDictionary();
    SyncManagers(update);

    // Raised last, so that listeners see holdings and managers from the same update.
    // onInventoryChanged follows every sync, even one that changed nothing.
    if (digitalCarsChanged || physicalCarsChanged)
        onCarsUpdated();
    onInventoryChanged();
}

void InventoryState::SyncSettings(const ServerStateUpdate& update) {
    if (update.settingsUpdate.update != ServerUpdates::Full)
        return;
    holdings.settings = update.settingsUpdate.ToDictionary();
    // Read back from the map just assigned, so these three must follow it. Only a full record gets
    // this far, which keeps the cached series, season and mix in step with the settings.
    activeSeries = PlayerInventory::GetSettingInt(Settings::ActiveCarProductSeries);
    activeSeason = PlayerInventory::GetSettingInt(Settings::ActiveCarProductSeason);
    activeMix = MixId(activeSeries, activeSeason);
    FeatureToggleService::Instance().Refresh();
}

void InventoryState::SyncManagers(const ServerStateUpdate& update) {
    const auto sync = [](const auto& manager, const auto& record) {
        if (manager && record.update == ServerUpdates::Full)
            manager->FullUpdate(record);
    };
    sync(missionManager, update.missionsUpdate);
    sync(showdownManager, update.showdownUpdate);
    sync(announcementManager, update.announcementsUpdate);
}

void InventoryState::SyncCurrencies(const ServerAnyCurrenciesUpdate& update) {
    // A delta carries gains to add; any other mode goes the common way, where values are totals.
    if (update.update != ServerUpdates::PartialDelta)
        return SyncMap(holdings.currencies, update);
    using Limits = std::numeric_limits<int>;
    for (const auto& [key, gain] : update.ToDictionary()) {
        int& amount = holdings.currencies[key];
        // Added in 64 bits and then clamped: 2147483600 plus 100 ends at 2147483647, where an int
        // sum would overflow.
        amount = static_cast<int>(std::clamp<int64_t>(int64_t{amount} + gain, Limits::min(), Limits::max()));
    }
}

void InventoryState::SyncModelHistories(const ServerStateUpdate& update) {
    // The scanned list's mode governs both.
    const ServerUpdates mode = update.scannedCarApnsUpdate.update;
    SyncHistory(holdings.scannedApns, update.scannedCarApnsUpdate.values, mode);
    SyncHistory(holdings.reclaimedApns, update.reclaimedCarApnsUpdate.values, mode);
}

void InventoryState::SyncCampaign(const ServerStringArray& update) {
    if (BeginUpdate(holdings.campaignHistory, update))
        holdings.campaignHistory.insert(update.values.begin(), update.values.end());
}

bool InventoryState::SyncCars(const ServerCarsUpdate& update, CarInstanceType type) {
    std::vector<CarInstanceData>& cars =
        type == CarInstanceType::Digital ? holdings.digitalCars : holdings.physicalCars;
    if (!BeginUpdate(cars, update))
        return false;
    for (const ServerCar& car : update.cars) {
        bool replaced = false;
        for (CarInstanceData& known : cars) {
            // A full update has emptied the list, so its records are all appended; only a partial
            // one looks for the car by id.
            if (update.update == ServerUpdates::Partial && known.Id == car.id) {
                known = CarInstanceData(car);
                replaced = true;
                // Digital cars stop at the first match, while for physical cars every entry with
                // the id is replaced.
                if (type == CarInstanceType::Digital)
                    break;
            }
        }
        if (!replaced)
            cars.emplace_back(car);
        NoteCarChanges(car, type);
    }
    // True even when the record lists no cars, so a full update that empties the list still raises
    // onCarsUpdated.
    return true;
}

void InventoryState::NoteCarChanges(const ServerCar& car, CarInstanceType type) {
    // Only the notifications are skipped: SyncCars has already stored the car.
    if (!CarData::APNExists(car.apn))
        return Log::Warning("The catalogue has no car {}", car.apn);
    if (car.unlocked && type == CarInstanceType::Digital)
        notifications.UnlockedCars.emplace_back(car);
    if (car.ranked && type == CarInstanceType::Digital)
        notifications.RankedUpCar.emplace(car);
    if (car.prPlused)
        notifications.PRplusedCar.emplace(car);
}

void InventoryState::OnBackendRequestSuccess(BackendEvents kind, const BackendResult& result) {
    if (!result.ServerStateUpdate)
        return;
    const ServerStateUpdate& update = *result.ServerStateUpdate;
    requestTimes[kind] = update.timeUpdate;

    // Three ends count as play, but the end of a campaign race skips the fuel rewards. The start
    // of a campaign race has mission rewards processed and nothing else.
    const bool endsToyPlay = kind == BackendEvents::MiniGameEnd || kind == BackendEvents::LoopwayEnd;
    const bool endsPlay = endsToyPlay || kind == BackendEvents::CampaignEnd;
    if (endsToyPlay)
        NoteFuelRewards(update);
    if (endsPlay)
        NoteMilestoneRewards(update);
    if (endsPlay || kind == BackendEvents::CampaignStart)
        missionManager->ProcessMissionRewards(update);
    if (endsPlay)
        showdownManager->ProcessShowdownRewards(update);
}

void InventoryState::NoteFuelRewards(const ServerStateUpdate& update) {
    for (const ServerCarsUpdate* list : {&update.sessionCarsUpdate, &update.ownedCarsUpdate}) {
        for (const ServerCar& car : list->cars) {
            if (car.refuelled && CarData::APNExists(car.apn))
                notifications.RefuelledCars.emplace_back(car);
        }
    }
}

void InventoryState::NoteMilestoneRewards(const ServerStateUpdate& update) {
    std::vector<CarData>& progressed = notifications.MilestoneProgressedCars;
    for (const ServerCarsUpdate* list : {&update.sessionCarsUpdate, &update.ownedCarsUpdate}) {
        for (const ServerCar& car : list->cars) {
            if (!CarData::APNExists(car.apn) || car.milestones.ToDictionary().empty())
                continue;
            const CarData card(car);
            const auto earlier = std::ranges::find(progressed, card.ID(), &CarData::ID);
            // A car already noted moves to the end with its new state: with A and B noted, a
            // session record for A leaves B, A. Owned cars are appended without this removal.
            if (list == &update.sessionCarsUpdate && earlier != progressed.end())
                progressed.erase(earlier);
            progressed.push_back(card);
        }
    }
}

void InventoryState::OnPortalConnected(const QXKitEvent&) {
    if (const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave(); save && !save->HasConnectedToPortal())
        save->SetHasConnectedToPortal(true);
}

} // namespace Nimbra
