#pragma once

#include "backend/shared_enums.h"
#include "game.h"
#include "platform/nrbf/fixed_array.h"

namespace Nimbra {

using Platform::FixedArray;

/// Amounts by reward key: a `Currencies` value, or a model number for that car's blueprints.
using RewardMap = OrderedMap<int64_t, int>;

} // namespace Nimbra
