#pragma once

#include "gamedata/missions/task_data.h"

namespace Nimbra {

struct ServerMission;

/// One mission as the server last reported it.
struct MissionInstanceData : TaskInstanceData {
    MissionInstanceData() = default;
    explicit MissionInstanceData(const ServerMission& mission);

    DateTime CreatedAt;
    /// When its place in the list was first dealt; a redrawn mission keeps that of the one it replaces.
    DateTime HeadCreatedAt;
};

/// A mission card.
class MissionData : public TaskData {
public:
    explicit MissionData(const MissionInstanceData& instance);

    DateTime CreatedAt() const { return _createdAt; }
    DateTime HeadCreatedAt() const { return _headCreatedAt; }
    MissionCategories MissionCategory() const { return _category; }
    /// The targeted-missions event that it counts towards, if any.
    const std::string& TargetedMissionsId() const { return _targetedMissionsId; }

private:
    MissionData(const MissionInstanceData& instance, const MissionDefinition& definition);

    DateTime _createdAt;
    DateTime _headCreatedAt;
    MissionCategories _category;
    std::string _targetedMissionsId;
};

/// The order of the mission list.
struct MissionDataComparer {
    bool operator()(const MissionData& a, const MissionData& b) const { return a.HeadCreatedAt() < b.HeadCreatedAt(); }
};

} // namespace Nimbra
