#pragma once

#include "gamedata/showdowns/showdown_instance_data.h"
#include "gamedata/showdowns/showdown_team_definition.h"

#include <map>

namespace Nimbra {

/// A team card.
class ShowdownTeamData : public MetagameData {
public:
    explicit ShowdownTeamData(ShowdownTeamInstanceData team) : _teamInstance(std::move(team)) {}

    std::string ID() const override { return EnumName(Team()); }
    ShowdownTeams Team() const { return _teamInstance.Team; }
    /// Null until the team's asset is loaded; until then the team has no name, car or mascot either.
    std::shared_ptr<ShowdownTeamDefinition> UIInfo() const;
    bool IsCarTeam() const { return CarAPN() != 0; }
    int64_t CarAPN() const;
    std::string Name() const;
    float Points() const { return _teamInstance.Score; }
    std::optional<RewardData> Prize() const;
    Sprite FrontMascotSprite() const;

private:
    ShowdownTeamInstanceData _teamInstance;
};

/// An activity card.
class ShowdownActivityData : public TaskData {
public:
    explicit ShowdownActivityData(const ShowdownActivityInstanceData& instance);

    bool Claimed() const { return _claimed; }
    MissionCategories ActivityCategory() const { return _category; }
    Tiers Tier() const { return _tier; }

private:
    ShowdownActivityData(const ShowdownActivityInstanceData& instance, const ShowdownActivityDefinition& definition);

    bool _claimed;
    MissionCategories _category;
    Tiers _tier;
};

/// The rewards along a showdown's way, against the player's points. A tracker that the catalogue lacks has none.
class ShowdownProgressTrackerData : public MetagameData {
public:
    ShowdownProgressTrackerData(std::string_view trackerId, int nextUnclaimedProgressIndex);

    std::string ID() const override { return _meta.Id; }
    int PersonalPoints() const;
    const std::vector<ProgressRewardDefinition>& ProgressRewards() const { return _meta.ProgressRewards; }
    int NextUnclaimedProgressIndex() const { return _nextUnclaimedProgressIndex; }
    /// -1 before the first threshold.
    int MostRecentlyPassedProgressIndex() const;
    std::vector<RewardData> ClaimableProgressRewards() const;
    bool ThereAreProgressRewardsToClaim() const { return !ClaimableProgressRewards().empty(); }
    std::vector<RewardData> TotalProgressRewardsToClaim() const {
        return RewardData::SumRewards(ClaimableProgressRewards());
    }
    std::string NextRewardString() const;
    int FinalPointsThreshold() const { return ProgressRewards().empty() ? 0 : ProgressRewards().back().Threshold; }

private:
    ShowdownProgressTrackerDefinition _meta;
    int _nextUnclaimedProgressIndex;
};

/// A showdown for the screens to show.
class ShowdownData : public MetagameData {
public:
    explicit ShowdownData(ShowdownInstanceData instance) : _instance(std::move(instance)) {}

    std::string ID() const override;
    std::string Name() const;
    const ShowdownInstanceData& Instance() const { return _instance; }

    ShowdownTeamData TeamAData() const { return ShowdownTeamData(_instance.TeamA); }
    ShowdownTeamData TeamBData() const { return ShowdownTeamData(_instance.TeamB); }
    /// None until the player has joined a team.
    std::optional<ShowdownTeamData> ChosenTeam() const { return IfJoined(_instance.ChosenTeam); }
    std::optional<ShowdownTeamData> RivalTeam() const { return IfJoined(_instance.RivalTeam); }
    /// At equal scores both are team B.
    ShowdownTeamData WinningTeam() const;
    ShowdownTeamData LosingTeam() const;
    std::optional<RewardData> LoserReward() const;

    ShowdownProgressTrackerData ProgressTrackerData() const {
        return {_instance.ProgressTrackerId, _instance.NextUnclaimedProgressIndex};
    }
    /// Of several in one tier the first counts; those that the catalogue lacks are left out.
    std::map<Tiers, ShowdownActivityData> Activities() const;
    bool HasActiviyToClaim() const;

private:
    std::optional<ShowdownTeamData> IfJoined(const ShowdownTeamInstanceData& team) const {
        return _instance.HasChosenTeam ? std::optional(ShowdownTeamData(team)) : std::nullopt;
    }

    ShowdownInstanceData _instance;
};

} // namespace Nimbra
