#pragma once

#include "carview/factory/car_wheels_controller.h"
#include "engine/scene/component.h"
#include "pylex/pylex.h"

namespace Pylex {

/// Sits on the parent of a car slot's root: splits the car into a body root and its wheels, tilts the body about a
/// wheel or an axle, lifts single wheels and spins them from a speed, as the scene's animations ask.
class PylexCarWheelsControllerBehaviour : public Component {
public:
    static constexpr std::string_view ChildRootName = "CarChildRoot";

    /// The misspelt rear-left wheel is how the animation data names it.
    NESTED_NAMED_ENUM(RotationOrigin, FrontLeftWheel, FrontRightWheel, RealLeftWheel, RearRightWheel, FrontAxle,
                      RearAxle);

    struct WheelData {
        Ref<SceneObject> Transform;
        /// From the body root to the wheel's centre, in the car root's frame.
        Vec3 WorldRootToCenter{0};
        /// The same, down to where the wheel meets the ground.
        Vec3 WorldRootToContact{0};
        Vec3 OriginalLocalTranslation{0};
    };

    void Bind(Fields& fields) override;
    void OnLateUpdate() override;

    CarWheelsController& CarWheelController() { return _carWheelController; }
    void SetCarRootObject(Ref<SceneObject> root);
    void ResetRotation();
    void ApplyLocalSpaceTransform();
    Vec3 GetRotationDelta() const;
    Vec3 GetRotationOffsetForWheel(int wheel) const;
    const Ref<SceneObject>& CarChildRoot() const { return _carChildRootTransform; }
    const std::array<WheelData, 4>& Wheels() const { return _wheelDataList; }

private:
    Ref<SceneObject> FindOrMakeChildRoot(SceneObject& root);
    float HeightOffset(int wheel) const;

    Ref<SceneObject> _carRootObject;
    float _carVelocity = 0;
    RotationOrigin _rotationOrigin = RotationOrigin::RearAxle;
    /// Euler angles in degrees.
    Vec3 _rotation{0};
    Vec3 _offset{0};
    bool _rotateAtContact = false;
    float _frontLeftWheelHeightOffset = 0;
    float _frontRightWheelHeightOffset = 0;
    float _rearLeftWheelHeightOffset = 0;
    float _rearRightWheelHeightOffset = 0;
    Ref<SceneObject> _lastSetCarRootObject;
    Ref<SceneObject> _carChildRootTransform;
    std::array<WheelData, 4> _wheelDataList;
    CarWheelsController _carWheelController;
};

} // namespace Pylex
