#pragma once

#include "backend/server/server_synced_feature.h"
#include "gamedata/missions/mission_data.h"

namespace Nimbra {

/// The missions that the server last dealt; it asks for new ones when they run out. Missions that the catalogue lacks
/// are left out.
class MissionManager : public ServerSyncedFeature<RequestSyncMissions> {
public:
    explicit MissionManager(UserSettings gate) : ServerSyncedFeature(gate) {}

    void FullUpdate(const ServerMissionUpdate& update);
    /// Queues a notification for each mission that the update advanced.
    void ProcessMissionRewards(const ServerStateUpdate& update);

    /// In the server's order.
    std::vector<MissionData> GetActiveMissions() const { return {_activeMissions.begin(), _activeMissions.end()}; }
    std::vector<RewardData> GetMissionRewards(std::string_view missionId) const;
    /// Its objectives' ids, joined with "_".
    std::string BuildObjectivesString(std::string_view missionId) const;

    bool CanRedrawMissions() const { return TimeUntilNewRedraw() == TimeSpan::zero(); }
    TimeSpan TimeUntilNewMissions() const;
    TimeSpan TimeUntilNewRedraw() const;

    /// The missions finished for the scheduled targeted-missions event, and how many win its prize.
    int GetTargetedProgress() const;
    int GetTargetedProgressGoal() const;

    bool CanShowMissionButton() const;

    bool NeedsResync() const override { return TimeUntilNewMissions() == TimeSpan::zero(); }
    void OnInventoryChanged() override { TestForResynceAfterEnabling(); }

private:
    std::vector<MissionInstanceData> _activeMissions;
    DateTime _missionRedrawEndTime = DateTime::max();
    DateTime _missionRefreshEndTime = DateTime::max();
    int _targetedProgress = 0;
    std::string _targetedProgressId;
};

} // namespace Nimbra
