/*
 * Looks up a car's four statistics in the catalogue and aims a pair of bars at each, one for the
 * car's level and one for the level above. The series supplies the numbers, row by row, and the
 * archetype says which statistic each row belongs to. Setting a car updates all the bars.
 */
#include "frontend/cards/car_stats_sliders.h"

#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

REGISTER_COMPONENT(CarUpgradeStatsSliders);

CarUpgradeStatsSliders::Stats CarUpgradeStatsSliders::GetCarSeriesStats(CarSeries series, CarArchetypes archetype,
                                                                        int level) {
    // Levels count from 1 and columns from 0, so level 3 reads column 2. At the top level, the
    // next level reads the same column as the current one, and both bars match.
    const auto column = static_cast<size_t>(std::clamp(level, 1, CarSeriesDefinition::MaxLevel) - 1);
    const auto& table = Catalogue().CarSeries.at(series).LevelStats;
    const auto& priorities = Catalogue().CarArchetypes.at(archetype).StatPriorities;

    Stats stats;
    // If an archetype lists Speed first, the table's row 0 is its speed. A statistic that the
    // archetype does not list stays 0.
    for (size_t row = 0; row < priorities.size(); ++row) {
        const int value = table[row][column];
        switch (priorities[row]) {
        case CarSeriesStats::Acceleration:
            stats.acceleration = value;
            break;
        case CarSeriesStats::Boost:
            stats.boost = value;
            break;
        case CarSeriesStats::Handling:
            stats.handling = value;
            break;
        case CarSeriesStats::Speed:
            stats.speed = value;
            break;
        case CarSeriesStats::Count:
            break;
        }
    }
    return stats;
}

void CarUpgradeStatsSliders::ProgressBars::Bind(Fields& fields) {
    fields.Required("_current", _current);
    fields.Required("_next", _next);
}

void CarUpgradeStatsSliders::Bind(Fields& fields) {
    fields.Required("_sliders_Speed", _sliders_Speed);
    fields.Required("_sliders_Acceleration", _sliders_Acceleration);
    fields.Required("_sliders_Handling", _sliders_Handling);
    fields.Required("_sliders_Boost", _sliders_Boost);
}

void CarUpgradeStatsSliders::SetServicesCarData(CarData car) {
    _carData = std::move(car);
    ManualUpdate();
}

// Needs a car to be set, as the optional is read unchecked.
void CarUpgradeStatsSliders::ManualUpdate() {
    const Stats current = GetCarSeriesStats(_carData->Series(), _carData->Archetype(), _carData->Level());
    const Stats next = GetCarSeriesStats(_carData->Series(), _carData->Archetype(), _carData->Level() + 1);
    // One maximum serves all the bars, which keeps them comparable: 50 out of 200 fills a quarter.
    // The division is done in floating point, as whole numbers would give 0.
    const auto maximum = static_cast<float>(Catalogue().GetPropertyInt(Properties::MaxCarSeriesLevelStat));

    const auto aim = [&](const ProgressBars& bars, int Stats::* stat) {
        bars._current->TargetPercentage = static_cast<float>(current.*stat) / maximum;
        bars._next->TargetPercentage = static_cast<float>(next.*stat) / maximum;
    };
    aim(_sliders_Speed, &Stats::speed);
    aim(_sliders_Acceleration, &Stats::acceleration);
    aim(_sliders_Handling, &Stats::handling);
    aim(_sliders_Boost, &Stats::boost);
}

} // namespace Nimbra
