#pragma once

#include "backend/shared_enums.h"
#include "loopway/loopway_utils.h"

namespace Nimbra {

/// From the server's metres and metres a second to the miles and miles an hour that the game shows.
constexpr float DisplayScale(ValueCategories category) {
    switch (category) {
    case ValueCategories::Distance:
        return LoopwayUtils::MetersToMiles;
    case ValueCategories::Speed:
        return LoopwayUtils::MetersPerSecondToMilesPerHour;
    default:
        return 1;
    }
}

} // namespace Nimbra
