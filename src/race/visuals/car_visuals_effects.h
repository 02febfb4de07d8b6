#pragma once

#include "race/visuals/car_visuals_effects_definitions.h"

namespace Gameplay {

class Car;
class CarParticleControllerBehaviour;
class CarPhysicsModel;
struct GameplayCarVisualsContainer;

/// A race car's authored body and wheel motion and its particle groups, driven by what its physics does: a kick
/// when a boost fires or a wall is hit, a bounce at take-off and landing, a lean while boosting or flying, and a tilt
/// about the rear axle when a boost starts.
class CarVisualsEffects : public Object {
public:
    using eCarEffectContext = CarVisualsEffectsDefinitions::eCarEffectContext;
    using ChassisEffectAction = EffectsDefinitions::ChassisEffectAction;
    using WheelsEffectAction = EffectsDefinitions::WheelsEffectAction;
    using CorneringEffectAction = EffectsDefinitions::CorneringEffectAction;
    using BoostTiltEffecAction = EffectsDefinitions::BoostTiltEffecAction;

    NESTED_NAMED_ENUM(eCorner, none = 0, left = 1, right = 2);

    static constexpr float SMALL_FIX_TIME = 0.1f;
    static constexpr float NEGATIVE_SMALL = -0.01f;
    static constexpr float POSITIVE_SMALL = 0.01f;

    /// Takes the resting poses of the body and the wheel set as they are now.
    CarVisualsEffects(Car& car, const GameplayCarVisualsContainer& container);
    ~CarVisualsEffects() override;

    void UpdateEffects(float dt);

    void BoostTriggered();
    void Jumped();
    void Landed();
    void HitLeftWall();
    void HitRightWall();

    // Each is false without a physics model.
    bool Boosting() const;
    bool BoostStarted() const;
    bool Jumping() const;
    bool Drifting() const;
    static bool LeftCorner(float curvature, float steering) { return curvature < NEGATIVE_SMALL && steering < 0; }
    static bool RightCorner(float curvature, float steering) { return curvature > POSITIVE_SMALL && steering > 0; }

    // Each is null when the context has none.
    ChassisEffectAction* GetChassisEffect(eCarEffectContext context) { return chassisEffects.Find(context); }
    WheelsEffectAction* GetWheelsEffect(eCarEffectContext context) { return wheelsEffects.Find(context); }

    Ref<CarParticleControllerBehaviour> particleController;
    Car& car;
    Ref<SceneObject> rootObject;
    Ref<SceneObject> visualsObject;
    Ref<SceneObject> wheelsObject;
    Vec3 visualsRestingPosition{0};
    Quat visualsRestingRotation{1, 0, 0, 0};
    Vec3 wheelsRestingPosition{0};
    Quat wheelsRestingRotation{1, 0, 0, 0};
    /// No cornering effect is made; these stay null.
    CorneringEffectAction* leftCornerEffect = nullptr;
    CorneringEffectAction* rightCornerEffect = nullptr;
    OrderedMap<eCarEffectContext, ChassisEffectAction> chassisEffects;
    OrderedMap<eCarEffectContext, WheelsEffectAction> wheelsEffects;
    std::optional<BoostTiltEffecAction> boostTiltEffect;

private:
    CarPhysicsModel* PhysicsModel() const;
    void StartBoth(eCarEffectContext context);
    void Apply();
    void ApplyBoostTilt();

    std::shared_ptr<const CarVisualsEffectsDefinitions> _definitions;
};

} // namespace Gameplay
