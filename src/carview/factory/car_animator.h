#pragma once

#include "carview/factory/car_wheels_controller.h"

namespace Nimbra {

/// Sits above a car model and tilts it about one of its wheels or axles, which stays in place.
class CarAnimator : public Component {
public:
    NESTED_NAMED_ENUM(eAnimationOrigin, WHEEL_FL, WHEEL_FR, WHEEL_RL, WHEEL_RR, AXLE_F, AXLE_R);

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// For a car that the controller is bound to.
    void Setup(Ref<SceneObject> vehicleRoot, const CarWheelsController& wheels);
    /// Looks for the wheels itself, and stays unbound unless it finds all four.
    void Setup(Ref<SceneObject> vehicleRoot);
    /// Takes the first child as the car when it has none.
    void EditorUpdate();

    Ref<SceneObject> VehicleRoot() const { return m_vehicleRoot; }
    /// In world space.
    Vec3 GetPivot() const;

    /// Euler angles.
    Vec3 Rotation{0};
    /// Added to the pivot.
    Vec3 Offset{0};

private:
    void Restart(Ref<SceneObject> vehicleRoot);
    /// The pivot lies midway between these wheels, which may be one and the same.
    std::pair<int, int> PivotWheels() const;

    eAnimationOrigin m_animationOrigin = eAnimationOrigin::AXLE_R;
    Ref<SceneObject> m_vehicleRoot;
    CarWheelsController::WheelNodes m_wheels;
    std::array<Vec3, CarWheelConsts::MaxWheels> m_wheelDeltas{};
};

} // namespace Nimbra
