/*
 * Holds the numbers that shape a car's motion, grouped by the part of the physics that reads them.
 * The model fetches them through its car's race conditions and hands them to the sideways,
 * vertical, yaw and speed modules in each step. Because the springs count in steps and not in
 * seconds, a change of the fixed step rate changes how the same numbers feel.
 */
#pragma once

#include "game.h"

namespace Gameplay {

/// The tuning of the cars' motion. Speeds are metres a second. The sideways, vertical and yaw springs work in whole
/// steps: their velocities are changes for each step, and their dampings the share that a step keeps.
struct CarPhysicsDefinition : Asset {
    struct SteeringPhysics {
        void Bind(Fields& fields);

        float inputSteerForce = 0;
        // Weighs the distance to the inside of the bend, and the next field its square: the
        // further in the car is, the harder it is pushed out.
        float insideCurvePushbackLinearScalar = 0;
        float insideCurvePushbackSquaredScalar = 0;
        // Bends up to this curve push nothing; above it just the excess counts. With 0.01, a curve
        // of 0.015 counts as 0.005.
        float trackCurveThreshold = 0;
        float trackCurveSteeringScalar = 0;
        // Subtracted after the curve has been multiplied by trackCurveSteeringScalar, so it is in
        // scaled units.
        float trackCurveSteeringThreshold = 0;
        float inputSteerFeedbackAngle = 0;
        // The share of the remaining gap closed in each step: from 0 towards 10, an ease of 0.2
        // gives 2, then 3.6.
        float inputSteerFeedbackEase = 0;
        float inputCornerSteerYaw = 0;
        float inputCornerSteerYawEase = 0;
        float hitPenaltyDeceleration = 0;
        float wallHitDecelerationTime = 0;
        float wallHitBounceStrength = 0;
        float wallHitBounceFalloffTime = 0;
        // The full width. Half of it is taken off the half lane to find where the car meets the
        // wall.
        float carBBWidth = 0;
        float wallGrindSteeringHelp = 0;
        float hStrengthBoost = 0;
        float hDampingBoost = 0;
    };

    struct HorizontalPhysics {
        void Bind(Fields& fields);

        bool enableHorizontal = false;
        float hDamping = 0;
        float hStrength = 0;
        bool enableHorizontalBump = false;
        float hBumpP = 0;
        float hBumpForce = 0;
    };

    struct VerticalPhysics {
        void Bind(Fields& fields);

        bool enableVertical = false;
        float vDamping = 0;
        float vForce = 0;
        float vStrength = 0;
        // The share of the falling speed that a landing turns upwards, before a fixed loss.
        float vBounce = 0;
        bool enableVerticalBump = false;
        float vBumpP = 0;
        float vBumpForce = 0;
    };

    struct YawPhysics {
        void Bind(Fields& fields);

        bool enableYaw = false;
        float yawDamping = 0;
        float yawForce = 0;
        float yawStrength = 0;
        // Degrees, applied before yawScale, so the yaw shown can exceed it.
        float yawLimit = 0;
        float yawScale = 0;
        float centreOfMass = 0;
        bool enableYawBump = false;
        float yawBumpP = 0;
        float yawBumpForce = 0;
        float yawWidthFade = 0;
    };

    struct GravityPhysics {
        void Bind(Fields& fields);

        float accelerationFromGravity = 0;
        float decelerationFromGravity = 0;
        float decelerationSlopeThreshold = 0;
    };

    struct SpeedPhysics {
        void Bind(Fields& fields);

        /// Scales the engine's sound only.
        float carAcceleration = 0;
        float carDeceleration = 0;
        float speedSoftLimit = 0;
        // The computer's driver also measures slowness by this, so raising it alters when that
        // driver boosts.
        float minSpeed = 0;
        float minSpeedFTUE = 0;
        float normalSpeed = 0;
        float windResistanceScalar = 0;
        float windResistanceScalarCapper = 0;
        float insideLineScalar = 0;
        bool OverrideSpeed = false;
        float DebugSpeedOverride = 0;
    };

    void Bind(Fields& fields) override;

    SteeringPhysics steeringPhysics;
    HorizontalPhysics horizontalPhysics;
    VerticalPhysics verticalPhysics;
    YawPhysics yawPhysics;
    GravityPhysics gravityPhysics;
    SpeedPhysics speedPhysics;
    float minPR = 0;
    float maxPR = 0;
    float minAccelerationPR = 0;
    float maxAccelerationPR = 0;
    /// The most steps that one frame runs.
    int frameSkipCap = 3;
    bool DebugCarSausageScaleWithTime = false;
    bool overrideAIPosition = false;
    bool overrideAIBoost = false;
    float aiPositionOverride = 0;
    float boostMeterLookAheadDistance = 50;
    float boostMeterShouldBoostSteepnessAngle = 10;
};

} // namespace Gameplay
