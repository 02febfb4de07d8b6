/*
 * Holds the missions, end times and targeted progress of the latest full update and answers
 * questions about them. FullUpdate replaces that state, while ProcessMissionRewards leaves it
 * alone and queues cards in the inventory's pending notifications. Settings and catalogue entries
 * are read at each call, so answers follow them without another update.
 */
#include "gamedata/missions/mission_manager.h"

#include "app/core/application_behaviour.h"
#include "backend/save/general_save.h"
#include "backend/server_clock.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

void MissionManager::FullUpdate(const ServerMissionUpdate& update) {
    CacheUserSetting();
    _targetedProgress = update.targetedProgress;
    _targetedProgressId = update.targetedProgressId;
    _missionRedrawEndTime = FromUnixMilliseconds(update.redrawEndTime);
    _missionRefreshEndTime = FromUnixMilliseconds(update.refreshEndTime);
    // The list is rebuilt, not merged, so a mission that the update leaves out is gone.
    _activeMissions.clear();
    for (const ServerMission& mission : update.missions) {
        if (Catalogue().Missions.contains(mission.id))
            _activeMissions.emplace_back(mission);
    }
}

void MissionManager::ProcessMissionRewards(const ServerStateUpdate& update) {
    auto& pending = PlayerInventory::PendingNotifications().Missions;
    for (const ServerMission& mission : update.missionsUpdate.missions) {
        if (!mission.progressed || !Catalogue().Missions.contains(mission.id))
            continue;
        // Drops the earlier card of the same mission, so one that advances to 2 and then to 3
        // before the cards are taken is queued once, at 3.
        std::erase_if(pending, [&](const auto& earlier) { return earlier->ID() == mission.id; });
        pending.push_back(std::make_shared<MissionData>(MissionInstanceData(mission)));
    }
}

std::vector<RewardData> MissionManager::GetMissionRewards(std::string_view missionId) const {
    const MissionDefinition* mission = Catalogue().Missions.Find(missionId);
    return RewardData::CreateRewardsList(mission ? mission->Rewards : RewardMap{});
}

std::string MissionManager::BuildObjectivesString(std::string_view missionId) const {
    const MissionDefinition* mission = Catalogue().Missions.Find(missionId);
    return mission ? Join(mission->ObjectiveIds, "_") : "";
}

TimeSpan MissionManager::TimeUntilNewMissions() const {
    // NeedsResync compares this with exactly zero, so it relies on a past end time giving zero and
    // not a negative span.
    return TimeUntil(_missionRefreshEndTime);
}

TimeSpan MissionManager::TimeUntilNewRedraw() const {
    return TimeUntil(_missionRedrawEndTime);
}

int MissionManager::GetTargetedProgress() const {
    const std::string scheduled = PlayerInventory::GetSettingString(Settings::ScheduledTargetedMissionsId);
    // The count belongs to the event whose id came with it: 4 missions finished for one event read
    // as 0 once the settings schedule another.
    return !scheduled.empty() && scheduled == _targetedProgressId ? _targetedProgress : 0;
}

int MissionManager::GetTargetedProgressGoal() const {
    // The goal is found by the event's type, whereas progress is matched by its id.
    const TargetedMissionDefinition* event =
        Catalogue().TargetedMissions.Find(PlayerInventory::GetSettingString(Settings::ScheduledTargetedMissionsType));
    return event ? event->RewardGoalCount : 0;
}

bool MissionManager::CanShowMissionButton() const {
    const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave();
    // A player who has seen the screen before keeps the button even while the list is empty. The
    // save may be null, which counts as not seen.
    const bool hasSeenMissions = save && save->LastTimeSeenMissionScreen() != 0;
    return PlayerInventory::GetUserSettingBool(UserSettings::MissionsEnabled) &&
           (!_activeMissions.empty() || hasSeenMissions);
}

} // namespace Nimbra
