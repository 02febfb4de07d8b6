#pragma once

namespace Gameplay {

class CarPhysicsModel;
struct RaceGameplayData;

/// Turns what a car's physics does into its race statistics.
struct CarPhysicsTelemetry {
    void Update(const CarPhysicsModel& model, RaceGameplayData& statistics, float dt);
    void Reset();

    bool IsCornerPerfect = true;
    bool IsHittingWall = false;
    bool IsBoostJumping = false;
    bool IsCurrentlyJumping = false;
    bool isBoosting = false;
    bool isDrifting = false;
    bool IsInCorner = false;
    bool IsUpsideDown = false;
};

} // namespace Gameplay
