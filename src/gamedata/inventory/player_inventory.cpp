/*
 * Gives the game one static view of the player's holdings, all kept in a single shared
 * InventoryState. Boot comes in two steps: InitBoot loads the settings, and InitPostBoot starts
 * the updates that fill the rest. Numeric lookups treat a missing key as zero, and GetAllCarData
 * joins the cars the player holds with further models that the active mix allows.
 */
#include "gamedata/inventory/player_inventory.h"

#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/inventory_state.h"

namespace Nimbra {

namespace {

InventoryState& State() {
    return Global<InventoryState>();
}

InventoryState::Holdings& Held() {
    return State().holdings;
}

template <class Key, class Number>
Number ValueOrZero(const OrderedMap<Key, Number>& map, const auto& key) {
    const Number* value = map.Find(key);
    return value ? *value : 0;
}

/// A card without an instance; none when the list has one of this model and type, or the catalogue lacks the model.
std::optional<CarData> NewCard(const std::vector<CarData>& cards, int64_t apn, CarInstanceType type) {
    // Model and type decide together, so a digital card does not stand in the way of a physical
    // one of the same model.
    const auto isSame = [&](const CarData& card) { return card.APN() == apn && card.InstanceType == type; };
    if (std::ranges::any_of(cards, isSame) || !CarData::APNExists(apn))
        return std::nullopt;
    return CarData(apn, type);
}

} // namespace

void PlayerInventory::InitBoot(const ServerStateUpdate& bootstrap) {
    SyncSettings(bootstrap);
    // The kinds that LastBackendGameStart looks through; until this runs it returns 0.
    Held().gameStartEvents = {BackendEvents::CampaignStart, BackendEvents::MiniGameStart, BackendEvents::LoopwayStart};
}

void PlayerInventory::InitPostBoot(const ServerStateUpdate& state) {
    State().InitPostBoot(state);
}

void PlayerInventory::Update() {
    State().Update();
}

void PlayerInventory::Shutdown() {
    State().Shutdown();
}

void PlayerInventory::SyncInventory(const ServerStateUpdate& update) {
    State().SyncInventory(update);
}

void PlayerInventory::SyncSettings(const ServerStateUpdate& update) {
    State().SyncSettings(update);
}

Event<>& PlayerInventory::OnInventoryChanged() {
    return State().onInventoryChanged;
}

Event<>& PlayerInventory::OnCarsUpdated() {
    return State().onCarsUpdated;
}

PlayerInventory::PlayerNotifications& PlayerInventory::PendingNotifications() {
    return State().notifications;
}

const std::shared_ptr<SaveData>& PlayerInventory::SaveInstanceData() {
    return State().saveData;
}

const std::shared_ptr<MissionManager>& PlayerInventory::MissionManager() {
    return State().missionManager;
}

const std::shared_ptr<ShowdownManager>& PlayerInventory::ShowdownManager() {
    return State().showdownManager;
}

const std::shared_ptr<CareerManager>& PlayerInventory::CareerManager() {
    return State().careerManager;
}

const std::shared_ptr<GenericAnnouncementManager>& PlayerInventory::GenericAnnouncementManager() {
    return State().announcementManager;
}

int PlayerInventory::GetCurrencyOwned(int64_t key) {
    return ValueOrZero(Held().currencies, key);
}

float PlayerInventory::GetStat(PlayerStats stat) {
    return ValueOrZero(Held().stats, stat);
}

int PlayerInventory::GetStatInt(PlayerStats stat) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double because that holds both int limits exactly, while a float would round
    // 2147483647 up to 2147483648, which does not fit an int. A fraction is cut off: 7.9 gives 7.
    return static_cast<int>(std::clamp<double>(GetStat(stat), Limits::min(), Limits::max()));
}

Setting PlayerInventory::GetSetting(Settings key) {
    return Setting(Held().settings.Find(key));
}

Setting PlayerInventory::GetUserSetting(UserSettings key) {
    return Setting(Held().userSettings.Find(key));
}

const std::vector<CarInstanceData>& PlayerInventory::DigitalCarInstanceData() {
    return Held().digitalCars;
}

const std::vector<CarInstanceData>& PlayerInventory::PhysicalCarInstanceData() {
    return Held().physicalCars;
}

