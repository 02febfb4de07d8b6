/*
 * Turns blueprints into cars and ranks, and works out a car's fuel at a given moment. Blueprint
 * counts sit among the currencies under their model's key, so keys that are no model are passed
 * over, and spending lowers the count in place. Fuel is derived on reading and not written back.
 */
#include "sandbox/game_server/car_progress.h"

#include "gamedata/catalogue/definitions.h"

namespace Sandbox {

void ApplyBlueprints(PlayerState& player, const Definitions& catalogue, int64_t now) {
    for (auto& [key, blueprints] : player.currencies) {
        const auto model = catalogue.Cars.find(key);
        if (model == catalogue.Cars.end())
            continue;
        const CarSeriesDefinition& series = catalogue.CarSeries.at(model->second.Series);

        ServerCar* car = nullptr;
        for (ServerCar& owned : player.ownedCars) {
            if (owned.apn == key)
                car = &owned;
        }
        if (!car) {
            if (series.UnlockCost <= 0 || blueprints < series.UnlockCost)
                continue;
            blueprints -= series.UnlockCost;
            car = &player.AddCar(catalogue, key, now);
            car->unlocked = true;
        }
        // A new car has rank 1, so its first rise costs `RankCosts[1]`. With 50 blueprints left
        // and costs of 20 and 40, it rises once and keeps 30.
        while (car->rank < CarSeriesDefinition::MaxRank) {
            const int cost = series.RankCosts[static_cast<size_t>(car->rank)];
            if (cost <= 0 || blueprints < cost)
                break;
            blueprints -= cost;
            ++car->rank;
            car->ranked = true;
        }
    }
}

int CurrentFuel(const ServerCar& car, const Definitions& catalogue, int64_t now, int64_t autoRefuelTimeout) {
    if (now <= car.refuelEndTime)
        return 0;
    const int tank = SeriesOf(catalogue, car).FuelCount;
    // With a timeout of 600000, fuel consumed at 1000000 is restored from 1600001 on.
    const bool refilled = car.fuel <= 0 || now - autoRefuelTimeout > car.fuelConsumedTime;
    return refilled ? tank : car.fuel;
}

} // namespace Sandbox
