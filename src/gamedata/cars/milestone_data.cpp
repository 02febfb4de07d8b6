/*
 * Presents one milestone for display by pairing the car's progress with the catalogue's goal for
 * the tier on show. Goal and progress are both scaled by the category's unit before they are
 * converted.
 */
#include "gamedata/cars/milestone_data.h"

#include "gamedata/catalogue/definitions.h"
#include "gamedata/display_scale.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

// The lookup reads the stored member, as the parameter has been moved from; `_instance` must stay
// declared before `_meta`.
MilestoneData::MilestoneData(MilestoneInstanceData instance)
    : _instance(std::move(instance)), _meta(ShareDefinition(Catalogue().CarMilestones.at(_instance.Id))) {}

int MilestoneData::DisplayedGoal() const {
    return LoopwayUtils::ConvertToDisplayed_Goal(Goal() * UnitScale());
}

float MilestoneData::DisplayedProgress() const {
    // An unclaimed tier can be overshot: progress 130 towards a goal of 100 shows as 100. Platinum
    // has no goal, so its progress is not capped.
    const float progress = IsPlatinum() ? _instance.Progress : std::min(_instance.Progress, Goal());
    return static_cast<float>(LoopwayUtils::ConvertToDisplayed_Progress(progress * UnitScale(), Goal() * UnitScale()));
}

float MilestoneData::GetProgressPercentage() const {
    const int goal = DisplayedGoal();
    // A goal of zero counts as complete, which also avoids dividing by it.
    return goal == 0 ? 1 : DisplayedProgress() / goal;
}

std::string MilestoneData::Description() const {
    return Localise(_meta->Name, DisplayedGoal());
}

std::string MilestoneData::Title() const {
    return Localise(_meta->Name + "_Label");
}

const std::string& MilestoneData::Icon() const {
    return _meta->Icon;
}

float MilestoneData::Goal() const {
    // Level 2 with 1 claimed reads entry 1, the goal of the tier still waiting to be claimed.
    return IsPlatinum() ? -1 : _meta->Levels.at(DisplayedLevel()).Goal;
}

float MilestoneData::UnitScale() const {
    return DisplayScale(_meta->Category);
}

} // namespace Nimbra
