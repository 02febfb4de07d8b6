/*
 * Joins a catalogue model with an optional copy of the player's instance and derives what a card
 * shows. Whether there is an instance, and whether the car is physical, decides the state, and
 * state and rank in turn decide the costs. Ratings, costs and fuel capacity come from the series
 * that the car races in. Fuel and refuel times are worked out against the server clock at each
 * call, while blueprints and settings are read from the inventory, so those answers can change
 * though the card does not.
 */
#include "gamedata/cars/car_data.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "backend/server_clock.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/mixes/mixes_manager.h"

namespace Nimbra {

namespace {

// The two clocks are read one after the other, so their difference can be a hair off the true
// offset; rounding to whole minutes removes that.
DateTime ToLocal(DateTime utc) {
    return utc + std::chrono::round<std::chrono::minutes>(Time::LocalNow() - Time::UtcNow());
}

/// The mixes manager's, which is settled at boot.
MixId ActiveMix() {
    // Without a manager, the series and season cached in the inventory stand in for its answer.
    if (const Ref<MixesManager> mixes = ApplicationBehaviour::MixesManager())
        return mixes->ActiveMixId();
    return {PlayerInventory::CachedActiveCarProductSeries(), PlayerInventory::CachedActiveCarProductSeason()};
}

// An index outside the table costs nothing, which is how the last level comes to have no upgrade
// price.
int EntryOrZero(std::span<const int> table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : 0;
}

} // namespace

// The model is looked up first, so an unknown number throws before any instance is stored.
CarData::CarData(const CarInstanceData& instance) : CarData(instance.APN, instance.Type) {
    _instance = instance;
}

CarData::CarData(int64_t apn, CarInstanceType type)
    : InstanceType(type), _meta(ShareDefinition(Catalogue().Cars.at(apn))) {}

bool CarData::APNExists(int64_t apn) {
    return Catalogue().Cars.contains(apn);
}

std::string CarData::ID() const {
    return Format(_instance ? "{0}::{1}::{2}" : "{0}::{1}", InstanceType, APN(), InstanceID());
}

CarData::CarState CarData::State() const {
    using enum CarState;
    if (IsPhysical())
        return _instance ? Scanned : PlayerInventory::HasPlayerSeenCarModel(APN()) ? Seen : Unseen;
    return _instance ? Owned : CurrentBP() >= 1 ? HaveBlueprints : NoBlueprints;
}

DateTime CarData::CarReleaseDate() const {
    return ToLocal(_meta->ToyReleaseDateUTC);
}

DateTime CarData::OriginalReleaseDate() const {
    return ToLocal(_meta->CarReleaseDateUTC);
}

std::string CarData::ModelName() const {
    return Localise(_meta->ModelName);
}

std::string CarData::ModelShortName() const {
    return Localise(_meta->ModelShortName);
}

std::string CarData::EnglishModelName() const {
    return LocalisationManager::Instance().GetEnglishText(_meta->ModelName);
}

std::string CarData::ManufacturerName() const {
    return Localise(_meta->ManufacturerName);
}

std::string CarData::SeasonText() const {
    return Localise(_meta->SeasonName);
}

std::string CarData::MiniCollectionName() const {
    return Localise(Catalogue().MiniCollections.at(MiniCollection()).Name);
}

// A display override named by the model wins over the collection's own image.
Sprite CarData::MiniCollectionImage() const {
    const auto* display = Catalogue().MiniCollectionDisplayOverrides.Find(_meta->MiniCollectionDisplayOverride);
    return display ? display->Sprite : Catalogue().MiniCollections.at(MiniCollection()).Sprite;
}

const CarSeriesDefinition& CarData::SeriesDefinition() const {
    return Catalogue().CarSeries.at(Series());
}

// The empty instance is static, so the references that the accessors return stay valid for cards
// without one.
const CarInstanceData& CarData::Instance() const {
    static const CarInstanceData none;
    return _instance ? *_instance : none;
}

bool CarData::HasMilestoneToClaim() const {
    return std::ranges::any_of(Milestones(),
                               [](const auto& entry) { return entry.second.ClaimedLevel < entry.second.Level; });
}

// A milestone at level 3 with level 1 claimed adds 2. The floor at zero keeps one whose claimed
// level is ahead from cancelling claims on others.
int CarData::MilestoneClaimsWaiting() const {
    int waiting = 0;
    for (const auto& [id, milestone] : Milestones())
        waiting += std::max(milestone.Level - milestone.ClaimedLevel, 0);
    return waiting;
}

// A start time of zero counts as no game, so nothing is reported as updated.
bool CarData::UpdatedSinceLastGame() const {
    const int64_t gameStart = PlayerInventory::LastBackendGameStart();
    return gameStart != 0 && gameStart < UpdatedAt();
}

// A physical model without an instance reads as top rank, a digital one as rank 0.
int CarData::Rank() const {
    return _instance ? _instance->Rank : IsPhysical() ? CarSeriesDefinition::MaxRank : 0;
}

// Blueprints are held as a currency whose key is the model number.
int CarData::CurrentBP() const {
    return PlayerInventory::GetCurrencyOwned(APN());
}

int CarData::RatingAt(int level) const {
    if (!_instance)
        return 0;
    const CarSeriesDefinition& series = SeriesDefinition();
    // Levels count from 1 and the table from 0, so level 3 reads entry 2. The clamp keeps level 0,
    // or one past the maximum, inside the table.
    const int rating = series.LevelPerformanceRatings[std::clamp(level, 1, CarSeriesDefinition::MaxLevel) - 1];
    return rating + (_instance->PRPlus ? series.PRPlusAmount : 0);
}

// Level 3 reads entry 3, so an entry is the price of leaving the level with its number.
int CarData::UpgradeCost() const {
    return EntryOrZero(SeriesDefinition().LevelCosts, Level());
}

// Without an instance this is the unlock price. A scanned toy gets zero, since only an owned
// digital car can rank up.
int CarData::RankUpCost() const {
    if (!_instance)
        return SeriesDefinition().UnlockCost;
    return CanRankUp() ? EntryOrZero(SeriesDefinition().RankCosts, Rank()) : 0;
}

bool CarData::HasFuel() const {
    return _instance && ServerTime() > _instance->RefuelEndServerTime;
}

TimeSpan CarData::RefuelTimeRemaining() const {
    const DateTime now = ServerTime();
    return _instance && now < _instance->RefuelEndServerTime ? _instance->RefuelEndServerTime - now : TimeSpan();
}

int CarData::CurrentFuel() const {
    // This check must come first: it also ensures that there is an instance to read below.
    if (!HasFuel())
        return 0;
    const std::chrono::seconds timeout(PlayerInventory::GetSettingInt(Settings::AutoRefuelTimeoutSeconds));
    // The tank counts as full again once the timeout has passed since fuel was last used: with a
    // timeout of 600 seconds, fuel used 700 seconds ago is back. A count of zero is full too,
    // because the refuel is known to be over here. The stored count itself is not changed.
    const bool refilled = ServerTime() - timeout > _instance->FuelConsumedServerTime || _instance->FuelCount <= 0;
    return refilled ? MaxFuel() : _instance->FuelCount;
}

bool CarData::IsCarNew() const {
    return Mix() >= ActiveMix();
}

bool CarData::IsCarInActiveMix() const {
    return Mix() == ActiveMix();
}

// With no event selected each car is valid; a selected id that the catalogue lacks throws.
bool CarData::IsCarValidForEvent() const {
    const std::string eventId = DataManager::global().Get(Keys::SELECTED_EVENT);
    return eventId.empty() || EventData(eventId).CarRestrictions().DoesCarMeetCriteria(*this);
}

} // namespace Nimbra
