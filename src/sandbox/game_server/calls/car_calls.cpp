#include "sandbox/game_server/call.h"
#include "sandbox/game_server/car_progress.h"

namespace Sandbox {
namespace {

/// Ends a refuel countdown at once: for a free refuel while the player has one, else for hard currency in proportion
/// to the time left, rounded up.
void RefuelCar(Call& call) {
    ServerCar& car = call.Car(call.Get<std::string>("carId"));
    Require(call.catalogue.Cars.at(car.apn).Refuelable, "This car cannot be refuelled");
    RequireInSync(call.now < car.refuelEndTime, "The car has fuel");

    if (call.player.currencies[RewardKey(Currencies::Refuel)] > 0) {
        call.Spend(RewardKey(Currencies::Refuel), 1);
    } else {
        const CarSeriesDefinition& series = SeriesOf(call.catalogue, car);
        const double seconds = static_cast<double>(car.refuelEndTime - call.now) / 1000;
        const double price = series.RefuelSeconds > 0 ? seconds * series.RefuelCost / series.RefuelSeconds : 0;
        const double rounded = std::min(std::ceil(price - 1e-9), double(std::numeric_limits<int>::max()));
        call.Spend(RewardKey(Currencies::Hard), static_cast<int>(rounded));
    }
    car.fuel = SeriesOf(call.catalogue, car).FuelCount;
    car.refuelEndTime = 0;
    car.refuelled = true;
}
REGISTER_CALL(CarRefuel, RefuelCar);

/// One level for soft currency, up to the ceiling of the car's rank. The level that the game showed must still be
/// the car's, so that a press on a stale screen buys nothing.
void LevelUpCar(Call& call) {
    ServerCar& car = call.Car(call.Get<std::string>("carId"));
    RequireInSync(call.Get<int>("syncedLevel") == car.level, "The car's level has changed");
    Require(car.level < CarSeriesDefinition::LevelsPerRank * car.rank && car.level < CarSeriesDefinition::MaxLevel,
            "The car needs a higher rank");
    call.Spend(RewardKey(Currencies::Soft), SeriesOf(call.catalogue, car).LevelCosts[static_cast<size_t>(car.level)]);
    ++car.level;

    const CarStats upgrade = car.uid.empty() ? CarStats::UpgradeD : CarStats::UpgradeP;
    OrderedMap<CarStats, float> stats = car.stats.ToDictionary();
    car.stats.Set(EnumName(upgrade), stats[upgrade] + 1);
}
REGISTER_CALL(CarLevelUp, LevelUpCar);

} // namespace
} // namespace Sandbox
