/*
 * Loads the tuning of the race cameras from named fields and finds the entry for a kind of camera.
 * The nested types bind their own fields, and the effect types bind their shared base first. An
 * asset without camera entries is refused, which lets the lookup fall back to the first entry.
 */
#include "race/camera/camera_definitions.h"

namespace Gameplay {

REGISTER_ASSET(CameraDefinitions);

// A channel left out of the data keeps 0 and is therefore not smoothed.
void CameraDefinitions::LerpFactors::Bind(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("up", up);
    fields.Optional("lookat", lookat);
    fields.Optional("fov", fov);
}

void CameraDefinitions::SideOffsetMotion::Bind(Fields& fields) {
    fields.Optional("forward", forward);
    fields.Optional("up", up);
}

// Only the kind is required, because `GetCamera` searches by it. The name plays no part in the
// search.
void CameraDefinitions::CoreCarCamera::Bind(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("camera", camera);
    fields.Optional("lanePosMotionFactor", lanePosMotionFactor);
    fields.Optional("smoothing", smoothing);
    fields.Optional("lookAheadSpeedResponseCurve", lookAheadSpeedResponseCurve);
    fields.Optional("carProxSpeedResponseCurve", carProxSpeedResponseCurve);
    fields.Optional("heightSpeedResponseCurve", heightSpeedResponseCurve);
    fields.Optional("fovSpeedResponseCurve", fovSpeedResponseCurve);
    fields.Optional("heightSteepnessResponseCurve", heightSteepnessResponseCurve);
    fields.Optional("lookAheadSteepnessResponseCurve", lookAheadSteepnessResponseCurve);
    fields.Optional("cornerMoveResponseCurve", cornerMoveResponseCurve);
    fields.Optional("cornerSeverityResponseCurve", cornerSeverityResponseCurve);
    fields.Optional("inclineSlowdownResponseCurve", inclineSlowdownResponseCurve);
}

void CameraDefinitions::DebugFeatures::Bind(Fields& fields) {
    fields.Optional("showDebugCameraInfo", showDebugCameraInfo);
    fields.Optional("lookAheadBlend", lookAheadBlend);
    fields.Optional("cameraSmoothingScale", cameraSmoothingScale);
}

// The base call reads the fields that all effects share; without it they would keep their
// defaults.
void CameraDefinitions::FovEffect::Bind(Fields& fields) {
    Effect::Bind(fields);
    fields.Optional("fov", fov);
}

void CameraDefinitions::MotionEffect::Bind(Fields& fields) {
    Effect::Bind(fields);
    fields.Optional("forward", forward);
    fields.Optional("up", up);
    fields.Optional("right", right);
}

void CameraDefinitions::CameraPostProcessEffect::Bind(Fields& fields) {
    Effect::Bind(fields);
    fields.Optional("colour", colour);
    fields.Optional("vignette", vignette);
    fields.Optional("bloom", bloom);
    fields.Optional("chroma", chroma);
}

void CameraDefinitions::SlowMoEffect::Bind(Fields& fields) {
    Effect::Bind(fields);
    fields.Optional("slowdown", slowdown);
}

// `CarFollowCamera` clamps its field of view between `fovMin` and `fovMax`. Both default to 0, so
// the data has to set them for a usable view.
void CameraDefinitions::Bind(Fields& fields) {
    fields.Required("coreCarCameras", coreCarCameras);
    fields.Optional("debugFeatures", debugFeatures);
    fields.Optional("fovMin", fovMin);
    fields.Optional("fovMax", fovMax);
    fields.Optional("invertedThreshold", invertedThreshold);
    fields.Optional("defaultTimeDilation", defaultTimeDilation);
    fields.Optional("defaultBloomEffect", defaultBloomEffect);
    fields.Optional("laneOffsetCameraMotion", laneOffsetCameraMotion);
    fields.Optional("effects", effects);
    // Has to follow the reading of `coreCarCameras`; a list that is present but empty fails here,
    // at load time.
    CheckIntegrity();
}

const CameraDefinitions::CoreCarCamera& CameraDefinitions::GetCamera(eCamera cam) const {
    // Definitions filled in without `Bind` have not been checked yet, and `front()` on an empty
    // vector is undefined.
    CheckIntegrity();
    const auto found = std::ranges::find(coreCarCameras, cam, &CoreCarCamera::camera);
    // With the entries STANDARD and LOOP, a request for BANK returns STANDARD. The order of the
    // entries therefore matters: the first is the fallback, and the earlier of two duplicates
    // wins.
    return found == coreCarCameras.end() ? coreCarCameras.front() : *found;
}

void CameraDefinitions::CheckIntegrity() const {
    if (coreCarCameras.empty())
        throw LoadError("The camera definitions have no core car cameras");
}

// The context is required because it says what the effects belong to; an effect missing from the
// data leaves its optional empty.
void CameraDefinitionsEffects::Bind(Fields& fields) {
    fields.Required("context", context);
    fields.Optional("fovEffect", fovEffect);
    fields.Optional("motionEffect", motionEffect);
    fields.Optional("camTargetMotionEffect", camTargetMotionEffect);
    fields.Optional("postProcessEffect", postProcessEffect);
    fields.Optional("slowmoEffect", slowmoEffect);
}

} // namespace Gameplay
