/*
 * Copies a server mission into an instance, then joins that with its catalogue definition to make
 * a card.
 */
#include "gamedata/missions/mission_data.h"

#include "backend/server/state_update.h"
#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

MissionInstanceData::MissionInstanceData(const ServerMission& mission)
    : TaskInstanceData{.Id = mission.id, .Progressed = mission.progressed, .Completed = mission.completed},
      CreatedAt(FromUnixMilliseconds(mission.createdAt)),
      HeadCreatedAt(FromUnixMilliseconds(mission.headCreatedAt)) {
    // Only the first objective supplies progress; without objectives both numbers stay 0.
    if (!mission.objectives.empty()) {
        Progress = mission.objectives.front().progress;
        ProgressionDelta = mission.objectives.front().progressDelta;
    }
}

// Looks the definition up once for the base and the members alike. It is a temporary, so the
// private constructor must copy what it keeps.
MissionData::MissionData(const MissionInstanceData& instance)
    : MissionData(instance, FindOrEmpty(Catalogue().Missions, instance.Id)) {}

MissionData::MissionData(const MissionInstanceData& instance, const MissionDefinition& definition)
    : TaskData(instance, definition),
      _createdAt(instance.CreatedAt),
      _headCreatedAt(instance.HeadCreatedAt),
      _category(definition.MissionCategory),
      _targetedMissionsId(definition.TargetedMissionsId) {}

} // namespace Nimbra
