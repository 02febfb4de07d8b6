#include "sandbox/game_server/call.h"
#include "sandbox/game_server/car_progress.h"

namespace Sandbox {
namespace {

/// Soft currency for each milestone tier claimed, Bronze to Platinum.
constexpr std::array<int, 4> MilestoneTierRewards{100, 250, 500, 1000};

ServerCarMilestone& MilestoneOf(ServerCar& car, const std::string& milestoneId) {
    const auto key = std::ranges::find(car.milestones.keys, milestoneId);
    Require(key != car.milestones.keys.end(), "The car has no such milestone");
    const auto index = static_cast<size_t>(key - car.milestones.keys.begin());
    Require(index < car.milestones.values.size(), "The car has no such milestone");
    return car.milestones.values[index];
}

/// A tier that a car has reached is claimed once: it raises the car's progress and the driver level by one, so that
/// a new player's first claim makes a driver of level 1.
void ClaimMilestone(Call& call) {
    ServerCar& car = call.Car(call.Get<std::string>("carId"));
    ServerCarMilestone& milestone = MilestoneOf(car, call.Get<std::string>("milestoneId"));
    RequireInSync(milestone.claimedLevel < milestone.level, "No tier of the milestone is left to claim");
    ++milestone.claimedLevel;
    ++car.progressLevel;
    const size_t tier = std::min<size_t>(static_cast<size_t>(milestone.claimedLevel), MilestoneTierRewards.size());
    call.Grant(RewardKey(Currencies::Soft), MilestoneTierRewards[tier - 1]);
    call.player.stats[PlayerStats::PlayerLevel] += 1;
}
REGISTER_CALL(CarClaim, ClaimMilestone);

/// The rewards of the lowest rewarded level above the last one claimed, once the driver has reached it.
void ClaimPlayerLevelReward(Call& call) {
    const auto claimed = static_cast<int>(call.player.stats[PlayerStats::PlayerLevelRewardClaimed]);
    const auto level = static_cast<int>(call.player.stats[PlayerStats::PlayerLevel]);
    const std::pair<int, RewardMap>* next = nullptr;
    for (const auto& entry : call.catalogue.PlayerLevelRewards) {
        if (entry.first > claimed && (!next || entry.first < next->first))
            next = &entry;
    }
    RequireInSync(next != nullptr, "Every driver-level reward is claimed");
    RequireInSync(level >= next->first, "The driver level is too low for the next reward");
    call.Grant(next->second);
    call.player.stats[PlayerStats::PlayerLevelRewardClaimed] = static_cast<float>(next->first);
    ApplyBlueprints(call.player, call.catalogue, call.now);
}
REGISTER_CALL(PlayerLevelRewardsClaim, ClaimPlayerLevelReward);

/// A milestone counts the car statistic that its definition names, or else the one of its id, and has reached each
/// tier whose goal that count has met.
void AdvanceMilestones(ServerCar& car, const Definitions& catalogue) {
    const OrderedMap<CarStats, float> stats = car.stats.ToDictionary();
    for (size_t i = 0; i < std::min(car.milestones.keys.size(), car.milestones.values.size()); ++i) {
        const std::string& id = car.milestones.keys[i];
        const CarMilestoneDefinition* definition = catalogue.CarMilestones.Find(id);
        if (!definition)
            continue;
        const std::optional<CarStats> stat = ParseEnumKey<CarStats>(definition->Stat.empty() ? id : definition->Stat);
        if (!stat)
            continue;
        ServerCarMilestone& milestone = car.milestones.values[i];
        const auto found = stats.find(*stat);
        milestone.progress = found == stats.end() ? 0 : found->second;
        const auto reached =
            static_cast<int>(std::ranges::count_if(definition->Levels, [&](const CarMilestoneTierDefinition& tier) {
                return milestone.progress >= tier.Goal;
            }));
        if (reached > milestone.level) {
            milestone.level = reached;
            milestone.leveled = true;
        }
    }
}

/// After every race and scan the cars' milestones follow their statistics.
void AdvanceMilestonesAfterPlay(Call& call) {
    for (std::vector<ServerCar>* cars : {&call.player.ownedCars, &call.player.scannedCars}) {
        for (ServerCar& car : *cars)
            AdvanceMilestones(car, call.catalogue);
    }
}
REGISTER_FOLLOW_UP(CampaignEnd, AdvanceMilestonesAfterPlay);
REGISTER_FOLLOW_UP(CarScan, AdvanceMilestonesAfterPlay);

} // namespace
} // namespace Sandbox
