/*
 * Adds each physics step to the race statistics. Lasting states add distance or time, while
 * crashes and jumps count once, when their flag rises. The flags kept here carry the previous
 * step's state, so Update has to run once for each step.
 */
#include "race/car/physics/car_physics_telemetry.h"

#include "race/car/car.h"

namespace Gameplay {
namespace {

/// Follows a flag, and tells when it rises.
bool Rises(bool& flag, bool now) {
    // Contact held for 30 steps gives true once, at the first.
    return !std::exchange(flag, now) && now;
}

} // namespace

void CarPhysicsTelemetry::Update(const CarPhysicsModel& model, RaceGameplayData& statistics, float dt) {
    const bool wasInCorner = std::exchange(IsInCorner, model.CurrentCorner() != nullptr);
    if (wasInCorner && !IsInCorner && IsCornerPerfect)
        ++statistics.perfectCorners;
    // Has to follow the count above, because being outside a corner sets the flag back to true.
    // Inside, one wall hit clears it until the corner ends.
    IsCornerPerfect = !IsInCorner || (IsCornerPerfect && !model.HitWall());
    isDrifting = model.HorizontalPhysics().drifting;
    IsUpsideDown = (model.Rotation * Math::Up).y < -0.01f;

    const float speed = model.SpeedModule.CurrentSpeed;
    // The exchange yields the previous state, so distance counts from a boost's second step.
    if (std::exchange(isBoosting, model.BoostModule.Boosting()) && isBoosting)
        statistics.boostDistance += speed * dt;
    if (isDrifting)
        statistics.driftDistance += speed * dt;
    if (model.HitWall())
        statistics.crashDistance += speed * dt;
    // The figure the player saw: a step that no frame showed, as when a slow frame takes several, is not counted.
    if (const Ref<ISpeedometer> speedometer = model.carParentEntity.speedoBehaviour)
        statistics.topSpeedReached = std::max(statistics.topSpeedReached, speedometer->ShownValue());

    statistics.crashes += Rises(IsHittingWall, model.HitWall());
    statistics.jumps += Rises(IsCurrentlyJumping, model.IsJumping());
    statistics.perfectJumps += Rises(IsBoostJumping, model.BoostJump());
    if (IsUpsideDown)
        statistics.upsideDownTime += dt;
    if (model.IsJumping())
        statistics.airTime += dt;
}

void CarPhysicsTelemetry::Reset() {
    IsCornerPerfect = true;
    IsHittingWall = IsBoostJumping = IsCurrentlyJumping = false;
}

} // namespace Gameplay
