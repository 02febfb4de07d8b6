/*
 * Converts the server's showdown messages into the game's own records, copying values and turning
 * reward lists into maps. The showdown constructor builds its activities and teams through the
 * other two constructors.
 */
#include "gamedata/showdowns/showdown_instance_data.h"

#include "backend/server/state_update.h"

namespace Nimbra {

ShowdownTeamInstanceData::ShowdownTeamInstanceData(const ServerShowdownTeam& team)
    : Team(team.team), Score(team.score), Member(team.member), WinnerRewards(team.winnerRewards.ToDictionary()) {}

ShowdownActivityInstanceData::ShowdownActivityInstanceData(const ServerShowdownActivity& activity)
    : TaskInstanceData{.Id = activity.id,
                       .Progressed = activity.progressed,
                       .Progress = activity.objective.progress,
                       .ProgressionDelta = activity.objective.progressDelta,
                       .Completed = activity.completed},
      Claimed(activity.claimed) {}

ShowdownInstanceData::ShowdownInstanceData(const ServerShowdownUpdate& update)
    : EndTime(FromUnixMilliseconds(update.endTime)),
      LoserRewards(update.loserRewards.ToDictionary()),
      ProgressTrackerId(update.progressTrackerId),
      NextUnclaimedProgressIndex(update.nextProgressTrackerIndex),
      Activities(update.activities.begin(), update.activities.end()),
      LatestActivityTier(update.activityTier) {
    // A and B go by position, chosen and rival by membership: if only the second team is the
    // player's, it is both TeamB and ChosenTeam. Before the player joins, each team overwrites
    // RivalTeam in turn and ChosenTeam stays empty, so HasChosenTeam must be checked before either
    // is used.
    for (size_t i = 0; i < update.teams.size(); ++i) {
        const ShowdownTeamInstanceData team(update.teams[i]);
        if (i < 2)
            (i == 0 ? TeamA : TeamB) = team;
        (team.Member ? ChosenTeam : RivalTeam) = team;
        HasChosenTeam |= team.Member;
    }
}

} // namespace Nimbra
