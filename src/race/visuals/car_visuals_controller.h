#pragma once

#include "carview/factory/car_wheels_controller.h"

namespace Nimbra {
class CarAnimator;
}

namespace Gameplay {

class Car;
class CarVisualsEffects;
struct VehicleTrackPosition;

/// The three objects of a loaded car model.
struct GameplayCarVisualsContainer {
    /// The model's new parent, which the race moves.
    Ref<SceneObject> rootObject;
    /// The model as loaded, under the root.
    Ref<SceneObject> carBodyVisualsObject;
    /// The wheel set under the root; may be absent.
    Ref<SceneObject> wheelsObject;
};

/// Places a car's model on its track pose every race step, spins and steers its wheels, and hands the model to a
/// camera rig and back.
class CarVisualsController : public Object {
public:
    explicit CarVisualsController(Car& carParentEntity);
    ~CarVisualsController() override;

    /// Takes a newly loaded model, destroying the previous one.
    void SetVisuals(const GameplayCarVisualsContainer& container);
    /// Puts the model under a rig's parent, or with none takes it back onto the track.
    void OverrideParentTransform(Ref<SceneObject> parent);
    void Update(float dt);
    void Reset() {}

    /// The front wheels' steering, -1 to 1; halved near the yaw's limit.
    float GetWheelsAngle() const;
    void UpdatePosition(SceneObject& transform, const VehicleTrackPosition& pose) const;

    Ref<SceneObject> RootObject() const { return rootObject; }
    Ref<SceneObject> CarVisualsObject() const { return _carVisualsObject; }
    Nimbra::CarWheelsController& CarWheelsController() { return wheelsController; }
    Ref<Nimbra::CarAnimator> CarAnimator() const { return carAnimator; }
    CarVisualsEffects* Effects() const { return effects.get(); }

    Car& carParentEntity;
    bool isOverride = false;

private:
    Ref<SceneObject> rootObject;
    Nimbra::CarWheelsController wheelsController;
    std::unique_ptr<CarVisualsEffects> effects;
    Ref<Nimbra::CarAnimator> carAnimator;
    Ref<SceneObject> _carVisualsObject;
};

} // namespace Gameplay
