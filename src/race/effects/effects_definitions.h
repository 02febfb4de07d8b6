#pragma once

#include "game.h"

/// Short authored effects shaped by curves: a kick of the camera's lens, a push of the camera, a lean of a car's body.
/// Each curve runs on a clock of its own, which can be started, held just past its intro, and reset.
namespace Gameplay::EffectsDefinitions {

/// Rises from (0, 0) to (1, 1) with flat ends.
Curve DefaultCurve();

/// Maps a value through a curve, then scales it.
struct BaseAnimationCurveResponse {
    virtual ~BaseAnimationCurveResponse() = default;
    virtual float Evaluate(float value) const = 0;
    void Bind(Fields& fields);

    float multiplier = 0;
    Curve curve = DefaultCurve();
};

/// Reads the curve at the value's place between `min` and `max`.
struct AnimationCurveResponse : BaseAnimationCurveResponse {
    float Evaluate(float value) const override;
    void Bind(Fields& fields);

    float min = 0;
    float max = 1;
};

/// Reads the curve at the value clamped to 0..1.
struct UnitAnimationCurveResponse : BaseAnimationCurveResponse {
    float Evaluate(float value) const override;
};

/// Reads the curve at a time in seconds, as a share of `duration`; nothing without a duration.
struct DurationAnimationCurveResponse : BaseAnimationCurveResponse {
    float Evaluate(float value) const override;
    void Bind(Fields& fields);

    float duration = 0;
    /// The part of the effect that plays before it can be held.
    float intro = 0;
};

/// Maps an input range onto an output range through a curve; the output stays within the output range.
struct DirectMapCurveResponse {
    float Evaluate(float value) const;
    void Bind(Fields& fields);

    Curve curve = DefaultCurve();
    float inMin = 0;
    float inMax = 0;
    float outMin = 0;
    float outMax = 0;
};

/// The base of every effect definition. One that does not exist registers nothing where that is asked.
struct Effect {
    void Bind(Fields& fields) { fields.Optional("exists", exists); }
    bool Exists() const { return exists; }

    bool exists = false;
};

/// The clock of one curve.
class TimedEffectAction {
public:
    NESTED_NAMED_ENUM(eState, IDLE = 0, ACTIVE = 1, FINISHED = 2);

    explicit TimedEffectAction(const DurationAnimationCurveResponse& data) : data(&data) { Reset(); }

    void Start();
    void Update(float dt);
    void End();
    /// Freezes a running effect that is past its intro for this many seconds.
    void FixInPlace(float fixDuration);
    void Reset();

    bool Active() const { return state == eState::ACTIVE; }
    bool Idle() const { return state == eState::IDLE; }
    bool Finished() const { return state == eState::FINISHED; }
    /// Seconds into the curve.
    float Time() const { return prop * data->duration; }
    /// The curve at the current time.
    float Value() const { return data->Evaluate(Time()); }

    eState state = eState::IDLE;
    const DurationAnimationCurveResponse* data;
    /// Progress, 0 to 1.
    float prop = 0;
    /// Seconds of hold left.
    float fixDuration = 0;
    float intendedDuration = 0;
};

/// The clocks of one effect definition's curves, at fixed places. The definition must outlive the action.
template <class T>
class BaseAction {
public:
    explicit BaseAction(const T& effect) : effect(&effect) {}
    virtual ~BaseAction() = default;

    /// Some clock runs.
    bool Active() const {
        return std::ranges::any_of(timedActions, [](const TimedEffectAction& action) { return action.Active(); });
    }
    /// No clock runs; finished ones count as idle.
    bool Idle() const { return !Active(); }
    /// Every clock has run out.
    bool Finished() const {
        return std::ranges::all_of(timedActions, [](const TimedEffectAction& action) { return action.Finished(); });
    }

    void Update(float dt) {
        for (TimedEffectAction& action : timedActions)
            action.Update(dt);
    }
    void Start() {
        for (TimedEffectAction& action : timedActions)
            action.Start();
    }
    void FixInPlace(float fixDuration) {
        for (TimedEffectAction& action : timedActions)
            action.FixInPlace(fixDuration);
    }
    void Reset() {
        for (TimedEffectAction& action : timedActions)
            action.Reset();
    }

    std::vector<TimedEffectAction> timedActions;
    const T* effect;

protected:
    /// The clocks, one for each curve, in the order given.
    static std::vector<TimedEffectAction>
    FilledList(std::initializer_list<const DurationAnimationCurveResponse*> curves) {
        std::vector<TimedEffectAction> list;
        list.reserve(curves.size());
        for (const DurationAnimationCurveResponse* curve : curves)
            list.emplace_back(*curve);
        return list;
    }
    float ValueAt(size_t index) const { return timedActions[index].Value(); }
};

/// The start and hold rules that both owners of effects follow. Each does nothing for an absent action.
template <class Action>
void StartEffect(Action* action) {
    if (action && action->Idle())
        action->Start();
}
template <class Action>
void FixEffect(Action* action, float fixDuration) {
    if (action && action->Active())
        action->FixInPlace(fixDuration);
}
/// Plays the intro, then holds while called, then plays out the rest.
template <class Action>
void StartOrFixEffect(Action* action, float fixDuration) {
    if (!action)
        return;
    if (action->Active())
        action->FixInPlace(fixDuration);
    else
        action->Start();
}
template <class Action>
void ResetFinishedEffect(Action* action) {
    if (action && action->Finished())
        action->Reset();
}
template <class Action>
void ResetEffect(Action* action) {
    if (action)
        action->Reset();
}

} // namespace Gameplay::EffectsDefinitions
