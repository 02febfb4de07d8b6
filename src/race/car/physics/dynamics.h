#pragma once

#include "race/car/physics/car_physics_definition.h"

/// The three damped springs that ride on a car's rail pose. Each advances by one fixed step.
namespace Gameplay {

/// The car's place across its lane: steering, the outward push of curves, and the walls.
class CarPhysicsSystemHorizontalPhysicsModule {
public:
    /// `curve` is the step's turn of the nose, positive to the right.
    void Update(const CarPhysicsDefinition& tuning, bool boosting, float curve, float dt, float steer,
                float usableHalfWidth);
    void Reset() { horizontalOffset = horizontalVelocity = bounceForceRemaining = 0; }

    /// Raised when contact starts.
    Event<> HitLeftWall;
    Event<> HitRightWall;
    bool hitWall = false;
    /// From the lane's middle, positive to the right.
    float horizontalOffset = 0;
    float horizontalVelocity = 0;
    float currentTrackCurve = 0;
    /// The velocity with which the car presses into the wall.
    float currentScrapeForce = 0;
    float clampedHorizontalOffset = 0;
    /// The driver steers into the curve.
    bool drifting = false;

private:
    using Steering = CarPhysicsDefinition::SteeringPhysics;

    void Steer(const Steering& tuning, float steer, float dt);
    void TouchWall(const Steering& tuning, float limit);
    void BounceOffWall(const Steering& tuning, float dt);

    float grindTimer = 0;
    float bounceForceRemaining = 0;
    float bounceDir = 0;
};

/// The car's bounce above the track over crests and bumps.
struct CarPhysicsSystemVerticalPhysicsModule {
    /// `curve` is the step's lift of the nose: negative over a crest.
    void Update(const CarPhysicsDefinition::VerticalPhysics& tuning, float curve);
    void Reset() { *this = {}; }

    float verticalOffset = 0;
    float verticalVelocity = 0;
};

/// How far the nose turns from the track's direction, for the looks. Angles are degrees.
struct CarPhysicsSystemYawPhysicsModule {
    void Update(const CarPhysicsDefinition& tuning, float curve, float steer);
    void Reset() { yawOffset = yawClamped = yawVelocity = 0; }

    float yawOffset = 0;
    float yawClamped = 0;
    float yawVelocity = 0;
    float steerAngle = 0;
    float cornerAdditionalAngle = 0;
    float currentYaw = 0;
};

} // namespace Gameplay
