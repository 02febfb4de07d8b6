/*
 * Turns a scanned tag into the car's instance id and records statistics under that id. Adding and
 * setting differ only in what they do with the slot that the shared lookup returns.
 */
#include "gamedata/cars/car_and_player_stats.h"

#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

bool CarAndPlayerStats::AddCarStat(std::string_view uid, Nimbra::CarStats stat, float value) {
    float* stored = FindCarStat(uid, stat);
    if (stored)
        *stored += value;
    // Tests the pointer, not the number, so a stored zero still reports true.
    return stored;
}

bool CarAndPlayerStats::SetCarStat(std::string_view uid, Nimbra::CarStats stat, float value) {
    float* stored = FindCarStat(uid, stat);
    if (stored)
        *stored = value;
    return stored;
}

float* CarAndPlayerStats::FindCarStat(std::string_view uid, Nimbra::CarStats stat) {
    const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
    return car && !car->InstanceID().empty() ? &_carStats[car->InstanceID()][stat] : nullptr;
}

} // namespace Nimbra
