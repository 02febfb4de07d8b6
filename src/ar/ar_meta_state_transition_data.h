#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {

/// What AR is entered with.
struct ARMetaStateTransitionData : NimbraMetastateTransitionData {
    std::optional<CarData> _carData;
};

} // namespace Nimbra
