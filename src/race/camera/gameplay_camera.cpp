/*
 * Computes the pose, field of view and slowdown of the race cameras. The follow camera runs a
 * fixed chain of steps that share `updateData`: it samples the track at the car and ahead of it,
 * derives offsets from speed, slope, corner, lane and effects, adds them up, and blends from the
 * last pose to the result. The key moment camera skips all this and copies its pose from two
 * transforms.
 */
#include "race/camera/gameplay_camera.h"

#include "engine/math/slerp.h"
#include "race/car/car.h"
#include "race/effects/camera_effects.h"

namespace Gameplay {

CarFollowCamera::CarFollowCamera(CarPhysicsModel& vehicle, const ITrack& track, eCamera cam)
    : GameplayCamera(cam),
      vehicle(vehicle),
      track(track),
      effects(std::make_unique<CarFollowCameraEffects>(vehicle)),
      _definitions(vehicle.carParentEntity.conditions.cameras) {}

// Defined here, where the effects header is included, because destroying the owned effects object
// needs its complete type.
CarFollowCamera::~CarFollowCamera() = default;

// The order matters: later steps read what earlier ones stored. The track samples feed every
// offset, the corner angle from `UpdateComponentPositions` feeds the sideways corrections, and
// effects must be refreshed before the field of view and slowdown read them.
void CarFollowCamera::Update(float dt, float smoothingScale) {
    EarlyUpdate(dt, smoothingScale);
    UpdateTrackSplineSample();
    UpdateComponentPositions();
    UpdateHeight();
    UpdateLanePosition();
    UpdateTargetSidewaysCorrection();
    UpdateEffects();
    UpdateFoV();
    CombineAllPositions();
    FinalUpdateCameraPositions();
    UpdateTimeDilation();
    EndUpdate();
}

void CarFollowCamera::EarlyUpdate(float dt, float smoothingScale) {
    // Starts from a fresh carrier, so nothing computed in the last update leaks into this one.
    UpdateDataCarrier& data = updateData.emplace();
    data.dt = dt;
    effects->UpdateAllEffects(dt);
    // The old pose is saved before any step changes it; the final blend starts from it.
    data.prevPosition = position;
    data.prevUp = up;
    data.prevLookAt = lookAtPos;
    data.prevFov = fov;
    data.definitions = _definitions.get();
    data.cameraDefinition = &_definitions->GetCamera(cam);
    data.carPosAlongTrackSpline = vehicle.Distance;
    // Speeds below the normal speed count as normal: at 10 with a normal speed of 40, the curves
    // are read at 40, so the framing does not change while the car is slow.
    data.carSpeed = std::max(vehicle.SpeedModule.CurrentSpeed, vehicle.Tuning().speedPhysics.normalSpeed);
    data.smoothingScale = smoothingScale;
}

// Where the track yields no sample, a default one stands in, so callers need no check.
TrackSample CarFollowCamera::SampleAt(float distance) const {
    return track.TryGetInterpolatedSampleAtDistanceWithOverrides(distance, vehicle.BoostJump()).value_or(TrackSample{});
}

void CarFollowCamera::UpdateTrackSplineSample() {
    UpdateDataCarrier& data = *updateData;
    const auto& tuning = *data.cameraDefinition;
    data.carPosTrackSample = SampleAt(data.carPosAlongTrackSpline);
    data.trackAtCarInclineAngle = DetermineVerticalAngle(Math::Normalized(data.carPosTrackSample.direction));
    // 90 on a flat road, 0 on a vertical wall and -90 upside down.
    data.trackAtCarNormalAngle = 90 - Math::Angle(data.carPosTrackSample.normal, Math::Up);
    // Speed and slope each add a distance along the track; the sum decides how far ahead of the
    // car the camera looks.
    const float lookAhead = tuning.lookAheadSpeedResponseCurve.Evaluate(data.carSpeed) +
                            tuning.lookAheadSteepnessResponseCurve.Evaluate(data.trackAtCarInclineAngle);
    data.cameraTargetTrackSample = SampleAt(data.carPosAlongTrackSpline + lookAhead);
}

void CarFollowCamera::UpdateComponentPositions() {
    UpdateDataCarrier& data = *updateData;
    const TrackSample& car = data.carPosTrackSample;
    // The car's sideways offset is applied to the look-at point as well, so the view shifts
    // sideways with the car instead of turning towards the centre.
    const Vec3 offset = car.right() * vehicle.CentreOffset;
    data.carPos = car.position + offset;
    data.cameraTargetPos = data.cameraTargetTrackSample.position + offset;
    data.camSplinePos =
        data.carPos - car.direction * data.cameraDefinition->carProxSpeedResponseCurve.Evaluate(data.carSpeed);
    data.trackAtCarCornerAngle = DetermineCornerAngle(car.direction, data.cameraTargetPos, data.carPos);
}

// Both heights go along the track's normal and not world up, which keeps the camera on the driving
// side of the road in loops and banks.
void CarFollowCamera::UpdateHeight() {
    UpdateDataCarrier& data = *updateData;
    const Vec3 normal = data.carPosTrackSample.normal;
    data.camHeightOffset = normal * data.cameraDefinition->heightSpeedResponseCurve.Evaluate(data.carSpeed);
    data.trackInclineHeightCorrection =
        normal * data.cameraDefinition->heightSteepnessResponseCurve.Evaluate(data.trackAtCarInclineAngle);
}

void CarFollowCamera::UpdateLanePosition() {
    UpdateDataCarrier& data = *updateData;
    const TrackSample& car = data.carPosTrackSample;
    const float offset = vehicle.CurrentHorizontalOffset();
    const float followed = offset * data.cameraDefinition->lanePosMotionFactor;
    data.lanePositionCorrection = car.right() * followed;
    // With an offset of 2 and a factor of 0.75 the camera follows 1.5 and lags by 0.5. The
    // absolute value makes both sides of the lane respond alike.
    const float lag = std::abs(followed - offset);
    const auto& motion = data.definitions->laneOffsetCameraMotion;
    data.sideShiftCorrection =
        Math::Normalized(car.direction) * motion.forward.Evaluate(lag) + car.normal * motion.up.Evaluate(lag);
}

// The target shifts along the right vector at its own sample and the camera along the one at the
// car, so each follows the road where it is.
void CarFollowCamera::UpdateTargetSidewaysCorrection() {
    UpdateDataCarrier& data = *updateData;
    const auto& tuning = *data.cameraDefinition;
    data.targetSidewaysCorrection =
        data.cameraTargetTrackSample.right() * tuning.cornerSeverityResponseCurve.Evaluate(data.trackAtCarCornerAngle);
    data.corneringSidewaysCorrection =
        data.carPosTrackSample.right() * tuning.cornerMoveResponseCurve.Evaluate(data.trackAtCarCornerAngle);
}

void CarFollowCamera::UpdateEffects() {
    UpdateDataCarrier& data = *updateData;
    const TrackSample& car = data.carPosTrackSample;
    const TrackSample& target = data.cameraTargetTrackSample;
    // Comes before the corrections are read, since it may change which effects are active for this
    // normal angle.
    effects->EnsureEffects(data.trackAtCarNormalAngle);
    data.effectsCorrection = effects->GetMotionCorrection(car.direction, car.normal, car.right());
    data.targetEffectsCorrection = effects->GetTargetCorrection(target.direction, target.normal, target.right());
}

void CarFollowCamera::UpdateFoV() {
    updateData->actualfov = DetermineFoV();
}

// The effect is added before clamping, so it cannot push the view past the limits: 70 from the
// curve plus 20 from an effect gives 85 when the maximum is 85.
float CarFollowCamera::DetermineFoV() const {
    const UpdateDataCarrier& data = *updateData;
    return Math::Clamp(data.cameraDefinition->fovSpeedResponseCurve.Evaluate(data.carSpeed) +
                           effects->GetFovCorrection(),
                       data.definitions->fovMin, data.definitions->fovMax);
}

void CarFollowCamera::CombineAllPositions() {
    UpdateDataCarrier& data = *updateData;
    data.actualCameraPos = data.camSplinePos + data.camHeightOffset + data.lanePositionCorrection +
                           data.sideShiftCorrection + data.trackInclineHeightCorrection + data.effectsCorrection +
                           data.corneringSidewaysCorrection;
    data.actualCameraTarget = data.cameraTargetPos + data.targetSidewaysCorrection + data.targetEffectsCorrection;
    // Averaging the two normals lets the camera begin to roll before the car reaches a bank.
    data.actualCameraUp = (data.carPosTrackSample.normal + data.cameraTargetTrackSample.normal) / 2.0f;
}

void CarFollowCamera::FinalUpdateCameraPositions() {
    const UpdateDataCarrier& data = *updateData;
    const auto& smoothing = data.cameraDefinition->smoothing;
    // Turns a kept share into a step towards the new value. A factor of 0.9 moves 0.1 of the way
    // at scale 1 and 0.55 at scale 0.5; at scale 0 the camera jumps straight to the target.
    const auto share = [&](float factor) { return Math::Lerp(1, 1 - factor, data.smoothingScale); };
    position = Math::Lerp(data.prevPosition, data.actualCameraPos, share(smoothing.position));
    up = Math::Lerp(data.prevUp, data.actualCameraUp, share(smoothing.up));
    lookAtPos = Math::Lerp(data.prevLookAt, data.actualCameraTarget, share(smoothing.lookat));
    fov = Math::Lerp(data.prevFov, data.actualfov, share(smoothing.fov));
}

void CarFollowCamera::UpdateTimeDilation() {
    const UpdateDataCarrier& data = *updateData;
    Slowdown = data.cameraDefinition->inclineSlowdownResponseCurve.Evaluate(data.trackAtCarNormalAngle) +
               effects->GetSlowdown();
}

float CarFollowCamera::ConvertDotToAngle(float dot) {
    // Rounding can take the dot product of two unit vectors just past 1, where `acos` returns NaN;
    // the clamp prevents that.
    return NormaliseAngle(std::acos(Math::Clamp(dot, -1, 1)) * 57.29578f);
}

// Wraps once, which is enough for inputs from -540 to 540: 270 becomes -90, while 180 and -180
// stay as they are.
float CarFollowCamera::NormaliseAngle(float angle) {
    if (angle > 180)
        angle -= 360;
    if (angle < -180)
        angle += 360;
    return angle;
}

// Expects a unit vector. A dot product of 0.5 with up is 60 degrees from vertical, so the result
// is 30 above the horizon; downhill is negative.
float CarFollowCamera::DetermineVerticalAngle(Vec3 forward) {
    return NormaliseAngle(90 - ConvertDotToAngle(glm::dot(forward, Math::Up)));
}

// Measures the turn on the ground plane, so slopes do not count as corners. The sign tells the
// side: heading along +z with the target along +x gives +90, and along -x gives -90.
float CarFollowCamera::DetermineCornerAngle(Vec3 direction, Vec3 targetPos, Vec3 carPos) {
    const Vec3 from = Math::Normalized({direction.x, 0, direction.z});
    Vec3 toTarget = targetPos - carPos;
    toTarget.y = 0;
    const Vec3 to = Math::Normalized(toTarget);
    // A vertical direction, or a target directly above or at the car, has no heading on the ground
    // and counts as no corner.
    if (from == Vec3(0) || to == Vec3(0))
        return 0;
    const float side = glm::dot(Math::Up, glm::cross(from, to));
    return Math::Angle(from, to) * (side < 0 ? -1.0f : 1.0f);
}

float CarFollowCamera::DetermineTrackNatureHeightAdjustment(float a, float b) {
    if (a > 0 && b > 0)
        return std::abs(a - b);
    if (a > 0 && b < 0)
        return a - b;
    if (a < 0 && b > 0)
        return -1;
    return 0;
}

// Ignores the time step and the smoothing scale: the camera sits exactly on its transforms in each
// update, with a fixed field of view and a level horizon.
void KeyMomentCamera::Update(float, float) {
    position = posTransform->Position();
    lookAtPos = targetTransform->Position();
    fov = 80;
    up = Math::Up;
}

} // namespace Gameplay
