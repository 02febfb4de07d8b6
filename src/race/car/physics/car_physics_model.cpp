/*
 * Runs one fixed step of a car: it moves along the route, updates jump, boost and statistics,
 * finds the next speed, asks the driver to steer, and then works out the pose and the springs.
 * Each part reads what earlier parts have just written or what the last step left, so the order
 * carries meaning. The driver, in turn, reads the offset and wall contact of the previous step.
 */
#include "race/car/physics/car_physics_model.h"

#include "race/car/car.h"

namespace Gameplay {

CarPhysicsModel::CarPhysicsModel(Car& car, RouteFollower route, int lane, std::vector<TrackCornerMarkup> corners,
                                 std::shared_ptr<const BoosterDefinition> boosters,
                                 std::shared_ptr<const TrackJumpsDefinition> jumps)
    : carParentEntity(car), routeFollower(std::move(route)), m_cornerMarkups(std::move(corners)), lane(lane) {
    BoostModule.boosterDefinition = std::move(boosters);
    JumpModule.jumpsDefinition = std::move(jumps);
    // Comes last because the pose it computes needs the route, the lane and the jump definitions.
    Reset();
}

const CarPhysicsDefinition& CarPhysicsModel::Tuning() const {
    return *carParentEntity.conditions.physics;
}

void CarPhysicsModel::Reset() {
    routeFollower.ResetToStart();
    // A zero vector makes the first change of direction equal to the forward vector itself. That
    // is at right angles to right and up, so the first step feels no curve.
    prevForward = Vec3(0);
    BoostModule.boostTime = 0;
    JumpModule.jumpLaunchSpeed = JumpModule.jumpProp = 0;
    SpeedModule.activateSpeedPhysics = false;
    SpeedModule.CurrentSpeed = SpeedModule.AccelerationBias = 0;
    physicsModules.horizontal.Reset();
    physicsModules.vertical.Reset();
    physicsModules.yaw.Reset();
    telemetryModule.Reset();
    UpdatePose();
}

void CarPhysicsModel::Update(float dt, bool inFTUE, float accelerationMultiplier) {
    routeFollower.MoveForward(SpeedModule.CurrentSpeed * dt, JumpModule.BoostedJump);
    if (!IsPlayer() && Tuning().overrideAIPosition)
        routeFollower.SetPosition(carParentEntity.conditions.playerCar->GetCarPhysicsModel()->Distance +
                                  Tuning().aiPositionOverride);

    JumpModule.Update(SpeedModule.CurrentSpeed, BoostModule.Boosting(), CurrentDistance(),
                      routeFollower.CurrentSplineSample().position);
    BoostModule.Update(dt);
    // Runs before the speed changes, so distances are counted at the speed that moved the car: 40
    // at a step of 0.02 gives 0.8 for both.
    telemetryModule.Update(*this, carParentEntity.CarRaceGameplayData, dt);
    UpdateSpeed(dt, inFTUE && !IsPlayer(), accelerationMultiplier);

    ICarInput* driver = carParentEntity.GetCarController();
    CurrentVisualSteering = driver ? driver->Steering() : 0;
    // The wheels may turn in the air, but the sideways and yaw physics get no steering there.
    CurrentSteer = IsJumping() ? 0 : CurrentVisualSteering;
    UpdateCorner();
    // Must precede the dynamics, which use the new rotation and lane width.
    UpdatePose();
    UpdateDynamics(dt);
}

// The first case that applies wins. A car that is in the air without boost matches none and keeps
// its speed.
void CarPhysicsModel::UpdateSpeed(float dt, bool useTutorialMinimum, float accelerationMultiplier) {
    if (Tuning().speedPhysics.OverrideSpeed) {
        SpeedModule.CurrentSpeed = Tuning().speedPhysics.DebugSpeedOverride;
    } else if (BoostModule.Boosting()) {
        BoostModule.boostedJump = JumpModule.BoostedJump;
        SpeedModule.CurrentSpeed += BoostModule.boosterDefinition->boostAcceleration * dt;
    } else if (!IsJumping()) {
        SpeedModule.Update(Tuning(),
                           {.climb = (Rotation * Math::Forward).y,
                            .rating = carParentEntity.PRValue,
                            .touchesWall = HitWall(),
                            .insideLine = CurrentTrackCurve() * CurrentHorizontalOffset(),
                            .accelerationMultiplier = accelerationMultiplier,
                            .useTutorialMinimum = useTutorialMinimum},
                           dt);
    }
}

void CarPhysicsModel::UpdateCorner() {
    const float distance = NormalisedDistance();
    const auto corner = std::ranges::find_if(m_cornerMarkups, [=](const TrackCornerMarkup& c) {
        return c.distanceStart < distance && distance < c.distanceEnd;
    });
    // Points into m_cornerMarkups, which must therefore not change after construction. Both ends
    // of a corner count as outside it, and the first match wins.
    currentCorner = corner == m_cornerMarkups.end() ? nullptr : &*corner;
}

void CarPhysicsModel::UpdatePose() {
    Distance = CurrentDistance();
    Position = routeFollower.OffsetSplineSample().position;
    Rotation = routeFollower.OffsetSplineSample().Rotation();
    if (const std::optional<float> pitch = JumpModule.PitchAt(Distance)) {
        const Vec3 angles = Math::EulerAngles(Rotation);
        // Replaces the pitch alone; the road still sets yaw and roll.
        Rotation = Math::Euler({*pitch, angles.y, angles.z});
    }
    CentreOffset = IsPlayer() ? -Track().Centre() : Track().Centre();
    UsableTrackWidth = Track().Width() * 0.5f;
}

void CarPhysicsModel::UpdateDynamics(float dt) {
    const Vec3 forward = Rotation * Math::Forward;
    // The turn since the last step, not divided by dt. A right turn of 0.01 radians gives a curve
    // of about 0.01, a left one about -0.01.
    const Vec3 deltaForward = forward - std::exchange(prevForward, forward);
    const float curve = glm::dot(Rotation * Math::Right, deltaForward);
    physicsModules.vertical.Update(Tuning().verticalPhysics, glm::dot(Rotation * Math::Up, deltaForward));
    physicsModules.horizontal.Update(Tuning(), BoostModule.Boosting(), curve, dt, CurrentSteer, UsableTrackWidth);
    physicsModules.yaw.Update(Tuning(), curve, CurrentSteer);
}

VehicleTrackPosition CarPhysicsModel::trackPosition() const {
    // Filled by position, with seven floats in a row: the order must match the struct, as a swap
    // would still compile.
    return {Position,
            Rotation,
            CentreOffset,
            CurrentHorizontalOffset(),
            UsableTrackWidth,
            VerticalOffset(),
            CurrentYaw(),
            Tuning().yawPhysics.centreOfMass,
            Tuning().steeringPhysics.carBBWidth * 0.5f};
}

} // namespace Gameplay