std::vector<CarData> PlayerInventory::GetAllCarData(const CarFilterCriteria& filter) {
    std::vector<CarData> cards;
    for (const auto* list : {&Held().digitalCars, &Held().physicalCars}) {
        // Cars the player holds come first and skip the mix check, so a car from outside the
        // active mix is still listed.
        for (const CarInstanceData& instance : *list) {
            if (CarData::APNExists(instance.APN))
                cards.emplace_back(instance);
        }
    }

    const auto addIfOnSale = [&](int64_t apn, CarInstanceType type) {
        if (auto card = NewCard(cards, apn, type); card && IsCarAvailableForActiveMix(*card))
            cards.push_back(std::move(*card));
    };
    // The rest are cards without an instance, for models not yet in the list. With two digital
    // cars of one model held, no third digital card is added, but a physical one is if the model
    // was scanned or is scannable and its mix is available.
    for (const auto& [apn, model] : Catalogue().Cars)
        addIfOnSale(apn, CarInstanceType::Digital);
    for (const int64_t apn : Held().scannedApns)
        addIfOnSale(apn, CarInstanceType::Physical);
    for (const auto& [apn, model] : Catalogue().Cars) {
        if (model.Scannable)
            addIfOnSale(apn, CarInstanceType::Physical);
    }
    return filter.GetFilteredCars(std::move(cards));
}

std::optional<CarData> PlayerInventory::GetPhysicalCarFromUID(std::string_view uid) {
    const auto found = std::ranges::find(Held().physicalCars, uid, &CarInstanceData::Uid);
    // Both an unknown uid and a car whose model is not in the catalogue give none.
    if (found == Held().physicalCars.end() || !CarData::APNExists(found->APN))
        return std::nullopt;
    return CarData(*found);
}

std::optional<CarInstanceData> PlayerInventory::TryGetCarInstanceById(std::string_view id) {
    // Physical cars are searched first and so win if an id is in both lists.
    for (const auto* list : {&Held().physicalCars, &Held().digitalCars}) {
        if (const auto found = std::ranges::find(*list, id, &CarInstanceData::Id); found != list->end())
            return *found;
    }
    return std::nullopt;
}

bool PlayerInventory::DoesPlayerOwnCar(int64_t apn, bool physical, bool digital) {
    CarFilterCriteria filter{.Apn = apn};
    if (physical)
        filter.States.push_back(CarData::CarState::Scanned);
    if (digital)
        filter.States.push_back(CarData::CarState::Owned);
    // GetAllCarData also lists models the player does not hold, so the states above are what
    // narrow the answer.
    return !GetAllCarData(filter).empty();
}

bool PlayerInventory::HasPlayerSeenCarModel(int64_t apn) {
    return std::ranges::count(Held().scannedApns, apn) > 0;
}

bool PlayerInventory::HasPlayerEverScannedCar() {
    return !Held().scannedApns.empty();
}

bool PlayerInventory::AreAnyNewVehiclesReclaimed() {
    return !Held().reclaimedApns.empty();
}

void PlayerInventory::ClearReclaimVehicleList() {
    Held().reclaimedApns.clear();
}

std::vector<CarData> PlayerInventory::GetReclaimedCarList() {
    std::vector<CarData> cards;
    for (const int64_t apn : Held().reclaimedApns) {
        // A model reclaimed twice gives one card. The list is left as it is;
        // ClearReclaimVehicleList empties it.
        if (auto card = NewCard(cards, apn, CarInstanceType::Physical))
            cards.push_back(std::move(*card));
    }
    return cards;
}

int PlayerInventory::CachedActiveCarProductSeries() {
    return State().activeSeries;
}

int PlayerInventory::CachedActiveCarProductSeason() {
    return State().activeSeason;
}

bool PlayerInventory::IsCarAvailableForActiveMix(const CarData& car) {
    // Inclusive, whereas IsCarNew is strict: a car of the active mix is available, and one of the
    // previous mix is not new.
    return car.Mix() <= State().activeMix;
}

bool PlayerInventory::IsCarNew(const CarData& car) {
    return car.Mix() > State().previousMix;
}

bool PlayerInventory::IsActiveMixNew() {
    return State().activeMix > State().previousMix;
}

int PlayerInventory::GetCompletedChallenges(std::string_view raceId) {
    // The campaign history is a set of ids without a score, so an id found there counts as a win
    // and goes before any loopway value. An id in neither gives 0.
    if (Held().campaignHistory.contains(raceId))
        return static_cast<int>(CareerRaceChallenges::Win);
    return ValueOrZero(Held().loopwayHistory, raceId);
}

int64_t PlayerInventory::LastBackendGameStart() {
    // With starts at 100 and 250 and a third kind never requested, the result is 250.
    int64_t latest = 0;
    for (const BackendEvents kind : Held().gameStartEvents)
        latest = std::max(latest, ValueOrZero(State().requestTimes, kind));
    return latest;
}

} // namespace Nimbra
