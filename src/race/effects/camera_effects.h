#pragma once

#include "race/camera/camera_definitions.h"

namespace Gameplay {

class CarPhysicsModel;

namespace EffectsDefinitions {

/// Adds to the follow camera's field of view.
class FovEffectAction : public BaseAction<CameraDefinitions::FovEffect> {
public:
    explicit FovEffectAction(const CameraDefinitions::FovEffect& effect);
    float FoV() const { return ValueAt(0); }
};

/// Moves the camera, or the point it looks at, along the track's axes.
class MotionEffectAction : public BaseAction<CameraDefinitions::MotionEffect> {
public:
    explicit MotionEffectAction(const CameraDefinitions::MotionEffect& effect);
    float Forward() const { return ValueAt(0); }
    float Right() const { return ValueAt(1); }
    float Up() const { return ValueAt(2); }
};

/// Timed like the others; the race's post-processing follows the bloom of the time dilation instead.
class CameraPostProcessEffectAction : public BaseAction<CameraDefinitions::CameraPostProcessEffect> {
public:
    explicit CameraPostProcessEffectAction(const CameraDefinitions::CameraPostProcessEffect& effect);
    float Colour() const { return ValueAt(0); }
    float Vignette() const { return ValueAt(1); }
    float Bloom() const { return ValueAt(2); }
    float ChromaticAberration() const { return ValueAt(3); }
};

/// Adds to the follow camera's slow-down, which turns up the bloom.
class SlowMoEffectAction : public BaseAction<CameraDefinitions::SlowMoEffect> {
public:
    explicit SlowMoEffectAction(const CameraDefinitions::SlowMoEffect& effect);
    float Slowdown() const { return ValueAt(0); }
};

} // namespace EffectsDefinitions

/// The camera effects of each race happening, at most one of a kind for each. The maps keep the order in which the
/// effects were added.
class GameplayCameraEffects : public Object {
public:
    using eContext = CameraDefinitionsEffects::eContext;
    using FovEffectAction = EffectsDefinitions::FovEffectAction;
    using MotionEffectAction = EffectsDefinitions::MotionEffectAction;
    using CameraPostProcessEffectAction = EffectsDefinitions::CameraPostProcessEffectAction;
    using SlowMoEffectAction = EffectsDefinitions::SlowMoEffectAction;

    // The first definition of a context wins. The definitions must outlive this object.
    void AddFovEffect(eContext context, const CameraDefinitions::FovEffect& effect);
    void AddMotionEffect(eContext context, const CameraDefinitions::MotionEffect& effect);
    void AddCamTargetMotionEffect(eContext context, const CameraDefinitions::MotionEffect& effect);
    void AddCameraPostProcessEffect(eContext context, const CameraDefinitions::CameraPostProcessEffect& effect);
    void AddSlowdownEffect(eContext context, const CameraDefinitions::SlowMoEffect& effect);

    // Each is null when the context has none.
    FovEffectAction* GetFovEffect(eContext context) { return GetEffect(currentFovEffects, context); }
    MotionEffectAction* GetMotionEffect(eContext context) { return GetEffect(currentMotionEffects, context); }
    MotionEffectAction* GetTargetMotionEffect(eContext context) {
        return GetEffect(currentTargetMotionEffects, context);
    }
    CameraPostProcessEffectAction* GetPostProcessEffect(eContext context) { return GetEffect(currentVFX, context); }
    SlowMoEffectAction* GetSlowmoEffect(eContext context) { return GetEffect(currentSlowmo, context); }

    template <class Action>
    static Action* GetEffect(OrderedMap<eContext, Action>& map, eContext context) {
        return map.Find(context);
    }

    virtual void UpdateAllEffects(float dt);
    /// The contexts of the running effects of each map.
    std::string DebugAllEffectNames() const;

    OrderedMap<eContext, FovEffectAction> currentFovEffects;
    OrderedMap<eContext, MotionEffectAction> currentMotionEffects;
    OrderedMap<eContext, MotionEffectAction> currentTargetMotionEffects;
    OrderedMap<eContext, CameraPostProcessEffectAction> currentVFX;
    OrderedMap<eContext, SlowMoEffectAction> currentSlowmo;
};

/// The effects of one follow camera, started and held by what its car does.
class CarFollowCameraEffects : public GameplayCameraEffects {
public:
    static constexpr float SMALL_FIX_TIME = 0.1f;

    /// Registers the effects of the race's camera tuning, and plays the boost effects whenever the car is given a
    /// boost.
    explicit CarFollowCameraEffects(CarPhysicsModel& vehicle);
    ~CarFollowCameraEffects() override;

    void UpdateAllEffects(float dt) override { GameplayCameraEffects::UpdateAllEffects(dt); }
    /// `normalAngle` is the track normal's angle above the horizon at the car.
    void EnsureEffects(float normalAngle);
    float GetFovCorrection();
    Vec3 GetMotionCorrection(Vec3 forward, Vec3 up, Vec3 right) {
        return Correction(currentMotionEffects, forward, up, right);
    }
    Vec3 GetTargetCorrection(Vec3 forward, Vec3 up, Vec3 right) {
        return Correction(currentTargetMotionEffects, forward, up, right);
    }
    float GetSlowdown() const;

    void BoostTriggered() { StartEffects(eContext::Boost); }
    /// The post-processing is not driven from here.
    void ApplyVFX() {}

    void StartEffects(eContext context);
    void FixEffects(eContext context);
    void StartOrFixEffects(eContext context);
    void ResetFinishedEffects(eContext context);

    CarPhysicsModel& vehicle;

private:
    /// The context's motion, fov, target-motion, post-process and slow-motion action, in that order; each may be null.
    template <class Op>
    void ForEachAction(eContext context, Op op) {
        op(GetMotionEffect(context));
        op(GetFovEffect(context));
        op(GetTargetMotionEffect(context));
        op(GetPostProcessEffect(context));
        op(GetSlowmoEffect(context));
    }
    Vec3 Correction(OrderedMap<eContext, MotionEffectAction>& map, Vec3 forward, Vec3 up, Vec3 right);
    bool Boosting() const;

    std::shared_ptr<const CameraDefinitions> _definitions;
};

} // namespace Gameplay
