/*
 * Registers the tuning as an asset and ties each member to the field name under which the data
 * holds it. The top-level Bind hands over whole groups, and each group has a Bind for its own
 * members. The physics code reads the values straight from the bound members, without checking
 * their ranges, so the limits noted here have to be kept in the data.
 */
#include "race/car/physics/car_physics_definition.h"

namespace Gameplay {

REGISTER_ASSET(CarPhysicsDefinition);

void CarPhysicsDefinition::SteeringPhysics::Bind(Fields& fields) {
    fields.Optional("inputSteerForce", inputSteerForce);
    // The quoted names belong to the data as much as to the code: a member can be renamed freely,
    // but a changed string no longer matches existing assets.
    fields.Optional("insideCurvePushbackLinearScalar", insideCurvePushbackLinearScalar);
    fields.Optional("insideCurvePushbackSquaredScalar", insideCurvePushbackSquaredScalar);
    fields.Optional("trackCurveThreshold", trackCurveThreshold);
    fields.Optional("trackCurveSteeringScalar", trackCurveSteeringScalar);
    fields.Optional("trackCurveSteeringThreshold", trackCurveSteeringThreshold);
    fields.Optional("inputSteerFeedbackAngle", inputSteerFeedbackAngle);
    fields.Optional("inputSteerFeedbackEase", inputSteerFeedbackEase);
    fields.Optional("inputCornerSteerYaw", inputCornerSteerYaw);
    fields.Optional("inputCornerSteerYawEase", inputCornerSteerYawEase);
    fields.Optional("hitPenaltyDeceleration", hitPenaltyDeceleration);
    fields.Optional("wallHitDecelerationTime", wallHitDecelerationTime);
    fields.Optional("wallHitBounceStrength", wallHitBounceStrength);
    // Divides wallHitBounceStrength to give the push for each step, so it must be above 0 wherever
    // that strength is. With a strength of 0 the bounce ends before the division.
    fields.Optional("wallHitBounceFalloffTime", wallHitBounceFalloffTime);
    fields.Optional("carBBWidth", carBBWidth);
    // Also a divisor: the seconds of steering off the wall after which the bend's outward push has
    // faded to nothing.
    fields.Optional("wallGrindSteeringHelp", wallGrindSteeringHelp);
    // This and hDampingBoost replace hStrength and hDamping while the car boosts; they are not
    // added to them.
    fields.Optional("hStrengthBoost", hStrengthBoost);
    fields.Optional("hDampingBoost", hDampingBoost);
}

void CarPhysicsDefinition::HorizontalPhysics::Bind(Fields& fields) {
    // Switches off the driver's steering force together with the bend's push, since both are
    // worked out in the same call. The spring, its damping and the walls go on working.
    fields.Optional("enableHorizontal", enableHorizontal);
    fields.Optional("hDamping", hDamping);
    fields.Optional("hStrength", hStrength);
    fields.Optional("enableHorizontalBump", enableHorizontalBump);
    // A chance for each step, from 0 to 1, so the number of bumps a second also depends on the
    // step rate.
    fields.Optional("hBumpP", hBumpP);
    fields.Optional("hBumpForce", hBumpForce);
}

void CarPhysicsDefinition::VerticalPhysics::Bind(Fields& fields) {
    // Covers just the lift from the road's curve. Gravity-like pull, landing and bounce run
    // without it.
    fields.Optional("enableVertical", enableVertical);
    fields.Optional("vDamping", vDamping);
    fields.Optional("vForce", vForce);
    fields.Optional("vStrength", vStrength);
    fields.Optional("vBounce", vBounce);
    fields.Optional("enableVerticalBump", enableVerticalBump);
    fields.Optional("vBumpP", vBumpP);
    fields.Optional("vBumpForce", vBumpForce);
}

void CarPhysicsDefinition::YawPhysics::Bind(Fields& fields) {
    fields.Optional("enableYaw", enableYaw);
    fields.Optional("yawDamping", yawDamping);
    fields.Optional("yawForce", yawForce);
    fields.Optional("yawStrength", yawStrength);
    // Used as both ends of a clamp, from minus this value to plus it, so it must not be negative.
    fields.Optional("yawLimit", yawLimit);
    fields.Optional("yawScale", yawScale);
    fields.Optional("centreOfMass", centreOfMass);
    fields.Optional("enableYawBump", enableYawBump);
    fields.Optional("yawBumpP", yawBumpP);
    fields.Optional("yawBumpForce", yawBumpForce);
    fields.Optional("yawWidthFade", yawWidthFade);
}

void CarPhysicsDefinition::GravityPhysics::Bind(Fields& fields) {
    fields.Optional("accelerationFromGravity", accelerationFromGravity);
    fields.Optional("decelerationFromGravity", decelerationFromGravity);
    fields.Optional("decelerationSlopeThreshold", decelerationSlopeThreshold);
}

void CarPhysicsDefinition::SpeedPhysics::Bind(Fields& fields) {
    fields.Optional("carAcceleration", carAcceleration);
    fields.Optional("carDeceleration", carDeceleration);
    fields.Optional("speedSoftLimit", speedSoftLimit);
    fields.Optional("minSpeed", minSpeed);
    fields.Optional("minSpeedFTUE", minSpeedFTUE);
    fields.Optional("normalSpeed", normalSpeed);
    fields.Optional("windResistanceScalar", windResistanceScalar);
    fields.Optional("windResistanceScalarCapper", windResistanceScalarCapper);
    fields.Optional("insideLineScalar", insideLineScalar);
    // When set, DebugSpeedOverride becomes the speed in each step, ahead of boosting and of the
    // normal speed physics.
    fields.Optional("OverrideSpeed", OverrideSpeed);
    fields.Optional("DebugSpeedOverride", DebugSpeedOverride);
}

// A new group needs three things: its struct with a Bind, a member, and a line here.
void CarPhysicsDefinition::Bind(Fields& fields) {
    fields.Optional("steeringPhysics", steeringPhysics);
    fields.Optional("horizontalPhysics", horizontalPhysics);
    fields.Optional("verticalPhysics", verticalPhysics);
    fields.Optional("yawPhysics", yawPhysics);
    fields.Optional("gravityPhysics", gravityPhysics);
    fields.Optional("speedPhysics", speedPhysics);
    fields.Optional("minPR", minPR);
    fields.Optional("maxPR", maxPR);
    fields.Optional("minAccelerationPR", minAccelerationPR);
    fields.Optional("maxAccelerationPR", maxAccelerationPR);
    fields.Optional("frameSkipCap", frameSkipCap);
    fields.Optional("DebugCarSausageScaleWithTime", DebugCarSausageScaleWithTime);
    // Moves every car but the player's to the player's distance plus aiPositionOverride, which may
    // be negative to place it behind.
    fields.Optional("overrideAIPosition", overrideAIPosition);
    fields.Optional("overrideAIBoost", overrideAIBoost);
    fields.Optional("aiPositionOverride", aiPositionOverride);
    fields.Optional("boostMeterLookAheadDistance", boostMeterLookAheadDistance);
    fields.Optional("boostMeterShouldBoostSteepnessAngle", boostMeterShouldBoostSteepnessAngle);
}

} // namespace Gameplay
