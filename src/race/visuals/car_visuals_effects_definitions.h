/*
 * Holds the tuning data for a car's motion effects and the actions that play them. The asset has
 * lists of body and wheel effects keyed by context, plus single cornering and boost-tilt effects,
 * and each effect is a set of response curves. An action class wraps one effect and offers its
 * curves as named values, read by position from the list its constructor fills. The accessor
 * indices here and the order of those lists have to change together.
 */
#pragma once

#include "race/effects/effects_definitions.h"

namespace Gameplay {

/// The tuning of a race car's body and wheel motion. Angles are degrees, offsets metres in the model's space.
struct CarVisualsEffectsDefinitions : Asset {
    using DurationAnimationCurveResponse = EffectsDefinitions::DurationAnimationCurveResponse;

    /// What starts an effect.
    NESTED_NAMED_ENUM(eCarEffectContext, HitWallLeft = 0, JumpLaunch = 1, JumpFlying = 2, JumpLanding = 3,
                      BoostFired = 7, Boosting = 8, RubbingWallLeft = 9, CorneringLeft = 10, CorneringRight = 11,
                      HitWallRight = 12, RubbingWallRight = 13);

    struct CarEffect : EffectsDefinitions::Effect {
        void Bind(Fields& fields);

        // The default is a real context, not an empty one, so an effect left at it answers to a
        // hit on the left wall.
        eCarEffectContext context = eCarEffectContext::HitWallLeft;
    };

    /// Moves and turns the car's body.
    struct ChassisMotionEffect : CarEffect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse roll;
        DurationAnimationCurveResponse pitch;
        DurationAnimationCurveResponse yaw;
        // Forward, up and right are added to the body's resting local position as z, y and x.
        DurationAnimationCurveResponse forward;
        DurationAnimationCurveResponse up;
        DurationAnimationCurveResponse right;
    };

    /// Lifts and rolls the set of wheels.
    struct WheelsMotionEffect : CarEffect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse up;
        DurationAnimationCurveResponse roll;
    };

    struct CorneringEffect : CarEffect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse roll;
    };

    /// Tilts the whole car about its rear axle.
    struct BoostTiltEffect : CarEffect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse pitch;
        DurationAnimationCurveResponse yaw;
    };

    void Bind(Fields& fields) override;

    // A context may appear once in each list, and the same one may stand in both, which lets one
    // event move body and wheels together.
    std::vector<ChassisMotionEffect> chassisEffects;
    std::vector<WheelsMotionEffect> wheelEffects;
    CorneringEffect leftCorner;
    CorneringEffect rightCorner;
    // Started when a boost begins, without a lookup by its context.
    BoostTiltEffect boostTilt;
    /// The yaw beyond which the car counts as drifting.
    float skidMarkThreshold = 0;
};

namespace EffectsDefinitions {

// Values from all active body effects are summed, so each is an offset from the resting pose.
class ChassisEffectAction : public BaseAction<CarVisualsEffectsDefinitions::ChassisMotionEffect> {
public:
    explicit ChassisEffectAction(const CarVisualsEffectsDefinitions::ChassisMotionEffect& effect);
    float Pitch() const { return ValueAt(0); }
    float Roll() const { return ValueAt(1); }
    float Yaw() const { return ValueAt(2); }
    float Forward() const { return ValueAt(3); }
    float Up() const { return ValueAt(4); }
    float Right() const { return ValueAt(5); }
};

// Index 0 is the lift here but the pitch in ChassisEffectAction, so indices do not carry over
// between action classes.
class WheelsEffectAction : public BaseAction<CarVisualsEffectsDefinitions::WheelsMotionEffect> {
public:
    explicit WheelsEffectAction(const CarVisualsEffectsDefinitions::WheelsMotionEffect& effect);
    float Up() const { return ValueAt(0); }
    float Roll() const { return ValueAt(1); }
};

class CorneringEffectAction : public BaseAction<CarVisualsEffectsDefinitions::CorneringEffect> {
public:
    explicit CorneringEffectAction(const CarVisualsEffectsDefinitions::CorneringEffect& effect);
    float Roll() const { return ValueAt(0); }
};

class BoostTiltEffecAction : public BaseAction<CarVisualsEffectsDefinitions::BoostTiltEffect> {
public:
    explicit BoostTiltEffecAction(const CarVisualsEffectsDefinitions::BoostTiltEffect& effect);
    float Pitch() const { return ValueAt(0); }
    float Yaw() const { return ValueAt(1); }
};

} // namespace EffectsDefinitions
} // namespace Gameplay
