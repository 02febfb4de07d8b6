/*
 * Builds and totals reward lists, tells blueprints from currencies by key range, and ranks rewards
 * for sorting.
 */
#include "gamedata/rewards/reward_data.h"

namespace Nimbra {

std::vector<RewardData> RewardData::CreateRewardsList(const RewardMap& rewards) {
    return {rewards.begin(), rewards.end()};
}

std::vector<RewardData> RewardData::SumRewards(const std::vector<RewardData>& rewards) {
    RewardMap totals;
    for (const RewardData& reward : rewards)
        totals[reward.Type] += reward.Value;
    return CreateRewardsList(totals);
}

bool RewardData::IsBlueprint() const {
    return Type < RewardKey(Currencies::Soft) || Type > RewardKey(Currencies::PRPlus);
}

// Two blueprints are ranked by amount alone, so 5 against 20 gives -1 and equal amounts for
// different cars tie at 0.
int RewardDataComparer::Compare(const RewardData& a, const RewardData& b) {
    const auto order = a.IsBlueprint() && b.IsBlueprint() ? a.Value <=> b.Value : a.Type <=> b.Type;
    return (order > 0) - (order < 0);
}

} // namespace Nimbra
