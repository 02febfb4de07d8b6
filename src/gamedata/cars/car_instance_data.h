#pragma once

#include "backend/shared_enums.h"
#include "game.h"

#include <map>

namespace Nimbra {

struct ServerCar;
struct ServerCarMilestone;

namespace Constants {
inline constexpr int MaxCarProgressLevel = 40;
}

/// The server's record of one milestone on one car.
struct MilestoneInstanceData {
    MilestoneInstanceData() = default;
    MilestoneInstanceData(const ServerCarMilestone& milestone, std::string id);

    /// In the definition's base unit.
    float Progress = 0;
    /// The tier reached, and the highest one whose reward was claimed.
    int Level = 0;
    int ClaimedLevel = 0;
    std::string Id;

    bool operator==(const MilestoneInstanceData&) const = default;
};

/// One car as the server last reported it: a digital car that the player owns, or a toy that the player has scanned.
struct CarInstanceData {
    CarInstanceData() = default;
    explicit CarInstanceData(const ServerCar& car);

    /// A car that the server knows nothing of, for previews.
    static CarInstanceData CreateDigitalTestCarInstance(int64_t apn);

    std::string Id;
    /// Whether it is a digital car of the player's.
    bool IsOwned = false;
    int Level = 0;
    /// Milestone tiers claimed, up to `Constants::MaxCarProgressLevel`.
    int ProgressLevel = 0;
    int Rank = 0;
    /// The tag's UID in hexadecimal; empty for a digital car.
    std::string Uid;
    int FuelCount = 0;
    bool PRPlus = false;
    DateTime FuelConsumedServerTime;
    DateTime RefuelEndServerTime;
    CarInstanceType Type = CarInstanceType::Physical;
    int64_t APN = 0;
    /// Holds every key.
    std::map<CarStats, float> Stats;
    OrderedMap<std::string, MilestoneInstanceData> Milestones;
    /// Server time in Unix milliseconds.
    int64_t UpdatedAt = 0;

    bool operator==(const CarInstanceData&) const = default;
};

} // namespace Nimbra
