/*
 * Gives the car its sway, hop and yaw with three damped springs, each advanced once a step by the
 * model. A spring pulls its offset towards 0, adds the road's curve and random bumps, and loses
 * part of its velocity to damping. The sideways one also takes in steering and walls, and its
 * scrape state from one step decides the steering help in the next.
 */
#include "race/car/physics/dynamics.h"

namespace Gameplay {
namespace {

using Math::Sign;

/// Bumps in the road are felt only below this offset.
constexpr float BumpOffset = 0.1f;

float SidewaysBump(float offset, float chance, float force) {
    // The second draw picks the side with even chances; the force is the same either way.
    return offset < BumpOffset && Random::Value() < chance ? force * Sign(Random::Value() - 0.5f) : 0;
}

} // namespace

void CarPhysicsSystemHorizontalPhysicsModule::Update(const CarPhysicsDefinition& tuning, bool boosting, float curve,
                                                     float dt, float steer, float usableHalfWidth) {
    const Steering& steering = tuning.steeringPhysics;
    const auto& spring = tuning.horizontalPhysics;

    horizontalVelocity -= horizontalOffset * (boosting ? steering.hStrengthBoost : spring.hStrength);
    horizontalOffset += horizontalVelocity * Time::Scale();
    currentTrackCurve = curve;
    if (spring.enableHorizontal)
        Steer(steering, steer, dt);
    horizontalVelocity *= boosting ? steering.hDampingBoost : spring.hDamping;

    // A half lane of 3 and a car 1.8 wide leave 2.1. The clamp stops the offset but keeps the
    // velocity, from which TouchWall tells whether the car still presses outwards.
    const float limit = usableHalfWidth - steering.carBBWidth * 0.5f;
    clampedHorizontalOffset = horizontalOffset = Math::Clamp(horizontalOffset, -limit, limit);
    if (spring.enableHorizontalBump)
        horizontalVelocity += SidewaysBump(horizontalOffset, spring.hBumpP, spring.hBumpForce);
    TouchWall(steering, limit);
    BounceOffWall(steering, dt);
}

void CarPhysicsSystemHorizontalPhysicsModule::Steer(const Steering& tuning, float steer, float dt) {
    const float curve = currentTrackCurve;
    // Above 0 just when the car is on the bend's inner side; on the outer side the push keeps its
    // constant part alone.
    const float inside = std::max(0.0f, Sign(curve) * horizontalOffset);
    const float excess = std::max(0.0f, std::abs(curve) - tuning.trackCurveThreshold);
    const float force =
        tuning.inputSteerForce * steer *
        (1 + Math::Clamp01(curve * tuning.trackCurveSteeringScalar - tuning.trackCurveSteeringThreshold));
    // With an excess of 0.01, inside 2 and scalars 0.5 and 0.25, the bracket is 2 + 1 + 1 + 1 = 5
    // and the push 0.05. Subtracted below, it drives the car outwards.
    float push = Sign(curve) * excess *
                 (inside + inside * tuning.insideCurvePushbackLinearScalar +
                  inside * inside * tuning.insideCurvePushbackSquaredScalar + 1);
    // Drifting means steering into a bend that pushes back. It is decided before the wall help
    // weakens the push.
    drifting = (push < 0 && force < 0) || (push > 0 && force > 0);

    const bool steersOffTheWall = currentScrapeForce != 0 && steer != 0 && Sign(steer) != Sign(horizontalOffset);
    grindTimer = steersOffTheWall ? grindTimer + dt : 0;
    // After 0.25 of 0.5 seconds half the push is left. Letting go of the steering restarts the
    // timer.
    if (steersOffTheWall)
        push *= 1 - Math::Clamp01(grindTimer / tuning.wallGrindSteeringHelp);
    horizontalVelocity += force - push;
}

void CarPhysicsSystemHorizontalPhysicsModule::TouchWall(const Steering& tuning, float limit) {
    const bool movingAway = horizontalVelocity != 0 && Sign(horizontalVelocity) != Sign(horizontalOffset);
    // The 1% margin keeps contact from depending on exact equality with the limit.
    if (std::abs(horizontalOffset) <= 0.99f * limit || movingAway) {
        hitWall = false;
        currentScrapeForce = 0;
        return;
    }

    // The old force is 0 when contact begins, so the wall call is made then and not in each step
    // of a scrape.
    if (std::exchange(currentScrapeForce, horizontalVelocity) == 0) {
        horizontalVelocity < 0 ? HitLeftWall() : HitRightWall();
        hitWall = true;
    }
    if (hitWall) {
        // Refilled for as long as contact lasts, so the bounce runs out its full time after the
        // car leaves the wall.
        bounceForceRemaining = tuning.wallHitBounceStrength;
        bounceDir = Sign(horizontalOffset);
    }
}

void CarPhysicsSystemHorizontalPhysicsModule::BounceOffWall(const Steering& tuning, float dt) {
    if (bounceForceRemaining <= 0)
        return;
    // Strength 0.6 over 0.3 seconds at a step of 0.02 gives 0.04 a step, for about 15 steps.
    const float step = tuning.wallHitBounceStrength / tuning.wallHitBounceFalloffTime * dt;
    horizontalVelocity -= step * bounceDir;
    bounceForceRemaining -= step;
}

void CarPhysicsSystemVerticalPhysicsModule::Update(const CarPhysicsDefinition::VerticalPhysics& tuning, float curve) {
    const bool wasAirborne = verticalOffset > 0;
    verticalOffset += verticalVelocity;
    if (wasAirborne && verticalOffset < 0)
        verticalVelocity = -0.05f - verticalVelocity * tuning.vBounce;

    verticalVelocity -= verticalOffset * tuning.vStrength;
    if (tuning.enableVertical)
        verticalVelocity -= std::min(curve * tuning.vForce, 0.0f);
    verticalVelocity *= tuning.vDamping;
    if (verticalVelocity < 0 && verticalOffset < 0)
        verticalVelocity = 0;
    if (tuning.enableVerticalBump && verticalOffset < BumpOffset && verticalVelocity <= 0 &&
        Random::Value() < tuning.vBumpP)
        verticalVelocity += tuning.vBumpForce;
}

void CarPhysicsSystemYawPhysicsModule::Update(const CarPhysicsDefinition& tuning, float curve, float steer) {
    const auto& spring = tuning.yawPhysics;
    yawOffset += yawVelocity;
    yawVelocity -= yawOffset * spring.yawStrength;
    if (spring.enableYaw)
        yawVelocity -= curve * spring.yawForce;
    yawVelocity *= spring.yawDamping;
    if (spring.enableYawBump)
        yawVelocity += SidewaysBump(yawOffset, spring.yawBumpP, spring.yawBumpForce);
    yawOffset = yawClamped = Math::Clamp(yawOffset, -spring.yawLimit, spring.yawLimit);

    const auto& steering = tuning.steeringPhysics;
    // Equals the arcsine in degrees: a curve of 0.5 gives 30. The clamp keeps rounding from taking
    // acos out of its range.
    const float turn = 90 - std::acos(Math::Clamp(curve, -1, 1)) * Math::Rad2Deg;
    // Multiplying by the curve's sign makes the angle positive for either bend, so the steering
    // alone picks the side.
    cornerAdditionalAngle += (Sign(curve) * turn * steer * steering.inputCornerSteerYaw - cornerAdditionalAngle) *
                             steering.inputCornerSteerYawEase;
    steerAngle += (steering.inputSteerFeedbackAngle * steer - steerAngle) * steering.inputSteerFeedbackEase;
    currentYaw = yawClamped * spring.yawScale - (cornerAdditionalAngle + steerAngle);
}

} // namespace Gameplay
