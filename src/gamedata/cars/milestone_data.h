#pragma once

#include "gamedata/cars/car_instance_data.h"
#include "gamedata/metagame_data.h"

namespace Nimbra {

struct CarMilestoneDefinition;

/// One car's progress on a milestone, in the units that the player reads: miles and miles an hour.
class MilestoneData : public MetagameData {
public:
    static constexpr int PlatinumLevel = 4;

    /// Throws `std::out_of_range` for a milestone that the catalogue lacks.
    explicit MilestoneData(MilestoneInstanceData instance);

    std::string ID() const override { return _instance.Id; }
    /// A tier keeps showing until its reward is claimed.
    int DisplayedLevel() const { return std::min(_instance.Level, _instance.ClaimedLevel); }
    bool Claimed() const { return _instance.ClaimedLevel >= _instance.Level; }
    bool IsPlatinum() const { return DisplayedLevel() == PlatinumLevel; }

    /// Meaningless at platinum, where no goal is left.
    int DisplayedGoal() const;
    float DisplayedProgress() const;
    /// 0 to 1.
    float GetProgressPercentage() const;

    std::string Description() const;
    std::string Title() const;
    const std::string& Icon() const;

private:
    float Goal() const;
    float UnitScale() const;

    MilestoneInstanceData _instance;
    std::shared_ptr<const CarMilestoneDefinition> _meta;
};

} // namespace Nimbra
