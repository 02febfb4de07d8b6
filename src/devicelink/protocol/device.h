#pragma once

#include "engine/core/enum_names.h"

namespace Kolo::Qelvo {

/// What can take a firmware update. `Track` stands for all track pieces at once.
NAMED_ENUM(Device, Portal, Booster, Track);

} // namespace Kolo::Qelvo
