#pragma once

#include "gamedata/missions/task_data.h"

namespace Nimbra {

struct ServerShowdownActivity;
struct ServerShowdownTeam;
struct ServerShowdownUpdate;

/// One side of a showdown as the server last reported it.
struct ShowdownTeamInstanceData {
    ShowdownTeamInstanceData() = default;
    explicit ShowdownTeamInstanceData(const ServerShowdownTeam& team);

    ShowdownTeams Team{};
    float Score = 0;
    /// The player belongs to it.
    bool Member = false;
    RewardMap WinnerRewards;
};

struct ShowdownActivityInstanceData : TaskInstanceData {
    ShowdownActivityInstanceData() = default;
    explicit ShowdownActivityInstanceData(const ServerShowdownActivity& activity);

    bool Claimed = false;
};

/// A showdown as the server last reported it. A team that it did not list is an empty one.
struct ShowdownInstanceData {
    ShowdownInstanceData() = default;
    explicit ShowdownInstanceData(const ServerShowdownUpdate& update);

    DateTime EndTime;
    ShowdownTeamInstanceData TeamA;
    ShowdownTeamInstanceData TeamB;
    bool HasChosenTeam = false;
    ShowdownTeamInstanceData ChosenTeam;
    ShowdownTeamInstanceData RivalTeam;
    RewardMap LoserRewards;
    std::string ProgressTrackerId;
    int NextUnclaimedProgressIndex = 0;
    std::vector<ShowdownActivityInstanceData> Activities;
    /// The highest tier that is unlocked.
    Tiers LatestActivityTier{};
};

} // namespace Nimbra
