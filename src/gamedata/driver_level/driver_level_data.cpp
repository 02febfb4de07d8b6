/*
 * Works out where the player stands on the track of driver-level rewards and words it for display.
 * The constructor copies the level and the last claim from the stats and the track from the
 * catalogue, so an object is a snapshot and must be built anew after either changes.
 */
#include "gamedata/driver_level/driver_level_data.h"

#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

int DriverLevelData::GetDriverLevel() const {
    return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel);
}

DriverLevelProgressData::DriverLevelProgressData(const DriverLevelData& level)
    : CurrentLevel(level.GetDriverLevel()),
      LastClaimedRewardLevel(PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed)) {
    for (const auto& [requiredLevel, rewards] : Catalogue().PlayerLevelRewards)
        Rewards.push_back({requiredLevel, RewardData::CreateRewardsList(rewards)});
    // Both the maximum, taken from the last entry, and the binary search in FindNextRewardedLevel
    // depend on this order.
    std::ranges::sort(Rewards, DriverLevelRewardEntrySortByLevel{});
    if (!Rewards.empty())
        MaximumDriverProgressLevel = Rewards.back().RequiredLevel;
    NextRewardLevelToClaim = FindNextRewardedLevel(LastClaimedRewardLevel);
}

int DriverLevelProgressData::FindNextRewardedLevel(int startLevel) const {
    // The search passes over an equal level: with rewards at 5, 10 and 20, starts of 5 and 7 both
    // give 10, while 20 gives the maximum, 20. An empty track gives 0.
    const auto next = std::ranges::upper_bound(Rewards, startLevel, {}, &DriverLevelRewardEntry::RequiredLevel);
    return next == Rewards.end() ? MaximumDriverProgressLevel : next->RequiredLevel;
}

const DriverLevelRewardEntry* DriverLevelProgressData::FindRewardForLevel(int level) const {
    const auto found = std::ranges::find(Rewards, level, &DriverLevelRewardEntry::RequiredLevel);
    // Points into Rewards, so it holds only while that list is unchanged.
    return found == Rewards.end() ? nullptr : &*found;
}

std::string DriverLevelProgressData::CurrentLevelString() const {
    return Localise(Strings("DriverLevel_CurrentLevel"), CurrentLevel);
}

std::string DriverLevelProgressData::NextRewardString() const {
    return Localise(Strings("DriverLevel_NextClaim"), NextRewardLevelToClaim);
}

std::string DriverLevelProgressData::NextRewardStringVerbose() const {
    return Localise(Strings("DriverLevel_NextReward"), NextRewardLevelToClaim);
}

std::string DriverLevelProgressData::ClaimReadString() const {
    return Localise(Strings("DriverLevel_NextRewardReady"), NextRewardLevelToClaim);
}

std::string DriverLevelProgressData::LastRewardString() const {
    return Localise(Strings("DriverLevel_LastClaimed"), LastClaimedRewardLevel);
}

std::string DriverLevelProgressData::MaxCurrentLevelString() const {
    return Localise(Strings("DriverLevel_MaxLevel"));
}

std::string DriverLevelProgressData::NoMoreRewardsString() const {
    return Localise(Strings("DriverLevel_NoMoreRewards"));
}

} // namespace Nimbra
