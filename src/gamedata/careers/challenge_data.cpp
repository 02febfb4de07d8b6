/*
 * Answers questions about one race challenge from a shared, read-only definition, and asks the
 * player's inventory whether it is met. The challenge type steers much of this: it picks the
 * telemetry code, the goals that go into the description and the meaning of an average, and it
 * serves as a bit in the player's record. A new type therefore needs a look at each of these.
 */
#include "gamedata/careers/challenge_data.h"

#include "gamedata/careers/race_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

namespace {

/// The telemetry's code for a challenge type that its table lacks, such as two flags at once: three capital X's. The
/// telemetry's readers count by this very text.
const std::string TelemetryCodeOfUnlistedType(3, 'X');

} // namespace

// `TelemetryID` joins these to the race id; a type added without an entry gets the fallback code.
const std::map<CareerRaceChallenges, std::string_view> ChallengeData::CareerRaceChallengesTelemetry = {
    {CareerRaceChallenges::Win, "C1"},
    {CareerRaceChallenges::LapCount, "C2"},
    {CareerRaceChallenges::LoopCount, "C3"},
    {CareerRaceChallenges::JumpCount, "C4"},
    {CareerRaceChallenges::DoubleCarSplitTime, "C5"},
    {CareerRaceChallenges::LapCountAverageTime, "C6"},
    {CareerRaceChallenges::LapCountAverageSpeed, "C7"},
    {CareerRaceChallenges::CarCountLapCount, "C8"},
    {CareerRaceChallenges::LapCountPumpCount, "C9"},
    {CareerRaceChallenges::LaunchSpeed, "C10"},
    {CareerRaceChallenges::LaunchRPM, "C11"},
    {CareerRaceChallenges::FranticLaunchCountTime, "C12"},
    {CareerRaceChallenges::FuelRace, "C13"},
    {CareerRaceChallenges::DragAndBurn, "C14"},
    {CareerRaceChallenges::PumpCountSolo, "C15"},
    {CareerRaceChallenges::HighRPMSolo, "C16"},
    {CareerRaceChallenges::LowRPMSolo, "C17"},
    {CareerRaceChallenges::LaunchSpeedRPMLow, "C18"},
};

ChallengeData::ChallengeData(std::string_view raceId, CareerRaceChallenges type)
    : ChallengeData(ShareDefinition(Catalogue().CareerRaces.at(raceId).Challenges.at(type))) {}

std::string ChallengeData::ID() const {
    // For a race "r1" and the type `Win` this gives "r1::Win", while the telemetry id is "r1_C1".
    return _challengeDefinition->RaceId + "::" + EnumName(Type());
}

std::string ChallengeData::TelemetryID() const {
    const auto code = CareerRaceChallengesTelemetry.find(Type());
    return _challengeDefinition->RaceId + "_" +
           (code != CareerRaceChallengesTelemetry.end() ? std::string(code->second) : TelemetryCodeOfUnlistedType);
}

std::string ChallengeData::Description() const {
    using enum CareerRaceChallenges;
    const CareerRaceChallengeDefinition& goal = *_challengeDefinition;
    // Each case passes its goals in the order that the text's placeholders expect, so a case and
    // its localised text must change together.
    const auto with = [&](const auto&... arguments) { return Localise(goal.Description, arguments...); };
    switch (goal.Type) {
    case LapCount:
        return with(goal.Count, goal.CarCount);
    case DoubleCarSplitTime:
        return with(goal.Seconds);
    case LaunchSpeed:
        return with(goal.Count, goal.MPH);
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
        // A count below 2 is left out: 3 cars and 20 seconds pass 3 and 20, while a count of 2
        // passes 3, 2 and 20. The text must fit the number of values.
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
    // `Win` ends up here, as does a value that combines flags.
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
    // The record is a set of bits: with 5 recorded, types of value 1 and 4 are met and one of
    // value 2 is not. A value that combines flags counts as met once one of them is.
    return PlayerInventory::GetCompletedChallenges(_challengeDefinition->RaceId) & static_cast<int>(Type());
}

ChallengeData::Rewards ChallengeData::GetRewards(CareerRewardCategories category) const {
    const RewardMap* rewards = _challengeDefinition->Rewards.Find(category);
    // A category missing from the definition gives no list at all, which callers can tell from an
    // empty one.
    return rewards ? Rewards(RewardData::CreateRewardsList(*rewards)) : std::nullopt;
}

} // namespace Nimbra
