/*
 * Turns an objective id into a total over the player's owned and scanned cars, and looks up the
 * goal to hold it against.
 */
#include "sandbox/game_server/calls/objective_progress.h"

#include "gamedata/catalogue/definitions.h"

namespace Sandbox {

float ObjectiveTotal(PlayerState& player, std::string_view objectiveId) {
    // An id without an underscore is taken whole, as `find` then gives `npos`. An unknown
    // statistic counts as 0.
    const std::optional<CarStats> stat = ParseEnum<CarStats>(objectiveId.substr(0, objectiveId.find('_')));
    if (!stat)
        return 0;
    float total = 0;
    for (const auto* cars : {&player.ownedCars, &player.scannedCars}) {
        for (const ServerCar& car : *cars) {
            const auto stats = car.stats.ToDictionary();
            if (const float* value = stats.Find(*stat))
                total += *value;
        }
    }
    return total;
}

float ObjectiveGoal(const Definitions& catalogue, const std::vector<std::string>& objectiveIds) {
    // Only the first id is looked up.
    const ObjectiveDefinition* objective =
        objectiveIds.empty() ? nullptr : catalogue.Objectives.Find(objectiveIds.front());
    return objective ? objective->Goal : 0;
}

} // namespace Sandbox
