/*
 * Turns a car's raw driving statistics into the whole numbers that its cards show, and writes
 * numbers into text and odometer components. The figures are computed once from the stat map and
 * then handed to the views as plain values. The odometer takes its digit texts from its own
 * children when it awakes, so a number can be set on it only after that.
 */
#include "frontend/cards/car_figures.h"

#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "loopway/loopway_utils.h"

#include <cmath>

namespace Nimbra {

REGISTER_COMPONENT(MilometerBehaviour);

CarFigures CarFigures::Of(const CarInstanceData& car) {
    // In single precision, as the server's figures come, so that a speed that converts to a half is one.
    const auto stat = [&](CarStats kind) {
        // A statistic missing from the car's map counts as zero.
        const auto found = car.Stats.find(kind);
        return found == car.Stats.end() ? 0.0f : found->second;
    };
    const float topSpeed = std::max(stat(CarStats::TopSpeedD), stat(CarStats::TopSpeedP));
    const float distance = stat(CarStats::DistanceDrivenD) + stat(CarStats::DistanceDrivenP);
    // Casting drops the fraction, so 2.9 miles read as 2. The speed is rounded before its cast:
    // 62.5 gives 62, and 63.5 gives 64.
    return {.racesWon = static_cast<int>(stat(CarStats::RacesWonD)),
            .totalRaces = static_cast<int>(stat(CarStats::TotalRacesD)),
            // The default rounding of the floating-point environment takes halves to the even neighbour.
            .topMph = static_cast<int>(std::nearbyint(topSpeed * LoopwayUtils::MetersPerSecondToMilesPerHour)),
            .miles = static_cast<int>(distance * LoopwayUtils::MetersToMiles)};
}

void CarFigureViews::Show(const CarFigures& figures) const {
    const auto show = [](const Ref<Text>& text, int value) { SetText(text, std::to_string(value)); };
    show(totalRaces, figures.totalRaces);
    show(racesWon, figures.racesWon);
    show(totalRacesNext, figures.totalRaces + 1);
    show(racesWonNext, figures.racesWon + 1);
    show(topMph, figures.topMph);
    if (speedSlider)
        speedSlider->SetFill(figures.SpeedDialFill());
}

void MilometerBehaviour::ShowDigits(const std::vector<Ref<Text>>& digits, int amount) {
    std::string number = std::to_string(std::max(amount, 0));
    // With three texts, 1234 shows as 234 and 7 as 007.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        (*digit)->SetText(number.empty() ? "0" : std::string(1, number.back()));
        if (!number.empty())
            number.pop_back();
    }
}

void MilometerBehaviour::OnAwake() {
    _digits = GetObject().GetComponentsInChildren<Text>();
}

} // namespace Nimbra
