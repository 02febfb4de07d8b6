/*
 * Places a car's visible model from its physics pose and passes the result on to wheels and
 * effects. SetVisuals supplies the model, and Update then poses it at each call unless
 * OverrideParentTransform has attached it to another object, which takes over its placement until
 * it is released with a null parent. An animator found under such a parent is remembered and still
 * adds its own movement after the release.
 */
#include "race/visuals/car_visuals_controller.h"

#include "carview/factory/car_animator.h"
#include "race/car/car.h"
#include "race/visuals/car_visuals_effects.h"

namespace Gameplay {
namespace {

/// Degrees of steering lock at full steer.
constexpr float MaxWheelTurn = 25;
/// Within this many degrees of the yaw's limit the front wheels turn half as far.
constexpr float YawLimitMargin = 5;

} // namespace

CarVisualsController::CarVisualsController(Car& carParentEntity) : carParentEntity(carParentEntity) {}

CarVisualsController::~CarVisualsController() = default;

// The container must bring a new root, since the one held so far is destroyed first. Effects are
// rebuilt and the wheels pointed at the new root, as both work on the model's objects.
void CarVisualsController::SetVisuals(const GameplayCarVisualsContainer& container) {
    if (rootObject)
        Destroy(rootObject);
    rootObject = container.rootObject;
    _carVisualsObject = container.carBodyVisualsObject;
    effects = std::make_unique<CarVisualsEffects>(carParentEntity, container);
    wheelsController.SetRootCarObject(rootObject);
}

void CarVisualsController::OverrideParentTransform(Ref<SceneObject> parent) {
    if (parent) {
        // Setup runs just for an animator not seen before, so attaching to the same parent again
        // does not repeat it.
        if (const Ref<Nimbra::CarAnimator> animator = parent->GetComponentInChildren<Nimbra::CarAnimator>(true);
            animator && animator != carAnimator) {
            carAnimator = animator;
            if (_carVisualsObject)
                carAnimator->Setup(_carVisualsObject, wheelsController);
        }
    }
    if (!rootObject)
        return;
    if (parent) {
        rootObject->SetParent(parent);
        rootObject->SetLocalPosition(Vec3(0));
        rootObject->SetLocalRotation(Quat(1, 0, 0, 0));
        rootObject->SetLocalScale(Vec3(1));
        isOverride = true;
    } else {
        rootObject->SetParent(nullptr, true);
        isOverride = false;
    }
}

void CarVisualsController::Update(float dt) {
    const CarPhysicsModel* physics = carParentEntity.GetCarPhysicsModel();
    if (!rootObject || isOverride || !physics)
        return;
    UpdatePosition(*rootObject, physics->trackPosition());

    wheelsController.UpdatePosition(rootObject->Position(), rootObject->Forward(), dt);
    wheelsController.TurnWheels(GetWheelsAngle(), dt, MaxWheelTurn);

    if (effects)
        effects->UpdateEffects(dt);

    // Comes last and adds to the pose set at the start of this call, so the offset does not build
    // up from call to call. Position goes before rotation because the offset is turned by the
    // rotation without the animation.
    if (carAnimator) {
        const SceneObject& animated = carAnimator->GetObject();
        rootObject->SetLocalPosition(rootObject->LocalPosition() +
                                     rootObject->LocalRotation() * animated.LocalPosition());
        rootObject->SetLocalRotation(rootObject->LocalRotation() * animated.LocalRotation());
    }
}

void CarVisualsController::UpdatePosition(SceneObject& transform, const VehicleTrackPosition& pose) const {
    transform.SetRotation(pose.rotation);
    const Vec3 position =
        pose.position + pose.right() * (pose.trackCentre + pose.trackAlignment) + pose.up() * pose.height;
    transform.SetPosition(position);

    const float freeWidth = pose.trackWidth - pose.carWidth - std::abs(pose.trackAlignment);
    const float fade =
        carParentEntity.conditions.physics ? carParentEntity.conditions.physics->yawPhysics.yawWidthFade : 0;
    // With little room beside the car the yaw is scaled by the free width. For a fade of 1, a free
    // width of 0.25 turns a yaw of 8 into -2 degrees, and a width of 3 gives the full -8.
    const float yaw = freeWidth < fade ? freeWidth * -pose.yaw : -pose.yaw;

    // The car turns about its centre of mass, not its origin, so the origin swings around the
    // pivot while the pivot stays put.
    const Vec3 pivot = position + pose.forward() * pose.centreOfMass;
    const Quat turn = Math::AngleAxis(yaw, pose.up());
    transform.SetPosition(pivot + turn * (position - pivot));
    transform.SetRotation(turn * pose.rotation);
}

float CarVisualsController::GetWheelsAngle() const {
    const CarPhysicsModel* physics = carParentEntity.GetCarPhysicsModel();
    if (!physics)
        return 0;
    const float steering = physics->CurrentVisualSteering;
    // The absolute value treats both directions alike. With a limit of 30, a yaw of 26 or -26
    // leaves 4 degrees, below the margin, so a steering of 0.8 becomes 0.4; at exactly 25 it is
    // still 0.8.
    const bool nearLimit = physics->Tuning().yawPhysics.yawLimit - std::abs(physics->CurrentYaw()) < YawLimitMargin;
    return nearLimit ? steering / 2 : steering;
}

} // namespace Gameplay
