#pragma once

#include "gamedata/catalogue/mission_definitions.h"
#include "gamedata/rewards/reward_data.h"

namespace Nimbra {

/// How far the player is with a mission or a showdown activity, in the server's units.
struct TaskInstanceData {
    std::string Id;
    /// The request that brought this record advanced the task, by `ProgressionDelta`.
    bool Progressed = false;
    float Progress = 0;
    float ProgressionDelta = 0;
    bool Completed = false;
};

/// What missions and showdown activities show alike: texts, rewards, and progress in miles and miles an hour. One that
/// the catalogue lacks has no texts, rewards or goal.
class TaskData : public MetagameData {
public:
    std::string ID() const override { return _progress.Id; }
    std::string Name() const;
    std::string Description() const;
    std::vector<RewardData> Rewards() const { return RewardData::CreateRewardsList(_rewards); }

    bool Completed() const { return _progress.Completed; }
    bool Progressed() const { return _progress.Progressed; }
    float ClientSideGoalMultiplier() const;
    float GoalValue() const { return _objective.Goal * ClientSideGoalMultiplier(); }
    float Progress() const { return _progress.Progress * ClientSideGoalMultiplier(); }
    float ProgressionDelta() const { return _progress.ProgressionDelta * ClientSideGoalMultiplier(); }
    float ProgressFraction() const { return FractionOfGoal(Progress()); }
    float PreviousProgressFraction() const { return FractionOfGoal(Progress() - ProgressionDelta()); }
    /// Such as "3/5".
    std::string CurrentProgressString() const;

protected:
    template <class Definition>
    TaskData(TaskInstanceData progress, const Definition& definition)
        : _progress(std::move(progress)),
          _name(definition.Name),
          _description(definition.Description),
          _parameters(definition.DescriptionParameters),
          _parameterIsLocKey(definition.DescriptionParameterIsLocKey),
          _rewards(definition.Rewards),
          _objective(FirstObjective(definition.ObjectiveIds)) {}

    template <class Definition>
    static Definition FindOrEmpty(const OrderedMap<std::string, Definition>& definitions, const std::string& id) {
        const Definition* found = definitions.Find(id);
        return found ? *found : Definition{};
    }

private:
    static ObjectiveDefinition FirstObjective(const std::vector<std::string>& ids);
    float FractionOfGoal(float value) const { return GoalValue() > 0 ? value / GoalValue() : 0; }

    TaskInstanceData _progress;
    std::string _name;
    std::string _description;
    FixedArray<std::string> _parameters;
    FixedArray<bool> _parameterIsLocKey;
    RewardMap _rewards;
    ObjectiveDefinition _objective;
};

} // namespace Nimbra
