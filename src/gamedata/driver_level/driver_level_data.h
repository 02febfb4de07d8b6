#pragma once

#include "gamedata/rewards/reward_data.h"

namespace Nimbra {

/// The player's driver level.
class DriverLevelData : public MetagameData {
public:
    int GetDriverLevel() const;
    std::string ID() const override { return std::to_string(GetDriverLevel()); }
};

struct DriverLevelRewardEntry {
    int RequiredLevel = 0;
    std::vector<RewardData> Rewards;
};

struct DriverLevelRewardEntrySortByLevel {
    bool operator()(const DriverLevelRewardEntry& a, const DriverLevelRewardEntry& b) const {
        return a.RequiredLevel < b.RequiredLevel;
    }
};

/// The track of driver-level rewards, against the player's level and last claim.
class DriverLevelProgressData : public MetagameData {
public:
    explicit DriverLevelProgressData(const DriverLevelData& level);

    std::string ID() const override { return std::to_string(CurrentLevel); }
    /// The first rewarded level above `startLevel`, or else the highest.
    int FindNextRewardedLevel(int startLevel) const;
    /// Null for a level without a reward.
    const DriverLevelRewardEntry* FindRewardForLevel(int level) const;
    bool HasClaimedLastReward() const { return LastClaimedRewardLevel >= MaximumDriverProgressLevel; }
    bool CanClaimReward() const { return !HasClaimedLastReward() && CurrentLevel >= NextRewardLevelToClaim; }

    std::string CurrentLevelString() const;
    std::string NextRewardString() const;
    std::string NextRewardStringVerbose() const;
    std::string ClaimReadString() const;
    std::string LastRewardString() const;
    std::string MaxCurrentLevelString() const;
    std::string NoMoreRewardsString() const;

    int CurrentLevel = 0;
    int LastClaimedRewardLevel = 0;
    int NextRewardLevelToClaim = 0;
    /// The highest rewarded level.
    int MaximumDriverProgressLevel = 0;
    /// By ascending level.
    std::vector<DriverLevelRewardEntry> Rewards;
};

} // namespace Nimbra
