#pragma once

#include "game.h"

namespace Gameplay {

NAMED_ENUM(CarClassTypes, None, Crash, Stunt, Drift, Speed);

/// Small conversions that the race's code shares.
namespace GameplayUtils {

/// By the class's exact name; `None` for any other text.
CarClassTypes GetClassEnumFromString(std::string_view name);

} // namespace GameplayUtils
} // namespace Gameplay
