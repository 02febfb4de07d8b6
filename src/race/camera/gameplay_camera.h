#pragma once

#include "race/camera/camera_definitions.h"
#include "race/track/i_track.h"

namespace Gameplay {

class CarFollowCameraEffects;
class CarPhysicsModel;

/// Where the race is seen from: the blend of the follow cameras of the latest race step.
struct CameraPositioning {
    Vec3 position{0};
    Vec3 look{0};
    Vec3 up{0};
    float fov = 0;
};

/// A race camera that works out its own place once a race step.
class GameplayCamera {
public:
    struct GameplayCameraPositioning {
        Vec3 position;
        Vec3 lookAt;
        Vec3 up;
        float fov;
    };

    explicit GameplayCamera(eCamera cam) : cam(cam) {}
    virtual ~GameplayCamera() = default;

    virtual void Update(float dt, float smoothingScale) = 0;
    GameplayCameraPositioning GetPositioning() const { return {position, lookAtPos, up, fov}; }
    eCamera Cam() const { return cam; }

    Vec3 position{0};
    Vec3 lookAtPos{0};
    Vec3 up{0};
    float fov = 0;

protected:
    eCamera cam;
};

/// What one step works out; nothing of it carries over to the next.
struct CarFollowCameraUpdateData {
    float dt = 0;
    Vec3 prevPosition{0};
    Vec3 prevUp{0};
    Vec3 prevLookAt{0};
    float prevFov = 0;
    const CameraDefinitions::CoreCarCamera* cameraDefinition = nullptr;
    const CameraDefinitions* definitions = nullptr;
    float carPosAlongTrackSpline = 0;
    TrackSample carPosTrackSample;
    TrackSample cameraTargetTrackSample;
    Vec3 carPos{0};
    Vec3 cameraTargetPos{0};
    Vec3 camSplinePos{0};
    Vec3 camHeightOffset{0};
    float carSpeed = 0;
    Vec3 targetSidewaysCorrection{0};
    Vec3 effectsCorrection{0};
    Vec3 targetEffectsCorrection{0};
    Vec3 lanePositionCorrection{0};
    Vec3 sideShiftCorrection{0};
    Vec3 trackInclineHeightCorrection{0};
    Vec3 corneringSidewaysCorrection{0};
    Vec3 actualCameraTarget{0};
    Vec3 actualCameraPos{0};
    Vec3 actualCameraUp{0};
    /// The pitch of the track's direction at the car, positive uphill.
    float trackAtCarInclineAngle = 0;
    /// 90 on flat track, 0 on a wall, -90 upside down.
    float trackAtCarNormalAngle = 0;
    /// Positive when the track turns right between the car and the point looked at.
    float trackAtCarCornerAngle = 0;
    float actualfov = 0;
    float smoothingScale = 1;
};

/// Chases a car along the track: it stands behind the car and looks ahead of it, higher and further the faster the car
/// goes, moves with the car across the lane and into corners, and adds the effects of what the car does.
class CarFollowCamera : public GameplayCamera {
public:
    using UpdateDataCarrier = CarFollowCameraUpdateData;

    CarFollowCamera(CarPhysicsModel& vehicle, const ITrack& track, eCamera cam);
    ~CarFollowCamera() override;

    void Update(float dt, float smoothingScale) override;
    CarFollowCameraEffects& Effects() const { return *effects; }
    /// Of the latest step.
    float Slowdown = 0;

    /// Degrees in -180..180 for a dot product of unit vectors; a dot beyond -1..1 counts as its limit.
    static float ConvertDotToAngle(float dot);
    static float NormaliseAngle(float angle);
    /// The pitch of a unit direction above the horizon.
    static float DetermineVerticalAngle(Vec3 forward);
    /// The turn from the direction of travel to the target seen from above, positive to the right.
    static float DetermineCornerAngle(Vec3 direction, Vec3 targetPos, Vec3 carPos);
    static float DetermineTrackNatureHeightAdjustment(float inclineAtCar, float inclineAtTarget);

    CarPhysicsModel& vehicle;
    const ITrack& track;

protected:
    virtual void UpdateHeight();

    /// Present during `Update` only.
    std::optional<UpdateDataCarrier> updateData;

private:
    void EarlyUpdate(float dt, float smoothingScale);
    void UpdateTrackSplineSample();
    void UpdateComponentPositions();
    void UpdateLanePosition();
    void UpdateTargetSidewaysCorrection();
    void UpdateEffects();
    void UpdateFoV();
    float DetermineFoV() const;
    void CombineAllPositions();
    void FinalUpdateCameraPositions();
    void UpdateTimeDilation();
    void EndUpdate() { updateData.reset(); }
    TrackSample SampleAt(float distance) const;

    std::unique_ptr<CarFollowCameraEffects> effects;
    std::shared_ptr<const CameraDefinitions> _definitions;
};

/// A camera that stands at one object and looks at another.
class KeyMomentCamera : public GameplayCamera {
public:
    KeyMomentCamera(Ref<SceneObject> posTransform, Ref<SceneObject> targetTransform, eCamera cam)
        : GameplayCamera(cam), posTransform(std::move(posTransform)), targetTransform(std::move(targetTransform)) {}

    void Update(float dt, float smoothingScale) override;

    Ref<SceneObject> posTransform;
    Ref<SceneObject> targetTransform;
};

} // namespace Gameplay
