/*
 * Chooses the view of the scene's camera and moves from one view to the next. Virtual cameras
 * enter a global `Rig` when enabled. `CameraBrain::OnLateUpdate` picks one with `Choose`, starts a
 * blend through `SwitchTo` if the pick has changed, and writes the resulting `CameraShot` to its
 * object and `Camera`. Subclasses replace `CurrentShot`, which computes a shot on demand, so the
 * brain treats them alike.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// The virtual cameras in the order in which they were last enabled.
struct Rig {
    // Disabled cameras stay in the list, and destroyed ones leave it only at the next `OnEnable`,
    // so a reader must test each entry.
    std::vector<Ref<VirtualCamera>> cameras;
};

// A camera directly under a mixing camera is only an ingredient of that mix, so `Choose` passes
// over it.
bool IsMixed(const VirtualCamera& camera) {
    const Ref<SceneObject> parent = camera.GetObject().Parent();
    return parent && parent->GetComponent<MixingCamera>();
}

void Advance(FreeLookCamera::Axis& axis) {
    // The decay does not depend on the frame rate: after `glide` seconds exp(-3), about 5%, of the
    // old motion is left. A glide of 0 skips the division, and the motion follows the input at
    // once.
    const float kept = axis.glide > 0 ? std::exp(-3 * Time::UnscaledDelta() / axis.glide) : 0;
    axis.motion = Math::Lerp(axis.inputValue * axis.speed, axis.motion, kept);
    axis.value += axis.motion;
}

} // namespace

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(FreeLookCamera);
REGISTER_COMPONENT(MixingCamera);
REGISTER_COMPONENT(DollyCart);
REGISTER_COMPONENT(CameraBrain);
REGISTER_ASSET(CameraBlendSettings);

CameraShot CameraShot::Blend(const CameraShot& from, const CameraShot& to, float weight) {
    return {Math::Lerp(from.position, to.position, weight), Math::Slerp(from.rotation, to.rotation, weight),
            Math::Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

void VirtualCamera::Bind(Fields& fields) {
    fields.Optional("priority", priority);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("follow", follow);
    fields.Optional("followOffset", followOffset);
    fields.Optional("lookAt", lookAt);
    fields.Optional("lookAtOffset", lookAtOffset);
}

void VirtualCamera::OnEnable() {
    auto& cameras = Global<Rig>().cameras;
    // Removing this camera first prevents duplicates and moves a re-enabled one to the end, where
    // it wins among equal priorities.
    std::erase_if(cameras, [this](const Ref<VirtualCamera>& camera) { return !camera || camera.Get() == this; });
    cameras.emplace_back(this);
}

CameraShot VirtualCamera::CurrentShot() const {
    return ShotFrom(follow ? follow->Position() + follow->Rotation() * followOffset : GetObject().Position());
}

CameraShot VirtualCamera::ShotFrom(Vec3 position) const {
    const Quat rotation =
        lookAt ? Math::LookRotation(lookAt->Position() + lookAtOffset - position) : GetObject().Rotation();
    return {position, rotation, fieldOfView};
}

void FreeLookCamera::Axis::Bind(Fields& fields) {
    fields.Optional("value", value);
    fields.Optional("speed", speed);
    fields.Optional("glide", glide);
}

void FreeLookCamera::Bind(Fields& fields) {
    VirtualCamera::Bind(fields);
    fields.Optional("xAxis", xAxis);
    fields.Optional("yAxis", yAxis);
    fields.Optional("orbits", orbits);
}

void FreeLookCamera::OnUpdate() {
    Advance(xAxis);
    Advance(yAxis);
    xAxis.value = Math::DeltaAngle(0, xAxis.value);
    yAxis.value = Math::Clamp01(yAxis.value);
}

CameraShot FreeLookCamera::CurrentShot() const {
    // The parabola through the three rings.
    const float t = 2 * Math::Clamp01(yAxis.value) - 1;
    // With t at -1, 0 and 1 this gives exactly `orbits[0]`, `orbits[1]` and `orbits[2]`. With the
    // default rings and a value of 0.75, t is 0.5 and the ring has height 3.3125 and radius 4.875.
    const Vec2 ring = orbits[1] * (1 - t * t) + (orbits[0] * (t - 1) + orbits[2] * (t + 1)) * (t / 2);
    const Vec3 center = follow ? follow->Position() : GetObject().Position();
    return ShotFrom(center + Math::AngleAxis(xAxis.value, Math::Up) * Vec3(0, ring.x, -ring.y));
}

std::vector<Ref<VirtualCamera>> MixingCamera::ChildCameras() const {
    std::vector<Ref<VirtualCamera>> cameras;
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (const Ref<VirtualCamera> camera = child->GetComponent<VirtualCamera>())
            cameras.push_back(camera);
    }
    return cameras;
}

float MixingCamera::Weight(size_t child) const {
    return child < _weights.size() ? _weights[child] : 0;
}

void MixingCamera::SetWeight(size_t child, float weight) {
    // Grows the list if needed and never shrinks it; indices skipped on the way get weight 0.
    _weights.resize(std::max(_weights.size(), child + 1));
    _weights[child] = weight;
}

CameraShot MixingCamera::CurrentShot() const {
    CameraShot mix = VirtualCamera::CurrentShot();
    float total = 0;
    size_t child = 0;
    for (const Ref<VirtualCamera>& camera : ChildCameras()) {
        // The index counts the child cameras, not all children, and advances past weightless ones
        // too.
        if (const float weight = Weight(child++); weight > 0) {
            total += weight;
            // Dividing by the running total keeps a weighted mean: weights 1 and 3 give 1/1, which
            // replaces the mixer's own shot, then 3/4. With no positive weight its own shot
            // remains.
            mix = CameraShot::Blend(mix, camera->CurrentShot(), weight / total);
        }
    }
    return mix;
}

void DollyCart::Bind(Fields& fields) {
    fields.Required("path", _path);
    fields.Optional("position", position);
}

void DollyCart::OnUpdate() {
    GetObject().SetLocalPosition(_path.Evaluate(position));
}

void CameraBlendSettings::Blend::Bind(Fields& fields) {
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Required("seconds", seconds);
}

std::optional<float> CameraBlendSettings::Seconds(const std::string& from, const std::string& to) const {
    std::optional<float> seconds;
    // Starts below 0 so that an entry naming neither camera can still match; among equally
    // specific entries the first wins.
    int mostNamed = -1;
    for (const Blend& blend : _blends) {
        const int named = !blend.from.empty() + !blend.to.empty();
        if ((blend.from.empty() || blend.from == from) && (blend.to.empty() || blend.to == to) && named > mostNamed) {
            mostNamed = named;
            seconds = blend.seconds;
        }
    }
    return seconds;
}

void CameraBrain::Bind(Fields& fields) {
    fields.Optional("defaultBlendSeconds", defaultBlendSeconds);
    fields.Optional("customBlends", customBlends);
}

// Forgetting the shown shot makes the next switch a cut, since `SwitchTo` then sets a blend of 0
// seconds. An override stays in force.
void CameraBrain::OnEnable() {
    _live = nullptr;
    _shown.reset();
}

void CameraBrain::Override(Ref<VirtualCamera> camera, float blendSeconds) {
    _override = camera;
    _overrideBlendSeconds = blendSeconds;
}

Ref<VirtualCamera> CameraBrain::Choose() const {
    if (_override)
        return _override;
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Global<Rig>().cameras) {
        if (camera && camera->IsActiveAndEnabled() && !IsMixed(*camera) &&
            (!best || camera->priority >= best->priority))
            best = camera;
    }
    return best;
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> camera) {
    std::optional<float> custom;
    if (customBlends && _live)
        custom = customBlends->Seconds(_live->GetObject().Name(), camera->GetObject().Name());
    // Must run before the blend fields and `_live` change. A switch during a blend starts from the
    // frozen shot last shown, as starting from the live camera's full shot would make the view
    // jump.
    _outgoing = IsBlending() ? nullptr : _live;
    _outgoingShot = _shown.value_or(CameraShot());
    _blendSeconds = !_shown ? 0 : _override ? _overrideBlendSeconds : custom.value_or(defaultBlendSeconds);
    _blendElapsed = 0;
    _live = camera;
}

void CameraBrain::OnLateUpdate() {
    const Ref<VirtualCamera> chosen = Choose();
    if (!chosen)
        return;
    if (chosen != _live)
        SwitchTo(chosen);

    CameraShot shot = _live->CurrentShot();
    _blendElapsed += Time::Delta();
    // True only while the elapsed time is below the blend's length, so a cut never reaches the
    // division by its 0 seconds.
    if (IsBlending()) {
        // An outgoing camera that is still active keeps moving during the blend; once it is gone
        // or disabled, its last shot serves.
        if (_outgoing && _outgoing->IsActiveAndEnabled())
            _outgoingShot = _outgoing->CurrentShot();
        shot = CameraShot::Blend(_outgoingShot, shot, Math::SmoothStep(0, 1, _blendElapsed / _blendSeconds));
    }
    _shown = shot;
    GetObject().SetPosition(shot.position);
    GetObject().SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->fieldOfView = shot.fieldOfView;
}

} // namespace Engine
