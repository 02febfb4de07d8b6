/*
 * Finds the wheel nodes of a car model and turns them as the car moves and steers.
 * `SetRootCarObject` has to come first, as it supplies the nodes and radii that the later calls
 * work on. Rolling turns the spin nodes and steering turns the front cambers above them, so
 * neither overwrites the other.
 */
#include "carview/factory/car_wheels_controller.h"

namespace Nimbra {
using namespace CarWheelConsts;

namespace {

/// A model's "Wheels" node is scaled by this.
constexpr float WheelsScale = 100;

bool IsFront(int wheel) {
    return wheel == WHEEL_FL || wheel == WHEEL_FR;
}

} // namespace

void CarWheelsController::SetRootCarObject(Ref<SceneObject> car) {
    if (!car)
        return Reset();
    if (!(_wheelsRoot = car->FindChild(WheelRootName)))
        return;
    _rotatedWheelsRoot = Math::EulerAngles(_wheelsRoot->LocalRotation()).y > 0;

    for (int wheel = 0; wheel < MaxWheels; ++wheel) {
        const Ref<SceneObject> camber = _wheelCambers[wheel] = _wheelsRoot->FindChild(WheelNames[wheel]);
        if (camber && camber->ChildCount() > 0)
            _wheelRotations[wheel] = camber->Child(0);
    }
    // The camber node's height, scaled up, serves as the radius: a height of 0.0034 gives 0.34.
    if (const Ref<SceneObject> front = _wheelCambers[WHEEL_FL])
        _frontWheelRadius = front->LocalPosition().y * WheelsScale;
    if (const Ref<SceneObject> rear = _wheelCambers[WHEEL_RL])
        _rearWheelRadius = rear->LocalPosition().y * WheelsScale;
}

void CarWheelsController::Reset() {
    _wheelsRoot = nullptr;
    _wheelCambers = _wheelRotations = {};
}

void CarWheelsController::UpdatePosition(Vec3 position, Vec3 forward, float deltaTime) {
    if (deltaTime > 0) {
        // Only movement along `forward` counts, so sliding sideways rolls nothing and reversing
        // rolls backwards. The position is stored even when no time has passed, so that step is
        // not made up later.
        const float distance = glm::dot(position - _prevPosition, forward);
        RotateWheels(distance < IgnoreRotationOverDistanceJump ? distance / deltaTime : 0, deltaTime);
    }
    _prevPosition = position;
}

void CarWheelsController::RotateWheels(float speed, float deltaTime) {
    // Both radii are divisors below. At speed 10 and radius 0.5, a step of 0.02 adds 0.4 radians.
    if (_frontWheelRadius == 0 || _rearWheelRadius == 0)
        return;
    _frontWheelRotationRadians += speed / _frontWheelRadius * deltaTime;
    _rearWheelRotationRadians += speed / _rearWheelRadius * deltaTime;
    for (int wheel = 0; wheel < MaxWheels; ++wheel) {
        if (const Ref<SceneObject> node = _wheelRotations[wheel])
            node->SetLocalRotation(Spin(IsFront(wheel) ? _frontWheelRotationRadians : _rearWheelRotationRadians));
    }
}

Quat CarWheelsController::Spin(float radians) const {
    const float degrees = radians * Math::Rad2Deg;
    return _rotatedWheelsRoot ? Math::AngleAxis(-degrees, Math::Forward) : Math::AngleAxis(degrees, Math::Right);
}

void CarWheelsController::TurnWheels(float steering, float deltaTime, float maxAngle) {
    // With a step of 0.02 the angle covers a fifth of the remaining gap.
    steeringAngle = Math::Lerp(steeringAngle, steering * maxAngle * (Math::Pi / 2), deltaTime * 10);
    if (!_wheelCambers[WHEEL_FL] || !_wheelCambers[WHEEL_FR])
        return;
    for (const int wheel : {WHEEL_FL, WHEEL_FR})
        _wheelCambers[wheel]->SetLocalRotation(Math::AngleAxis(steeringAngle, Math::Up));
}

float CarWheelsController::GetWheelRadius(int wheel) const {
    return IsFront(wheel) ? _frontWheelRadius : _rearWheelRadius;
}

} // namespace Nimbra
