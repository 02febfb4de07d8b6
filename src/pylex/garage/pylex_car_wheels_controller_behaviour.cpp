/*
 * Poses a car's body and wheels from animated fields. SetCarRootObject splits off a body root,
 * zeroes its pose and measures each wheel from it; OnLateUpdate then spins the wheels and rebuilds
 * the pose from those measurements. ResetRotation undoes the pose before another car is taken on.
 */
#include "pylex/garage/pylex_car_wheels_controller_behaviour.h"

#include "engine/core/time.h"
#include "engine/rendering/renderer.h"

namespace Pylex {

REGISTER_COMPONENT(PylexCarWheelsControllerBehaviour);

void PylexCarWheelsControllerBehaviour::Bind(Fields& fields) {
    fields.Optional("_carVelocity", _carVelocity);
    fields.Optional("_rotationOrigin", _rotationOrigin);
    fields.Optional("_rotation", _rotation);
    fields.Optional("_offset", _offset);
    fields.Optional("_rotateAtContact", _rotateAtContact);
    fields.Optional("_frontLeftWheelHeightOffset", _frontLeftWheelHeightOffset);
    fields.Optional("_frontRightWheelHeightOffset", _frontRightWheelHeightOffset);
    fields.Optional("_rearLeftWheelHeightOffset", _rearLeftWheelHeightOffset);
    fields.Optional("_rearRightWheelHeightOffset", _rearRightWheelHeightOffset);
}

// Reuses a body root made earlier, so a car that comes back isn't split twice.
Ref<SceneObject> PylexCarWheelsControllerBehaviour::FindOrMakeChildRoot(SceneObject& root) {
    if (const Ref<SceneObject> existing = root.FindChild(ChildRootName))
        return existing;
    // A car without a body root draws its own mesh; the body root takes the mesh over, so that tilting the body
    // leaves the wheels where the controller puts them. A placeholder or a car without a mesh gets an empty one.
    Ref<SceneObject> child;
    const Ref<Renderer> renderer = root.GetComponent<Renderer>();
    if (renderer && renderer->GetMesh()) {
        child = &Renderer::Create(renderer->GetMesh(), renderer->SharedMaterials(), &root)->GetObject();
        child->SetName(std::string(ChildRootName));
    } else {
        child = SceneObject::Create(std::string(ChildRootName), &root);
    }
    child->SetLayer(root.Layer());
    for (const Ref<SceneObject>& other : root.Children()) {
        if (other != child)
            other->SetParent(child);
    }
    // The child draws the mesh from here on; this renderer would draw it a second time, without
    // the tilt.
    if (renderer)
        Destroy(Ref<Component>(renderer));
    return child;
}

void PylexCarWheelsControllerBehaviour::SetCarRootObject(Ref<SceneObject> root) {
    _carRootObject = root;
    // Setting the same root again keeps the wheel measurements and the current pose.
    if (root == _lastSetCarRootObject)
        return;
    // Must run while the old body root is still known, as it restores that car and then forgets
    // it. With a null root, nothing is left to pose.
    ResetRotation();
    if (root)
        _carChildRootTransform = FindOrMakeChildRoot(*root);
    // The wheel service keeps the last car's wheels when a new root has none.
    _carWheelController.Reset();
    _carWheelController.SetRootCarObject(_carChildRootTransform);
    if (_carChildRootTransform) {
        // The pose is cleared before measuring, since a leftover tilt or shift would end up in the
        // wheel offsets.
        _carChildRootTransform->SetLocalRotation(Quat(1, 0, 0, 0));
        _carChildRootTransform->SetLocalPosition(Vec3(0));
        const Vec3 centre = _carChildRootTransform->Position();
        const Quat inverse = glm::inverse(root->Rotation());
        for (int i = 0; i < 4; ++i) {
            const Ref<SceneObject> camber = _carWheelController.GetWheelCamberTransform(i);
            // A placeholder, or a car built without wheels, has nothing to lift or turn about.
            if (!camber)
                continue;
            const float radius = _carWheelController.GetWheelRadius(i);
            WheelData& wheel = _wheelDataList[i];
            // Turns the world offset into the car root's frame, so the car's heading drops out:
            // with the root turned 180 degrees about Y, a world offset of (1, 0, 2) becomes (-1,
            // 0, -2).
            wheel.WorldRootToCenter = inverse * (camber->Position() - centre);
            // With a radius of 0.3, a centre at (0.8, 0.3, 1.4) gives a contact point at (0.8, 0,
            // 1.4).
            wheel.WorldRootToContact = wheel.WorldRootToCenter - Vec3(0, radius, 0);
            wheel.OriginalLocalTranslation = camber->LocalPosition();
            wheel.Transform = camber;
        }
    }
    _lastSetCarRootObject = root;
}

// Does nothing without a body root, so a second call in a row has no effect.
void PylexCarWheelsControllerBehaviour::ResetRotation() {
    if (!_carChildRootTransform)
        return;
    _carChildRootTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    _carChildRootTransform->SetLocalPosition(Vec3(0));
    for (WheelData& wheel : _wheelDataList) {
        if (wheel.Transform)
            wheel.Transform->SetLocalPosition(wheel.OriginalLocalTranslation);
        wheel.Transform = {};
        wheel.WorldRootToCenter = Vec3(0);
        wheel.OriginalLocalTranslation = Vec3(0);
    }
    _carChildRootTransform = {};
}

void PylexCarWheelsControllerBehaviour::OnLateUpdate() {
    const float dt = Time::Delta();
    if (_carVelocity != 0 && dt != 0 && _carChildRootTransform)
        _carWheelController.RotateWheels(_carVelocity, dt);
    // Applied every frame, even at zero speed, because tilt and wheel heights don't depend on the
    // velocity.
    if (_carChildRootTransform)
        ApplyLocalSpaceTransform();
}

float PylexCarWheelsControllerBehaviour::HeightOffset(int wheel) const {
    switch (wheel) {
    case 0:
        return _frontLeftWheelHeightOffset;
    case 1:
        return _frontRightWheelHeightOffset;
    case 2:
        return _rearLeftWheelHeightOffset;
    default:
        return _rearRightWheelHeightOffset;
    }
}

void PylexCarWheelsControllerBehaviour::ApplyLocalSpaceTransform() {
    if (!_carChildRootTransform)
        return;
    const Vec3 pivot = GetRotationDelta();
    const Quat rotation = Math::Euler(_rotation);
    // Rotating about the body root's own origin would swing the pivot away, so the position makes
    // up for it. With the pivot at (0, 0, -1) and a 180 degree turn about Y, the position is (0,
    // 0, -2): the pivot turns to (0, 0, 1) and the shift brings it back to (0, 0, -1).
    _carChildRootTransform->SetLocalPosition(pivot + rotation * -pivot);
    _carChildRootTransform->SetLocalRotation(rotation);
    for (int i = 0; i < 4; ++i) {
        const WheelData& wheel = _wheelDataList[i];
        // Starts from the stored position each time, so the offsets don't add up from frame to
        // frame.
        if (wheel.Transform)
            wheel.Transform->SetLocalPosition(wheel.OriginalLocalTranslation + Vec3(0, HeightOffset(i), 0));
    }
}

Vec3 PylexCarWheelsControllerBehaviour::GetRotationOffsetForWheel(int wheel) const {
    // An index outside 0 to 3 throws std::out_of_range.
    const WheelData& data = _wheelDataList.at(wheel);
    return _rotateAtContact ? data.WorldRootToContact : data.WorldRootToCenter;
}

Vec3 PylexCarWheelsControllerBehaviour::GetRotationDelta() const {
    Vec3 pivot(0);
    switch (_rotationOrigin) {
    case RotationOrigin::FrontLeftWheel:
    case RotationOrigin::FrontRightWheel:
    case RotationOrigin::RealLeftWheel:
    case RotationOrigin::RearRightWheel:
        // The origin's value is used directly as the wheel index, so these four must keep the
        // order used by HeightOffset.
        pivot = GetRotationOffsetForWheel(static_cast<int>(_rotationOrigin));
        break;
    case RotationOrigin::FrontAxle:
        pivot = (GetRotationOffsetForWheel(0) + GetRotationOffsetForWheel(1)) * 0.5f;
        break;
    case RotationOrigin::RearAxle:
        // Midpoint of the two wheels: (-0.8, 0.3, -1.3) and (0.8, 0.3, -1.3) give (0, 0.3, -1.3).
        pivot = (GetRotationOffsetForWheel(2) + GetRotationOffsetForWheel(3)) * 0.5f;
        break;
    }
    return pivot + _offset;
}

} // namespace Pylex
