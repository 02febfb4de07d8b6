#pragma once

#include "race/camera/gameplay_camera.h"

namespace Engine {
class Animator;
class VirtualCamera;
} // namespace Engine

namespace Gameplay {

/// The race's view: two follow cameras chase the player's car, and their blend drives the follow camera of the camera
/// rig, the bloom and the boost's screen effect. The race director steps it once a race step.
class GameplayCameraSystem : public Object {
public:
    /// Becomes the instance. `camera`, the follow camera of the scene, and `fxAnimator` may be absent.
    GameplayCameraSystem(CarPhysicsModel& physicsModel, const ITrack& splineData,
                         std::shared_ptr<CameraPositioning> cameraUpdate, Ref<VirtualCamera> camera,
                         std::vector<CoreCarCameraTransition> cameraTransitions, Ref<Animator> fxAnimator);
    ~GameplayCameraSystem() override;

    /// The latest system built; absent before the first race.
    static Ref<GameplayCameraSystem> instance();
    /// The race's camera tuning; null without a system.
    static std::shared_ptr<const CameraDefinitions> CameraSettings();
    const CameraPositioning& PosData() const { return *cameraUpdate; }

    /// One camera step, after the cars and the track's animations.
    void LateUpdate(float dt);
    void SetCamPriority(int priority);
    /// The bloom back to its default, and the lens to its start.
    void Reset();
    /// The standard camera's slow-down times the race's dilation.
    float GetTimeDilation() const;

    CarPhysicsModel& vehicle;
    const ITrack& track;
    std::vector<CoreCarCameraTransition> cameraTransitions;
    std::shared_ptr<CameraPositioning> cameraUpdate;
    Ref<VirtualCamera> sceneCamera;
    std::unique_ptr<GameplayCamera> standardCamera;
    std::unique_ptr<GameplayCamera> lookAheadCamera;
    Ref<Animator> cameraPostFXAnimator;
    /// The lens's way from 60 degrees to the computed field of view after the start, 0 to 1.
    float timeSinceStartScaled = 0;

private:
    void UpdateAllCameras(float dt);
    void UpdateBlendedCamera() {
        BlendAndApplyCameras(*standardCamera, *lookAheadCamera, Definitions().debugFeatures.lookAheadBlend);
    }
    void BlendAndApplyCameras(const GameplayCamera& first, const GameplayCamera& second, float blend);
    void UpdateBloom();
    void UpdateFXAnimation();
    const CameraDefinitions& Definitions() const;
};

} // namespace Gameplay
