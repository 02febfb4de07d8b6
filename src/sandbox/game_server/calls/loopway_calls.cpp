#include "sandbox/game_server/call.h"
#include "sandbox/game_server/calls/toy_play_stats.h"
#include "sandbox/game_server/car_progress.h"

namespace Sandbox {
namespace {

/// The track-set challenge that the player last started. Its end names no challenge, so the start is kept until then;
/// a new start replaces one that never ended.
struct LoopwayChallengeInProgress {
    static constexpr const char* Name = "loopwayChallengeInProgress";

    void Members(auto& visit) {
        visit("raceId", raceId);
        visit("challenge", challenge);
    }

    std::string raceId;
    CareerRaceChallenges challenge{};
};

void StartLoopwayChallenge(Call& call) {
    const auto challengeId = call.Get<std::string>("challengeId");
    for (const auto& [raceId, challenges] : call.catalogue.LoopwayChallenges) {
        for (const auto& [kind, id] : challenges) {
            if (id == challengeId) {
                call.player.Section<LoopwayChallengeInProgress>() = {raceId, kind};
                return;
            }
        }
    }
    Require(false, "No such track-set challenge: " + challengeId);
}
REGISTER_CALL(LoopwayStart, StartLoopwayChallenge);

/// The game sends the flag as 1 or 0.
bool IsCompleted(const Call& call) {
    const Platform::Json flag = call.body.value("completed", Platform::Json());
    Require(flag.is_number() || flag.is_boolean(), "Missing or malformed: completed");
    return flag.is_boolean() ? flag.get<bool>() : flag.get<double>() != 0;
}

/// A completed challenge pays its first-time rewards the first time and its repeat rewards ever after, and the reply
/// says which it paid.
void EndLoopwayChallenge(Call& call) {
    LoopwayChallengeInProgress& started = call.player.Section<LoopwayChallengeInProgress>();
    Require(!started.raceId.empty(), "No track-set challenge was started");
    const LoopwayChallengeInProgress attempt = std::exchange(started, {});
    const bool completed = IsCompleted(call);

    MergeToyPlayStats(call.player, call.body.value("carStats", Platform::Json::object()),
                      call.body.value("playerStats", Platform::Json::object()));
    if (!completed)
        return;

    std::vector<CareerRaceChallenges>& done = call.player.loopwayChallenges[attempt.raceId];
    const bool first = std::ranges::count(done, attempt.challenge) == 0;
    if (first)
        done.push_back(attempt.challenge);
    const CareerRewardCategories category = first ? CareerRewardCategories::Once : CareerRewardCategories::Repeat;
    if (const CareerRaceDefinition* race = call.catalogue.CareerRaces.Find(attempt.raceId)) {
        if (const auto* challenge = race->Challenges.Find(attempt.challenge)) {
            if (const RewardMap* rewards = challenge->Rewards.Find(category))
                call.Grant(*rewards);
        }
    }
    ApplyBlueprints(call.player, call.catalogue, call.now);

    ServerStringArray categories;
    categories.values = {EnumName(category)};
    ServerCareerRewardsUpdate rewarded;
    rewarded.Set(EnumName(attempt.challenge), categories);
    call.extra["rewards"] = Platform::ToJson(rewarded);
}
REGISTER_CALL(LoopwayEnd, EndLoopwayChallenge);

} // namespace
} // namespace Sandbox
