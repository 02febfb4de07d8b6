#pragma once

#include "gamedata/catalogue/career_definitions.h"
#include "gamedata/rewards/reward_data.h"

#include <map>
#include <string_view>

namespace Nimbra {

class RaceData;

/// One challenge of a race, with whether the player has met it.
class ChallengeData : public MetagameData {
public:
    /// None where the challenge has no reward of that category.
    using Rewards = std::optional<std::vector<RewardData>>;

    /// Throws `std::out_of_range` for a race or challenge that the catalogue lacks.
    ChallengeData(std::string_view raceId, CareerRaceChallenges type);
    explicit ChallengeData(std::shared_ptr<const CareerRaceChallengeDefinition> definition)
        : _challengeDefinition(std::move(definition)) {}

    std::string ID() const override;
    CareerRaceChallenges Type() const { return _challengeDefinition->Type; }
    const CareerRaceChallengeDefinition& Definition() const { return *_challengeDefinition; }
    std::string TelemetryID() const;
    /// Empty for the kinds that need no explaining.
    std::string Description() const;
    RaceData Race() const;

    int CountGoal() const { return _challengeDefinition->Count; }
    int PumpGoal() const { return _challengeDefinition->PumpCount; }
    int CarCountGoal() const { return _challengeDefinition->CarCount; }
    int RPMGoal() const { return _challengeDefinition->RPM; }
    float TimeGoal() const { return _challengeDefinition->Seconds; }
    int SpeedGoal() const { return _challengeDefinition->MPH; }
    int RPMHighThresholdGoal() const { return _challengeDefinition->RPMHighThreshold; }
    int LaunchGoal() const { return _challengeDefinition->LaunchCount; }
    /// -1 unless the challenge is about an average.
    float AverageGoal() const;

    bool IsSupported() const { return Type() != CareerRaceChallenges::LapCountPumpCount; }
    bool Completed() const;

    Rewards GetRewards(CareerRewardCategories category) const;
    Rewards FirstTimeRewards() const { return GetRewards(CareerRewardCategories::Once); }
    Rewards RepeatableRewards() const { return GetRewards(CareerRewardCategories::Repeat); }

    /// The code by which the telemetry names each challenge type.
    static const std::map<CareerRaceChallenges, std::string_view> CareerRaceChallengesTelemetry;

private:
    std::shared_ptr<const CareerRaceChallengeDefinition> _challengeDefinition;
};

} // namespace Nimbra
