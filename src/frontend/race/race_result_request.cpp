/*
 * Turns the figures gathered during a race, plus the two finish times, into the request that
 * reports its end. It only copies and converts: whole counts become floats, and the top speed
 * changes unit.
 */
#include "frontend/race/race_result_request.h"

namespace Nimbra {
namespace {

// Multiplying by this gives metres per second, the unit the top speed stat is reported in.
constexpr float MilesPerHourToMetresPerSecond = 0.44704f;

} // namespace

RequestCampaignEnd ResultRequest(const Gameplay::RaceGameplayData& race, double player, double opponent) {
    RequestCampaignEnd request;
    // Boosts that were not used report 0: with two entries in boostTimes, boost(2) gives 0 instead
    // of reading past the end.
    const auto boost = [&](size_t index) { return index < race.boostTimes.size() ? race.boostTimes[index] : 0.f; };
    request.timing = {.opponent = opponent,
                      .player = player,
                      .firstBoost = boost(0),
                      .secondBoost = boost(1),
                      .thirdBoost = boost(2),
                      .averageRivalVisibility = race.averageRivalVisibleTime};
    request.distance = {.averageRivalLead = race.averrageRivalLead, .finalRivalLead = race.finishRivalLead};
    request.carStats[CarStats::BoostsUsedD] = static_cast<float>(race.timesBoosted);
    request.carStats[CarStats::DistanceBoostedD] = race.boostDistance;
    request.carStats[CarStats::DistanceCrashedD] = race.crashDistance;
    request.carStats[CarStats::DistanceDriftedD] = race.driftDistance;
    request.carStats[CarStats::FlawlessJumpsD] = static_cast<float>(race.perfectJumps);
    request.carStats[CarStats::PerfectCornersD] = static_cast<float>(race.perfectCorners);
    // The race measures in miles per hour: 100 becomes 44.704.
    request.carStats[CarStats::TopSpeedD] = race.topSpeedReached * MilesPerHourToMetresPerSecond;
    request.carStats[CarStats::CrashesD] = static_cast<float>(race.crashes);
    request.carStats[CarStats::UpsidedownD] = race.upsideDownTime;
    request.carStats[CarStats::AirTimeD] = race.airTime;
    return request;
}

} // namespace Nimbra
