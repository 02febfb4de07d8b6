/*
 * Turns the events and state of a car's physics into body, wheel and particle effects. The
 * constructor records resting poses, hooks the physics events and builds one action per context;
 * event handlers then start one-shot actions, while UpdateEffects starts or resets the lasting
 * ones from the current state. UpdateEffects next advances the actions and ends in Apply, which
 * writes their sums over the resting poses and tilts the root about the rear axle. An action
 * started by an event therefore shows at the next UpdateEffects call.
 */
#include "race/visuals/car_visuals_effects.h"

#include "race/car/car.h"
#include "race/visuals/car_particle_controller.h"
#include "race/visuals/car_visuals_controller.h"

namespace Gameplay {

using namespace EffectsDefinitions;

CarVisualsEffects::CarVisualsEffects(Car& car, const GameplayCarVisualsContainer& container)
    : car(car),
      rootObject(container.rootObject),
      visualsObject(container.carBodyVisualsObject),
      wheelsObject(container.wheelsObject),
      _definitions(car.conditions.carVisualEffects) {
    // Apply rebuilds each pose from these resting values, so offsets do not build up from frame to
    // frame.
    if (visualsObject) {
        visualsRestingPosition = visualsObject->LocalPosition();
        visualsRestingRotation = visualsObject->LocalRotation();
    }
    if (wheelsObject) {
        wheelsRestingPosition = wheelsObject->LocalPosition();
        wheelsRestingRotation = wheelsObject->LocalRotation();
    }
    if (rootObject)
        particleController = rootObject->GetComponentInChildren<CarParticleControllerBehaviour>(true);

    // The events call back into this object, so the destructor has to unhook each one. Without a
    // physics model no event is hooked, but the actions are still built.
    if (CarPhysicsModel* physics = PhysicsModel()) {
        physics->BoostModule.BoostTriggered.Add(this, &CarVisualsEffects::BoostTriggered);
        physics->HorizontalPhysics().HitLeftWall.Add(this, &CarVisualsEffects::HitLeftWall);
        physics->HorizontalPhysics().HitRightWall.Add(this, &CarVisualsEffects::HitRightWall);
        physics->JumpModule.Launched.Add(this, &CarVisualsEffects::Jumped);
        physics->JumpModule.Landed.Add(this, &CarVisualsEffects::Landed);
    }

    if (!_definitions)
        return;
    // Each effect is taken by reference because the action's constructor collects the addresses of
    // its curves; these lie in the asset, which _definitions holds. A context may occur once per
    // list, and a repeat ends the constructor at that point.
    for (const auto& effect : _definitions->chassisEffects) {
        if (chassisEffects.contains(effect.context)) {
            Log::Fault("The car effects give the chassis context {} twice", EnumName(effect.context));
            return;
        }
        chassisEffects.try_emplace(effect.context, effect);
    }
    for (const auto& effect : _definitions->wheelEffects) {
        if (wheelsEffects.contains(effect.context)) {
            Log::Fault("The car effects give the wheels context {} twice", EnumName(effect.context));
            return;
        }
        wheelsEffects.try_emplace(effect.context, effect);
    }
    boostTiltEffect.emplace(_definitions->boostTilt);
}

CarVisualsEffects::~CarVisualsEffects() {
    if (CarPhysicsModel* physics = PhysicsModel()) {
        physics->BoostModule.BoostTriggered.RemoveAll(this);
        physics->HorizontalPhysics().HitLeftWall.RemoveAll(this);
        physics->HorizontalPhysics().HitRightWall.RemoveAll(this);
        physics->JumpModule.Launched.RemoveAll(this);
        physics->JumpModule.Landed.RemoveAll(this);
    }
}

CarPhysicsModel* CarVisualsEffects::PhysicsModel() const {
    return car.GetCarPhysicsModel();
}

// A context may have a body action, a wheel action, both or neither; a missing one reaches
// StartEffect as null.
void CarVisualsEffects::StartBoth(eCarEffectContext context) {
    StartEffect(GetChassisEffect(context));
    StartEffect(GetWheelsEffect(context));
}

void CarVisualsEffects::BoostTriggered() {
    StartBoth(eCarEffectContext::BoostFired);
}

void CarVisualsEffects::Jumped() {
    StartBoth(eCarEffectContext::JumpLaunch);
}

void CarVisualsEffects::Landed() {
    StartBoth(eCarEffectContext::JumpLanding);
}

void CarVisualsEffects::HitLeftWall() {
    StartBoth(eCarEffectContext::HitWallLeft);
}

void CarVisualsEffects::HitRightWall() {
    StartBoth(eCarEffectContext::HitWallRight);
}

bool CarVisualsEffects::Boosting() const {
    const CarPhysicsModel* physics = PhysicsModel();
    return physics && physics->BoostModule.Boosting();
}

// Boosting comes first because it is false without a physics model and so guards the dereference
// after it.
bool CarVisualsEffects::BoostStarted() const {
    return Boosting() && !PhysicsModel()->BoostModule.boostingLastFrame;
}

bool CarVisualsEffects::Jumping() const {
    const CarPhysicsModel* physics = PhysicsModel();
    return physics && physics->JumpModule.jumpProp > 0 && physics->JumpModule.jumpProp < 1;
}

// The sign of the yaw is dropped so that slides to either side count. With a threshold of 10, a
// yaw of -12 is a drift and one of exactly 10 is not.
bool CarVisualsEffects::Drifting() const {
    const CarPhysicsModel* physics = PhysicsModel();
    return physics && _definitions && std::abs(physics->CurrentYaw()) > _definitions->skidMarkThreshold;
}

void CarVisualsEffects::UpdateEffects(float dt) {
    const bool boosting = Boosting();
    const bool boostStarted = BoostStarted();
    const bool jumping = Jumping();
    const CarPhysicsModel* physics = PhysicsModel();

    if (particleController) {
        if (boostStarted)
            particleController->ActivateBoostEffects();
        else if (!boosting)
            particleController->DeactivateBoostEffects();
        if (physics && physics->CurrentScrapeForce() != 0) {
            if (physics->HorizontalOffset() < 0)
                particleController->ActivateScrapeLeft();
            else
                particleController->ActivateScrapeRight();
        }
        // Tyre skid needs a drift or a boost, and a jump overrides both: a boosting car that runs
        // straight skids until it takes off.
        if ((!Drifting() && !boosting) || jumping)
            particleController->DeactivateTireSkid();
        else
            particleController->ActivateTireSkid();
    }

    BoostTiltEffecAction* tilt = boostTiltEffect ? &*boostTiltEffect : nullptr;
    // Boosting and JumpFlying last as long as their state, so they are requested on every call and
    // reset once it ends, unlike BoostFired, which the event starts.
    if (boosting) {
        StartOrFixEffect(GetChassisEffect(eCarEffectContext::Boosting), SMALL_FIX_TIME);
        StartOrFixEffect(GetWheelsEffect(eCarEffectContext::Boosting), SMALL_FIX_TIME);
    } else {
        ResetFinishedEffect(GetChassisEffect(eCarEffectContext::Boosting));
        ResetFinishedEffect(GetWheelsEffect(eCarEffectContext::Boosting));
        ResetFinishedEffect(tilt);
    }
    if (jumping) {
        StartOrFixEffect(GetChassisEffect(eCarEffectContext::JumpFlying), SMALL_FIX_TIME);
        StartOrFixEffect(GetWheelsEffect(eCarEffectContext::JumpFlying), SMALL_FIX_TIME);
    } else {
        ResetFinishedEffect(GetChassisEffect(eCarEffectContext::JumpFlying));
        ResetFinishedEffect(GetWheelsEffect(eCarEffectContext::JumpFlying));
    }
    if (boostStarted)
        StartEffect(tilt);
    else if (!boosting)
        ResetFinishedEffect(tilt);
    if (physics) {
        if (physics->CurrentScrapeForce() < 0)
            StartEffect(GetChassisEffect(eCarEffectContext::RubbingWallLeft));
        else if (physics->CurrentScrapeForce() > 0)
            StartEffect(GetChassisEffect(eCarEffectContext::RubbingWallRight));
        const float curvature = physics->CurrentTrackCurve();
        const float steer = physics->CurrentSteer;
        // The curvature must pass 0.01 in size and the steering must share its sign: 0.05 with a
        // steer of 0.3 is a right corner, with -0.3 it is neither.
        if (LeftCorner(curvature, steer))
            StartOrFixEffect(leftCornerEffect, SMALL_FIX_TIME);
        else
            ResetFinishedEffect(leftCornerEffect);
        if (RightCorner(curvature, steer))
            StartOrFixEffect(rightCornerEffect, SMALL_FIX_TIME);
        else
            ResetFinishedEffect(rightCornerEffect);
    }

    for (auto& [context, action] : chassisEffects)
        action.Update(dt);
    for (auto& [context, action] : wheelsEffects)
        action.Update(dt);
    if (tilt)
        tilt->Update(dt);
    Apply();
}

void CarVisualsEffects::Apply() {
    if (visualsObject) {
        Vec3 offset(0);
        Vec3 angles(0);
        // Active effects add up: lifts of 0.05 and 0.02 raise the body by 0.07. With none active
        // the sums stay zero and the body returns to rest.
        for (const auto& [context, action] : chassisEffects) {
            if (!action.Active())
                continue;
            offset += Vec3(action.Right(), action.Up(), action.Forward());
            angles += Vec3(action.Pitch(), action.Yaw(), action.Roll());
        }
        visualsObject->SetLocalPosition(visualsRestingPosition + offset);
        // Multiplying on the left turns the body in its parent's axes, after the resting rotation
        // has been applied.
        visualsObject->SetLocalRotation(Math::Euler(angles) * visualsRestingRotation);
    }
    if (wheelsObject) {
        float up = 0;
        float roll = 0;
        for (const auto& [context, action] : wheelsEffects) {
            up += action.Up();
            roll += action.Roll();
        }
        wheelsObject->SetLocalPosition(wheelsRestingPosition + Vec3(0, up, 0));
        wheelsObject->SetLocalRotation(Math::AngleAxis(roll, Math::Forward) * wheelsRestingRotation);
    }
    ApplyBoostTilt();
}

void CarVisualsEffects::ApplyBoostTilt() {
    CarVisualsController* visuals = car.GetCarVisualsController();
    if (!boostTiltEffect || !rootObject || !visuals)
        return;
    const auto& wheels = visuals->CarWheelsController();
    const Ref<SceneObject> rearLeft = wheels.GetWheelCamberTransform(Nimbra::CarWheelConsts::WHEEL_RL);
    const Ref<SceneObject> rearRight = wheels.GetWheelCamberTransform(Nimbra::CarWheelConsts::WHEEL_RR);
    if (!rearLeft || !rearRight)
        return;
    // The root turns about the midpoint of the rear wheels, so it has to move as well as rotate.
    // The turn starts from the root's current pose, not a stored one, so the root must be placed
    // afresh before each call or the tilts add up.
    const auto rotateAbout = [&](Vec3 axis, float degrees) {
        const Vec3 pivot = (rearLeft->Position() + rearRight->Position()) * 0.5f;
        const Quat turn = Math::AngleAxis(degrees, axis);
        rootObject->SetPosition(pivot + turn * (rootObject->Position() - pivot));
        rootObject->SetRotation(turn * rootObject->Rotation());
    };
    rotateAbout(rearLeft->Forward(), boostTiltEffect->Pitch());
    // The up axis is read only after the first turn has moved the root, so a wheel that hangs
    // under the root gives the axis already tilted.
    rotateAbout(rearLeft->Up(), boostTiltEffect->Yaw());
}

} // namespace Gameplay
