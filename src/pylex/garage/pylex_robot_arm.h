#pragma once

#include "engine/scene/component.h"
#include "pylex/garage/pylex_animator_controller.h"

#include <memory>

namespace Engine {
class Animator;
}

namespace Pylex {

/// Names the parts of one of the garage's robot arms: its root, its joints, the hand's two locators and its animator.
class PylexRobotArmBehaviour : public Component {
public:
    struct JointData {
        void Bind(Fields& fields) {
            fields.Required("Id", Id);
            fields.Optional("Transform", Transform);
        }

        std::string Id;
        Ref<SceneObject> Transform;
    };

    void Bind(Fields& fields) override;

    const std::string& Name() const { return _name; }
    const Ref<SceneObject>& RootObject() const { return _rootObject; }
    const Ref<SceneObject>& HandAttachLocator() const { return _handAttachLocator; }
    const Ref<SceneObject>& HandAimLocator() const { return _handAimLocator; }
    const Ref<Animator>& GetAnimator() const { return _animator; }
    const std::vector<JointData>& JointDataList() const { return _jointDataList; }
    bool TryGetJointData(std::string_view id, JointData& out) const;

private:
    std::string _name;
    Ref<SceneObject> _rootObject;
    Ref<SceneObject> _handAttachLocator;
    Ref<SceneObject> _handAimLocator;
    Ref<Animator> _animator;
    std::vector<JointData> _jointDataList;
};

/// Drives one robot arm: glides its root in a straight line so that the hand's aim locator reaches a point, keeps its
/// joints' original poses, holds one object in the hand and follows the arm's animator.
class PylexRobotArmController {
public:
    /// World units a second.
    static constexpr float ArmPositioningSpeed = 1.0f;

    struct JointData {
        std::string Id;
        Vec3 OriginalLocalPosition{0};
        Quat OriginalLocalRotation{1, 0, 0, 0};
        Ref<SceneObject> Transform;
    };

    void Init(Ref<PylexRobotArmBehaviour> arm, int animatorLayerCount);
    void DeInit();
    void Update(float dt);
    void Reset();

    void TargetHandAimWorldPosition(Vec3 point) { _targetRootWorldPosition = point - _dHandAimRootWorldPosition; }
    void SetTargetHandAimWorldPositionToDefault() { _targetRootWorldPosition = _originalRootWorldPosition; }
    bool ArmEngaged() const { return _armEngaged; }
    void SetArmEngaged(bool engaged) { _armEngaged = engaged; }
    bool Transitioning() const { return _transitioning; }
    PylexAnimatorController& AnimatorController() { return *_animatorController; }
    bool TryGetJointData(std::string_view id, JointData& out) const;
    bool TryAttachTransformToHand(Ref<SceneObject> object);
    bool TryRemoveAttachedTransform(Ref<SceneObject>& object);
    Vec3 CurrentRootWorldPosition() const { return _currentRootWorldPosition; }
    Vec3 TargetRootWorldPosition() const { return _targetRootWorldPosition; }
    const Ref<PylexRobotArmBehaviour>& Behaviour() const { return _robotArmBehaviour; }

private:
    Ref<PylexRobotArmBehaviour> _robotArmBehaviour;
    std::unique_ptr<PylexAnimatorController> _animatorController;
    Vec3 _originalRootWorldPosition{0};
    Vec3 _currentRootWorldPosition{0};
    Vec3 _targetRootWorldPosition{0};
    Vec3 _dHandAimRootWorldPosition{0};
    Ref<SceneObject> _attachedTransform;
    bool _armEngaged = false;
    bool _transitioning = false;
    std::vector<JointData> _jointDataList;
};

} // namespace Pylex
