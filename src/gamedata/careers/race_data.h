#pragma once

#include "gamedata/careers/challenge_data.h"

#include <map>

namespace Nimbra {

class EventData;

/// One race of an event, with how far the player has got. Each challenge met is one flag.
class RaceData : public MetagameData {
public:
    /// Throws `std::out_of_range` for a race that the catalogue lacks.
    explicit RaceData(std::string_view id);
    explicit RaceData(const CareerRaceDefinition& definition);

    std::string ID() const override { return _race->Id; }
    /// Its number within its event: "01", "02" and so on.
    std::string Name() const;
    EventData Event() const;
    const std::string& Track() const { return _race->Track; }
    /// The opponent's model number and performance rating.
    std::pair<int64_t, int> OpponentData() const { return {_race->OpponentCarAPN, _race->OpponentCarPR}; }
    int RecommendedPR() const { return _race->OpponentCarPR; }

    std::map<CareerRaceChallenges, ChallengeData> Challenges() const;
    /// In the catalogue's order.
    std::vector<ChallengeData> ChallengeList() const;
    /// Masks of `CareerRaceChallenges`.
    int RequiredChallenges() const;
    int CompletedChallenges() const;
    int FlagCount() const;
    int TotalFlags() const;
    bool Finished() const { return CompletedChallenges() == RequiredChallenges(); }
    bool CanRace() const;

    /// What meeting the challenge would pay now.
    ChallengeData::Rewards GetRewards(CareerRaceChallenges type) const;
    ChallengeData::Rewards GetFirstTimeRewards(CareerRaceChallenges type) const;

private:
    std::shared_ptr<const CareerRaceDefinition> _race;
};

} // namespace Nimbra
