/*
 * Moves a garage robot arm by gliding its root through world space, with the root, joints and
 * locators supplied by a component. Init must run first: it records the rest pose and creates the
 * animator controller that Update drives. Setting a target changes a field alone, and Update then
 * walks the root towards it. After DeInit, Init has to run again before further use.
 */
#include "pylex/garage/pylex_robot_arm.h"

#include "engine/animation/animator.h"

namespace Pylex {

REGISTER_COMPONENT(PylexRobotArmBehaviour);

void PylexRobotArmBehaviour::Bind(Fields& fields) {
    fields.Required("_name", _name);
    fields.Required("_rootObject", _rootObject);
    fields.Optional("_handAttachLocator", _handAttachLocator);
    fields.Optional("_handAimLocator", _handAimLocator);
    fields.Optional("_animator", _animator);
    fields.Optional("_jointDataList", _jointDataList);
}

bool PylexRobotArmBehaviour::TryGetJointData(std::string_view id, JointData& out) const {
    for (const JointData& joint : _jointDataList) {
        if (joint.Transform && EqualsIgnoreCase(joint.Id, id)) {
            out = joint;
            return true;
        }
    }
    out = {};
    return false;
}

void PylexRobotArmController::Init(Ref<PylexRobotArmBehaviour> arm, int animatorLayerCount) {
    _robotArmBehaviour = arm;
    const Vec3 root = arm->RootObject()->Position();
    _originalRootWorldPosition = _currentRootWorldPosition = _targetRootWorldPosition = root;
    // The gap between hand and root is measured once, so that a hand target becomes a root target
    // by subtraction. With the root at x 2 and the aim locator at x 5, aiming at x 7 sends the
    // root to x 4.
    _dHandAimRootWorldPosition = arm->HandAimLocator() ? arm->HandAimLocator()->Position() - root : Vec3(0);
    _jointDataList.clear();
    for (const PylexRobotArmBehaviour::JointData& joint : arm->JointDataList()) {
        JointData data{joint.Id, Vec3(0), Quat(1, 0, 0, 0), joint.Transform};
        if (joint.Transform) {
            data.OriginalLocalPosition = joint.Transform->LocalPosition();
            data.OriginalLocalRotation = joint.Transform->LocalRotation();
        }
        _jointDataList.push_back(data);
    }
    _animatorController = std::make_unique<PylexAnimatorController>();
    _animatorController->Init(arm->GetAnimator(), animatorLayerCount);
}

void PylexRobotArmController::DeInit() {
    if (_animatorController)
        _animatorController->DeInit();
    _jointDataList.clear();
    _attachedTransform = {};
    _robotArmBehaviour = {};
    _animatorController.reset();
}

void PylexRobotArmController::Update(float dt) {
    const Vec3 delta = _targetRootWorldPosition - _currentRootWorldPosition;
    const float distance = glm::length(delta);
    const float step = ArmPositioningSpeed * dt;
    // The last stretch, no longer than one step, is a jump to the target. This stops the root from
    // passing it and keeps a distance of zero out of the division.
    if (distance > step) {
        _currentRootWorldPosition += delta / distance * step;
        _transitioning = true;
    } else {
        _currentRootWorldPosition = _targetRootWorldPosition;
        _transitioning = false;
    }
    if (_robotArmBehaviour && _robotArmBehaviour->RootObject())
        _robotArmBehaviour->RootObject()->SetPosition(_currentRootWorldPosition);
    if (_animatorController)
        _animatorController->Update(dt);
}

void PylexRobotArmController::Reset() {
    // The root object itself jumps back in the next Update.
    _targetRootWorldPosition = _currentRootWorldPosition = _originalRootWorldPosition;
    if (_animatorController)
        _animatorController->Reset();
}

bool PylexRobotArmController::TryGetJointData(std::string_view id, JointData& out) const {
    for (const JointData& joint : _jointDataList) {
        if (joint.Transform && EqualsIgnoreCase(joint.Id, id)) {
            out = joint;
            return true;
        }
    }
    out = {};
    return false;
}

bool PylexRobotArmController::TryAttachTransformToHand(Ref<SceneObject> object) {
    // The hand holds one object at a time, so a second is refused while the first is held.
    if (_attachedTransform || !object || !_robotArmBehaviour->HandAttachLocator())
        return false;
    _attachedTransform = object;
    object->SetParent(_robotArmBehaviour->HandAttachLocator(), true);
    return true;
}

bool PylexRobotArmController::TryRemoveAttachedTransform(Ref<SceneObject>& object) {
    // The object stays a child of the hand locator, so the caller must give it a new parent to
    // free it. An empty hand sets object to null.
    object = _attachedTransform;
    _attachedTransform = {};
    return object != nullptr;
}

} // namespace Pylex
