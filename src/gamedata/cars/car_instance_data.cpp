/*
 * Converts the server's car and milestone records into the local ones, turning Unix times into
 * dates and lists into keyed tables. The presence of a tag UID alone decides whether a car is
 * physical or digital.
 */
#include "gamedata/cars/car_instance_data.h"

#include "backend/server/state_update.h"

namespace Nimbra {

MilestoneInstanceData::MilestoneInstanceData(const ServerCarMilestone& milestone, std::string id)
    : Progress(milestone.progress), Level(milestone.level), ClaimedLevel(milestone.claimedLevel), Id(std::move(id)) {}

// `Type` is derived from `IsOwned`, so `IsOwned` must stay declared before it in the struct.
CarInstanceData::CarInstanceData(const ServerCar& car)
    : Id(car.id),
      IsOwned(car.uid.empty()),
      Level(car.level),
      ProgressLevel(car.progressLevel),
      Rank(car.rank),
      Uid(car.uid),
      FuelCount(car.fuel),
      PRPlus(car.prPlus),
      FuelConsumedServerTime(FromUnixMilliseconds(car.fuelConsumedTime)),
      RefuelEndServerTime(FromUnixMilliseconds(car.refuelEndTime)),
      Type(IsOwned ? CarInstanceType::Digital : CarInstanceType::Physical),
      APN(car.apn),
      UpdatedAt(car.updatedAt) {
    auto reported = car.stats.ToDictionary();
    // Walks the enumeration rather than the report, so a statistic that the server left out still
    // gets its key.
    for (const CarStats stat : EnumValues<CarStats>())
        Stats[stat] = reported[stat];
    for (const auto& [id, milestone] : car.milestones.ToDictionary())
        Milestones[id] = MilestoneInstanceData(milestone, id);
}

CarInstanceData CarInstanceData::CreateDigitalTestCarInstance(int64_t apn) {
    CarInstanceData car;
    car.Id = "-1";
    car.Level = 1;
    car.Rank = 1;
    // Must be set, because an instance is physical by default.
    car.Type = CarInstanceType::Digital;
    car.APN = apn;
    return car;
}

} // namespace Nimbra
