/*
 * Folds one play's reported numbers into a player's record. Car numbers are merged in a dictionary
 * taken from the car's statistics and written back by name, while the player's own go straight
 * into the player's map. Both paths share one merge, told by a table which statistics keep the
 * higher value.
 */
#include "sandbox/game_server/calls/toy_play_stats.h"

namespace Sandbox {
namespace {

/// The statistics that are a best rather than a total.
constexpr CarStats CarSpeeds[] = {CarStats::TopSpeedP, CarStats::SpeedTrapSpeedP, CarStats::SpeedSlingShotP,
                                  CarStats::TopSpeedAgilePlayModeP};
constexpr PlayerStats PlayerSpeeds[] = {PlayerStats::PlayerTopSpeedAgilePlayModeP};

template <class Stat, class Table>
void Merge(Table& held, const Platform::Json& reported, std::span<const Stat> speeds) {
    if (!reported.is_object())
        return;
    for (const auto& [name, value] : reported.items()) {
        const std::optional<Stat> stat = ParseEnumKey<Stat>(name);
        if (!stat || !value.is_number())
            continue;
        const auto amount = value.get<float>();
        float& total = held[*stat];
        // With 30 held and 25 reported, a listed speed stays 30 and another statistic becomes 55.
        total = std::ranges::count(speeds, *stat) > 0 ? std::max(total, amount) : total + amount;
    }
}

} // namespace

void MergeToyPlayStats(PlayerState& player, const Platform::Json& carStats, const Platform::Json& playerStats) {
    if (carStats.is_object()) {
        for (const auto& [carId, reported] : carStats.items()) {
            ServerCar* car = player.FindCar(carId);
            if (!car)
                continue;
            // The merge changes this local dictionary, so the car sees nothing until the loop
            // below sets the values.
            OrderedMap<CarStats, float> stats = car->stats.ToDictionary();
            Merge<CarStats>(stats, reported, CarSpeeds);
            for (const auto& [stat, value] : stats)
                car->stats.Set(EnumName(stat), value);
        }
    }
    Merge<PlayerStats>(player.stats, playerStats, PlayerSpeeds);
}

} // namespace Sandbox
