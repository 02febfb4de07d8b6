/*
 * Steps two follow cameras around one car, blends them into the shared `cameraUpdate`, and copies
 * the blend onto the scene camera when there is one. `LateUpdate` sets the order: cameras, blend,
 * scene camera, bloom, boost effect, since the blend reads what the cameras just worked out and
 * the bloom reads the standard camera's slow-down. Tuning is looked up in the race conditions at
 * each use instead of being kept here. A registry slot makes the newest system reachable without
 * passing it around.
 */
#include "race/camera/gameplay_camera_system.h"

#include "carview/effects/post_process_camera_fx.h"
#include "engine/animation/animator.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/math/slerp.h"
#include "race/car/car.h"

namespace Gameplay {
namespace {

struct Registry {
    Ref<GameplayCameraSystem> instance;
};

constexpr float StartFieldOfView = 60;
/// The lens takes five seconds to reach the computed field of view.
constexpr float LensRampRate = 0.2f;

} // namespace

GameplayCameraSystem::GameplayCameraSystem(CarPhysicsModel& physicsModel, const ITrack& splineData,
                                           std::shared_ptr<CameraPositioning> cameraUpdate, Ref<VirtualCamera> camera,
                                           std::vector<CoreCarCameraTransition> cameraTransitions,
                                           Ref<Animator> fxAnimator)
    : vehicle(physicsModel),
      track(splineData),
      cameraTransitions(std::move(cameraTransitions)),
      cameraUpdate(std::move(cameraUpdate)),
      sceneCamera(std::move(camera)),
      cameraPostFXAnimator(std::move(fxAnimator)) {
    // Registered before the follow cameras are built, so a lookup through `instance` during their
    // construction already finds this system.
    Global<Registry>().instance = this;
    // Every step writes through this pointer unchecked, so a caller that passes none gets a fresh
    // one. `this->` is needed because the parameter of the same name has been moved from.
    if (!this->cameraUpdate)
        this->cameraUpdate = std::make_shared<CameraPositioning>();
    standardCamera = std::make_unique<CarFollowCamera>(physicsModel, splineData, eCamera::STANDARD);
    lookAheadCamera = std::make_unique<CarFollowCamera>(physicsModel, splineData, eCamera::LOOK_AHEAD);
}

GameplayCameraSystem::~GameplayCameraSystem() = default;

Ref<GameplayCameraSystem> GameplayCameraSystem::instance() {
    return Global<Registry>().instance;
}

std::shared_ptr<const CameraDefinitions> GameplayCameraSystem::CameraSettings() {
    const Ref<GameplayCameraSystem> system = instance();
    return system ? system->vehicle.carParentEntity.conditions.cameras : nullptr;
}

// The conditions must hold a camera definition before the first step, as the pointer is
// dereferenced directly.
const CameraDefinitions& GameplayCameraSystem::Definitions() const {
    return *vehicle.carParentEntity.conditions.cameras;
}

void GameplayCameraSystem::LateUpdate(float dt) {
    UpdateAllCameras(dt);
    UpdateBlendedCamera();
    if (sceneCamera) {
        SceneObject& object = sceneCamera->GetObject();
        object.SetPosition(cameraUpdate->position);
        // When the camera sits exactly on its look point there is no direction to face, so the
        // object keeps its previous rotation.
        if (const Vec3 view = cameraUpdate->look - cameraUpdate->position; view != Vec3(0))
            object.SetRotation(Math::LookRotation(view, cameraUpdate->up));
        // With a computed field of view of 80 and the share at 0.5, the lens shows 60 + 0.5 * 20 =
        // 70.
        sceneCamera->fieldOfView = Math::Lerp(StartFieldOfView, cameraUpdate->fov, timeSinceStartScaled);
    }
    UpdateBloom();
    UpdateFXAnimation();
    // Advanced after the lens was set, so the first step of a started race still shows the
    // starting angle. Until the start the share stays where it is.
    if (vehicle.carParentEntity.conditions.raceStarted)
        timeSinceStartScaled = Math::Clamp01(timeSinceStartScaled + dt * LensRampRate);
}

void GameplayCameraSystem::UpdateAllCameras(float dt) {
    const float smoothingScale = Definitions().debugFeatures.cameraSmoothingScale;
    standardCamera->Update(dt, smoothingScale);
    lookAheadCamera->Update(dt, smoothingScale);
}

void GameplayCameraSystem::BlendAndApplyCameras(const GameplayCamera& first, const GameplayCamera& second,
                                                float blend) {
    // A blend of 0 gives the first camera and 1 the second; fields of view of 60 and 80 blended by
    // 0.25 give 65.
    cameraUpdate->position = Math::Lerp(first.position, second.position, blend);
    cameraUpdate->look = Math::Lerp(first.lookAtPos, second.lookAtPos, blend);
    // A direction is turned along the arc, where a straight mix of two unit vectors would shorten
    // it.
    cameraUpdate->up = Math::Slerp(first.up, second.up, blend);
    cameraUpdate->fov = Math::Lerp(first.fov, second.fov, blend);
}

// The camera is held by its base type, which has no slow-down; any other kind of camera counts as
// 0. A slow-down of 0.5 with a dilation of 0.4 gives 0.2.
float GameplayCameraSystem::GetTimeDilation() const {
    const auto* follow = dynamic_cast<const CarFollowCamera*>(standardCamera.get());
    const float slowdown = follow ? follow->Slowdown : 0;
    const auto& race = vehicle.carParentEntity.conditions.race;
    const float dilation =
        race && race->GetOverrideTimeDilation() ? race->GetTimeDilationMax() : Definitions().defaultTimeDilation;
    return slowdown * dilation;
}

void GameplayCameraSystem::UpdateBloom() {
    using Nimbra::PostProcessCameraFX;
    // Built from the default each time, not from the current value, so the extra bloom can't pile
    // up from step to step.
    PostProcessCameraFX::SetPostFxValue(PostProcessCameraFX::eType::BLOOM,
                                        PostProcessCameraFX::GetDefaultPostFxValue(PostProcessCameraFX::eType::BLOOM) +
                                            GetTimeDilation() * Definitions().defaultBloomEffect);
}

void GameplayCameraSystem::UpdateFXAnimation() {
    const CarPhysicsSystemBoostModule& boost = vehicle.BoostModule;
    // Plays only on the step where boosting begins; without the check on the previous frame the
    // effect would restart throughout the boost.
    if (cameraPostFXAnimator && !boost.boostingLastFrame && boost.Boosting())
        cameraPostFXAnimator->Play("BoostPostFx", 0, 0.0f);
}

void GameplayCameraSystem::SetCamPriority(int priority) {
    if (sceneCamera)
        sceneCamera->priority = priority;
}

void GameplayCameraSystem::Reset() {
    using Nimbra::PostProcessCameraFX;
    PostProcessCameraFX::SetPostFxValue(PostProcessCameraFX::eType::BLOOM,
                                        PostProcessCameraFX::GetDefaultPostFxValue(PostProcessCameraFX::eType::BLOOM));
    timeSinceStartScaled = 0;
}

} // namespace Gameplay
