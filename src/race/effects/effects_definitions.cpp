/*
 * Evaluates authored response curves and runs the clocks that play them over time. A clock goes
 * from idle to active on Start and to finished when its progress reaches 1; Reset makes it idle
 * again. Update moves it only while it is active and not held.
 */
#include "race/effects/effects_definitions.h"

namespace Gameplay::EffectsDefinitions {

Curve DefaultCurve() {
    return {.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}}};
}

void BaseAnimationCurveResponse::Bind(Fields& fields) {
    fields.Optional("multiplier", multiplier);
    fields.Optional("curve", curve);
}

float AnimationCurveResponse::Evaluate(float value) const {
    // With min 10, max 20 and multiplier 2, an input of 25 is clamped to 20, reads the default
    // curve at 1 and gives 2.
    return curve.Evaluate(Math::InverseLerp(min, max, Math::Clamp(value, min, max))) * multiplier;
}

void AnimationCurveResponse::Bind(Fields& fields) {
    BaseAnimationCurveResponse::Bind(fields);
    fields.Optional("min", min);
    fields.Optional("max", max);
}

float UnitAnimationCurveResponse::Evaluate(float value) const {
    return curve.Evaluate(Math::Clamp01(value)) * multiplier;
}

float DurationAnimationCurveResponse::Evaluate(float value) const {
    if (duration <= 0)
        return 0;
    return curve.Evaluate(Math::Clamp(value, 0, duration) / duration) * multiplier;
}

void DurationAnimationCurveResponse::Bind(Fields& fields) {
    BaseAnimationCurveResponse::Bind(fields);
    fields.Optional("duration", duration);
    fields.Optional("intro", intro);
}

float DirectMapCurveResponse::Evaluate(float value) const {
    return Math::Lerp(outMin, outMax, curve.Evaluate(Math::InverseLerp(inMin, inMax, value)));
}

void DirectMapCurveResponse::Bind(Fields& fields) {
    fields.Optional("curve", curve);
    fields.Optional("inMin", inMin);
    fields.Optional("inMax", inMax);
    fields.Optional("outMin", outMin);
    fields.Optional("outMax", outMax);
}

void TimedEffectAction::Start() {
    // A curve without a duration finishes at once, which also keeps Update from dividing by zero.
    state = data->duration > 0 ? eState::ACTIVE : eState::FINISHED;
    prop = 0;
    fixDuration = 0;
    intendedDuration = data->duration;
}

void TimedEffectAction::Update(float dt) {
    if (state != eState::ACTIVE)
        return;
    // A held frame is used up whole: even when the hold expires in it, progress resumes only on
    // the next update.
    if (fixDuration > 0) {
        fixDuration -= dt;
        return;
    }
    prop = Math::Clamp01((prop * intendedDuration + dt) / intendedDuration);
    if (prop >= 1)
        End();
}

void TimedEffectAction::End() {
    state = eState::FINISHED;
    // Progress returns to 0, so a finished clock reads the start of its curve, not its end.
    prop = 0;
    fixDuration = 0;
    intendedDuration = data->duration;
}

void TimedEffectAction::FixInPlace(float duration) {
    // A new hold replaces what is left of the old one, so repeated calls do not add up. Requests
    // during the intro are dropped.
    if (state == eState::ACTIVE && prop * intendedDuration >= data->intro)
        fixDuration = duration;
}

void TimedEffectAction::Reset() {
    state = eState::IDLE;
    prop = 0;
    fixDuration = 0;
    intendedDuration = data->duration;
}

} // namespace Gameplay::EffectsDefinitions
