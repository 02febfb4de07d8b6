/*
 * Fills each milestone bar's range and value from a car's statistics, converting distances from
 * metres to miles first. The bars turn these into texts and fill when they start.
 */
#include "app/ui/widgets/ui_milestones_script.h"

#include "gamedata/cars/car_instance_data.h"
#include "loopway/loopway_utils.h"

namespace Nimbra {
namespace {

constexpr float DefaultThreshold = 500;

bool IsDistance(CarStats stat) {
    return stat == CarStats::DistanceDrivenD || stat == CarStats::DistanceDriftedD ||
           stat == CarStats::DistanceBoostedD;
}

// Picks the first threshold strictly above the value, so it relies on rising order. With 100 and
// 500, a value of 100 aims for 500, and 700 stays at 500. An empty list, or a result of 0, gives
// the default.
float NextThreshold(const std::vector<float>& thresholds, float value) {
    const auto above = std::ranges::find_if(thresholds, [value](float threshold) { return threshold > value; });
    const float next = above != thresholds.end() ? *above : thresholds.empty() ? 0 : thresholds.back();
    return next == 0 ? DefaultThreshold : next;
}

} // namespace

REGISTER_COMPONENT(UIMilestonesScript);

void UIMilestonesScript::Milestone::Bind(Fields& fields) {
    fields.Required("bar", bar);
    fields.Optional("thresholds", thresholds);
}

void UIMilestonesScript::Bind(Fields& fields) {
    fields.Required("_milestones", _milestones);
}

void UIMilestonesScript::SetValues(const CarInstanceData& car) {
    for (const auto& [stat, milestone] : _milestones) {
        const auto found = car.Stats.find(stat);
        const float value =
            found == car.Stats.end() ? 0 : found->second * (IsDistance(stat) ? LoopwayUtils::MetersToMiles : 1);
        milestone.bar->maxValue = NextThreshold(milestone.thresholds, value);
        // Past the last threshold the bar stays full: 700 of 500 is stored as 500.
        milestone.bar->currentValue = std::min(value, milestone.bar->maxValue);
    }
}

} // namespace Nimbra
