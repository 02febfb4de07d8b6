/*
 * Builds a small race world for tests: a rig ties a route, a race from distance 10 to 1500 and
 * loaded tuning into conditions that its cars are constructed with, and a step updates the cars in
 * the order they were added.
 */
#include "race_fixture.h"

#include "race/visuals/car_visuals_effects_definitions.h"

namespace Testing {
using namespace Gameplay;

std::optional<TrackSample> RingTrack::TryGetInterpolatedSampleAtDistance(float distance) const {
    // Radius 0 means a straight line and has to leave before the division below.
    if (_radius == 0)
        return TrackSample{.position = {0, 0, distance}, .normal = Math::Up, .direction = Math::Forward};
    // Turning right: from the origin along +z, about a centre at (radius, 0, 0).
    const float angle = distance / _radius;
    const Vec3 centre(_radius, 0, 0);
    // With radius 100 and distance 157.08 the angle is a quarter turn: position (100, 0, 100),
    // direction (1, 0, 0).
    return TrackSample{.position = centre + _radius * Vec3(-std::cos(angle), 0, std::sin(angle)),
                       .normal = Math::Up,
                       .direction = Vec3(std::sin(angle), 0, std::cos(angle))};
}

// The delegated constructor just stores the route, so an empty one will do until the ring replaces
// it.
RaceRig::RaceRig(float radius) : RaceRig(Ref<ITrack>()) {
    track = std::make_shared<RingTrack>(radius);
    route = Ref<ITrack>(track);
}

RaceRig::RaceRig(Ref<ITrack> sceneTrack) : route(std::move(sceneTrack)), race(std::make_shared<RaceDefinition>()) {
    race->startDistance = 10;
    race->endDistance = 1500;
    conditions.physics = Resources::Load<CarPhysicsDefinition>("Definitions/Gameplay/CarPhysicsDefinition");
    conditions.cameras = Resources::Load<CameraDefinitions>("Definitions/Gameplay/CameraDefinitions");
    conditions.carVisualEffects =
        Resources::Load<CarVisualsEffectsDefinitions>("Definitions/Gameplay/CarVisualsEffectsDefinitions");
    conditions.race = race;
}

Car& RaceRig::AddCar(int lane) {
    // Held by pointer, so the returned reference survives growth of the vector.
    auto& car = *cars.emplace_back(std::make_unique<Car>(conditions, 500, false, *race));
    car.AddCarPhysicsModel(RouteFollower(route, *race), lane, {},
                           Resources::Load<BoosterDefinition>("Definitions/Gameplay/BoosterDefinition"), nullptr);
    if (lane == CarPhysicsModel::PLAYER_LANE)
        conditions.playerCar = car;
    return car;
}

void RaceRig::Step(float dt) {
    for (const auto& car : cars)
        car->Update(dt);
}

} // namespace Testing
