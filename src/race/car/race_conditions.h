#pragma once

#include "race/car/physics/car_physics_definition.h"

namespace Gameplay {

class Car;

/// What the cars of one race share. It outlives them.
struct RaceConditions {
    std::shared_ptr<const CarPhysicsDefinition> physics;
    Ref<Car> playerCar;
    /// The cars have been released.
    bool raceStarted = false;
};

} // namespace Gameplay
