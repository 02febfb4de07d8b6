#pragma once

#include "race/car/physics/car_physics_definition.h"

namespace Gameplay {

class Car;
class IRace;
struct CameraDefinitions;
struct CarVisualsEffectsDefinitions;

/// What the cars of one race share. It outlives them.
struct RaceConditions {
    std::shared_ptr<const CarPhysicsDefinition> physics;
    /// The tuning of the follow cameras and their effects.
    std::shared_ptr<const CameraDefinitions> cameras;
    /// The tuning of the cars' body and wheel effects.
    std::shared_ptr<const CarVisualsEffectsDefinitions> carVisualEffects;
    /// The race being run.
    std::shared_ptr<const IRace> race;
    Ref<Car> playerCar;
    /// The cars have been released.
    bool raceStarted = false;
};

} // namespace Gameplay
