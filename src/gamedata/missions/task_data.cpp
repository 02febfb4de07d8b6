/*
 * Builds the texts and progress figures of a task at each call, so a card that outlives a language
 * change shows the new language.
 */
#include "gamedata/missions/task_data.h"

#include "gamedata/catalogue/definitions.h"
#include "gamedata/display_scale.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

ObjectiveDefinition TaskData::FirstObjective(const std::vector<std::string>& ids) {
    return ids.empty() ? ObjectiveDefinition{} : FindOrEmpty(Catalogue().Objectives, ids.front());
}

std::string TaskData::Name() const {
    return _name.empty() ? "" : Localise(_name);
}

std::string TaskData::Description() const {
    if (_description.empty())
        return {};
    std::string text = Localise(_description);
    for (size_t i = 0; i < _parameters.size(); ++i) {
        // The flags may be fewer than the parameters; one without a flag goes in as it stands, so
        // "3" fills "{0}" as 3.
        const bool isKey = i < _parameterIsLocKey.size() && _parameterIsLocKey[i];
        text = Replace(text, "{" + std::to_string(i) + "}", isKey ? Localise(_parameters[i]) : _parameters[i]);
    }
    return text;
}

float TaskData::ClientSideGoalMultiplier() const {
    return DisplayScale(_objective.GoalCategory);
}

std::string TaskData::CurrentProgressString() const {
    const int goal = LoopwayUtils::ConvertToDisplayed_Goal(GoalValue());
    // Rounding down keeps 4.9 of 5 from showing as 5 too early; a completed task shows the goal
    // whatever its progress.
    return Localise(Strings("MISSION_Progress"), Completed() ? goal : static_cast<int>(std::floor(Progress())), goal);
}

} // namespace Nimbra
