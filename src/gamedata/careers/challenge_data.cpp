#include "gamedata/careers/challenge_data.h"

#include "gamedata/careers/race_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

#include <bit>

namespace Nimbra {

namespace {

/// The code that the telemetry records for a challenge type it has no code of. The telemetry's readers know this
/// very text: it is a value they expect, not one to fill in.
constexpr const char* UnknownTelemetryCode = "XXX";

/// "C1" for the lowest flag, and so on upwards.
std::string TelemetryCode(CareerRaceChallenges type) {
    const auto flag = static_cast<unsigned>(type);
    const bool isKnown = std::has_single_bit(flag) && type <= CareerRaceChallenges::LaunchSpeedRPMLow;
    return isKnown ? Format("C{0}", std::bit_width(flag)) : UnknownTelemetryCode;
}

} // namespace

ChallengeData::ChallengeData(std::string_view raceId, CareerRaceChallenges type)
    : ChallengeData(ShareDefinition(Catalogue().CareerRaces.at(raceId).Challenges.at(type))) {}

std::string ChallengeData::ID() const {
    return _challengeDefinition->RaceId + "::" + EnumName(Type());
}

std::string ChallengeData::TelemetryID() const {
    return _challengeDefinition->RaceId + "_" + TelemetryCode(Type());
}

std::string ChallengeData::Description() const {
    using enum CareerRaceChallenges;
    const CareerRaceChallengeDefinition& goal = *_challengeDefinition;
    const auto with = [&](const auto&... arguments) { return Localise(goal.Description, arguments...); };
    switch (goal.Type) {
    case LoopCount:
    case JumpCount:
    case CarCountLapCount:
        return with(goal.Count, goal.CarCount, goal.Seconds);
    case LapCountAverageTime:
        return with(goal.Count, goal.Seconds);
    case LapCountAverageSpeed:
        return with(goal.Count, goal.MPH);
    case LapCountPumpCount:
        return with(goal.Count, goal.PumpCount);
    case LaunchRPM:
        return with(goal.Count, goal.CarCount, goal.RPM);
    case FranticLaunchCountTime:
        return goal.Count < 2 ? with(goal.CarCount, goal.Seconds) : with(goal.CarCount, goal.Count, goal.Seconds);
    case FuelRace:
        return with(goal.Count, goal.CarCount);
    case DragAndBurn:
        return with(goal.Count, goal.RPM, goal.Seconds);
    case PumpCountSolo:
        return with(goal.PumpCount);
    case HighRPMSolo:
        return with(goal.RPM, goal.Seconds);
    case LowRPMSolo:
        return with(goal.RPM, goal.RPMHighThreshold, goal.Seconds);
    case LaunchSpeedRPMLow:
        return with(goal.Count, goal.RPMHighThreshold);
    default:
        return {};
    }
}

RaceData ChallengeData::Race() const {
    return RaceData(_challengeDefinition->RaceId);
}

float ChallengeData::AverageGoal() const {
    if (Type() == CareerRaceChallenges::LapCountAverageTime)
        return TimeGoal();
    return Type() == CareerRaceChallenges::LapCountAverageSpeed ? SpeedGoal() : -1;
}

bool ChallengeData::Completed() const {
    return PlayerInventory::GetCompletedChallenges(_challengeDefinition->RaceId) & static_cast<int>(Type());
}

ChallengeData::Rewards ChallengeData::GetRewards(CareerRewardCategories category) const {
    const RewardMap* rewards = _challengeDefinition->Rewards.Find(category);
    return rewards ? Rewards(RewardData::CreateRewardsList(*rewards)) : std::nullopt;
}

} // namespace Nimbra
