#pragma once

#include "frontend/context/frontend_transition_data.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {

/// The way back from AR, with the car that was on show there.
struct ARToFrontEndTransitionData : FrontendTransitionData {
    std::optional<CarData> _carData;
};

} // namespace Nimbra
