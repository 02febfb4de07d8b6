/*
 * Advances a car's forward speed, boost timer and jump progress by one step per Update call,
 * keeping state between calls. The speed sums its gains and losses over dt, while the jump reads
 * only the distance along the track and finds launch and landing by comparing with its previous
 * progress. No module calls another, so the caller carries values such as speed and boosting
 * between them.
 */
#include "race/car/physics/motion_modules.h"

namespace Gameplay {

void CarPhysicsSystemSpeedModule::Start(float speed) {
    activateSpeedPhysics = true;
    CurrentSpeed = speed;
}

void CarPhysicsSystemSpeedModule::Update(const CarPhysicsDefinition& tuning, const Conditions& conditions, float dt) {
    if (!activateSpeedPhysics)
        return;
    const auto& speed = tuning.speedPhysics;
    const auto& gravity = tuning.gravityPhysics;

    const float engine =
        Math::Lerp(tuning.minAccelerationPR, tuning.maxAccelerationPR,
                   Math::InverseLerp(tuning.minPR, tuning.maxPR, static_cast<float>(conditions.rating)));
    const float insideLine = std::max(0.0f, conditions.insideLine * speed.insideLineScalar);
    const float downhill = gravity.accelerationFromGravity * Math::Clamp01(-conditions.climb);
    // The multiplier scales the engine, the bias and the inside line, but not gravity.
    CurrentSpeed += ((insideLine + engine + AccelerationBias) * conditions.accelerationMultiplier + downhill) * dt;

    const float uphill =
        gravity.decelerationFromGravity * Math::InverseLerp(gravity.decelerationSlopeThreshold, 1, conditions.climb);
    // At speed 120 with a soft limit of 100, the first scalar acts on 120 and the second on the 20
    // above.
    const float air = CurrentSpeed * speed.windResistanceScalar +
                      std::max(0.0f, CurrentSpeed - speed.speedSoftLimit) * speed.windResistanceScalarCapper;
    CurrentSpeed -= (speed.carDeceleration + uphill + air) * dt;

    const auto& wall = tuning.steeringPhysics;
    // Contact refills the penalty each step. Once it ends, 10 over 0.5 seconds at a dt of 0.02
    // drains 0.4 a step for 25 steps.
    if (conditions.touchesWall)
        wallDeceleration = wall.hitPenaltyDeceleration;
    if (wallDeceleration > 0) {
        const float step = wall.hitPenaltyDeceleration / wall.wallHitDecelerationTime * dt;
        wallDeceleration -= step;
        CurrentSpeed -= step;
    }
    CurrentSpeed = std::max(CurrentSpeed, conditions.useTutorialMinimum ? speed.minSpeedFTUE : speed.minSpeed);
}

void CarPhysicsSystemBoostModule::Boost(float seconds) {
    boostTime = seconds;
    BoostTriggered();
}

void CarPhysicsSystemBoostModule::Update(float dt) {
    // Taken before the timer drops, so StartedBoost shows a boost fired after this call, until the
    // next one.
    boostingLastFrame = Boosting();
    boostTime = Math::Clamp(boostTime - dt, 0, 100);
}

void CarPhysicsSystemJumpModule::Update(float speed, bool boosting, float distance, Vec3 position) {
    const bool inBoostedJump = IsJumping() && BoostedJump;
    JumpCurve = nullptr;
    if (jumpsDefinition) {
        const auto& sections = jumpsDefinition->jumpSections;
        const auto flown = std::ranges::find_if(
            sections, [&](const JumpSection& s) { return s.CurveFor(inBoostedJump).IsFlownAt(distance); });
        JumpCurve = flown == sections.end() ? nullptr : &flown->CurveFor(inBoostedJump);
    }

    const float progress = JumpCurve ? Math::InverseLerp(JumpCurve->from, JumpCurve->to, distance) : 0;
    // jumpProp still holds the last step's progress, so each event fires once per crossing of
    // zero.
    if (progress > 0 && jumpProp <= 0) {
        jumpLaunchSpeed = speed;
        JumpLaunchPos = position;
        Launched();
        BoostedJump = boosting;
    } else if (progress <= 0 && jumpProp > 0) {
        // Raised while BoostedJump still holds, so a handler can tell which jump ended.
        Landed();
        BoostedJump = false;
        JumpLandingPos = position;
    }
    jumpProp = progress;
}

std::optional<float> CarPhysicsSystemJumpModule::PitchAt(float distance) const {
    if (!IsJumping())
        return std::nullopt;
    for (const JumpSection& section : jumpsDefinition->jumpSections) {
        if (section.normalJump.IsFlownAt(distance) || section.boostJump.IsFlownAt(distance))
            return section.pitchArc.Evaluate(jumpProp) * section.maxPitch;
    }
    return std::nullopt;
}

} // namespace Gameplay
