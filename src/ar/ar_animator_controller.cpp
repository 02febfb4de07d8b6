/*
 * Plays authored keyframe clips on scene objects in step with an animator. The controller asset
 * hands its states to the animator through ApplyTo and keeps the clips. Each late update, the
 * player looks up the clip named like the current state, samples its tracks and writes the poses.
 */
#include "ar/ar_animator_controller.h"

#include "engine/animation/animator.h"

namespace Nimbra {
namespace {

/// The key's values at the time, linearly between keys.
std::vector<float> Sample(const std::vector<std::vector<float>>& keys, float seconds) {
    if (keys.empty())
        return {};
    // Times before the first key hold its pose, and times after the last key hold that one.
    if (seconds <= keys.front().front())
        return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const std::vector<float>& a = keys[i - 1];
        const std::vector<float>& b = keys[i];
        if (seconds > b.front())
            continue;
        // Here the time lies after a and no later than b, so the two key times differ even when a
        // track repeats a time. Keys at 1 and 3 seconds give 0.5 at 2.
        const float t = Math::InverseLerp(a.front(), b.front(), seconds);
        // The shorter key sets the length, so a scale given in only one of the two is left out
        // between them.
        std::vector<float> values(std::min(a.size(), b.size()));
        for (size_t v = 0; v < values.size(); ++v)
            values[v] = Math::LerpUnclamped(a[v], b[v], t);
        return values;
    }
    return keys.back();
}

} // namespace

REGISTER_ASSET(ARAnimatorController);
REGISTER_COMPONENT(ARClipPlayer);

void ARAnimationClip::Track::Bind(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("turns", turns);
    fields.Required("keys", keys);
}

void ARAnimationClip::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Required("length", length);
    fields.Optional("tracks", tracks);
}

void ARAnimatorController::Bind(Fields& fields) {
    fields.Required("layers", layers);
    fields.Optional("clips", clips);
}

// Wraps the layers in a record of their own, so the animator reads them through its usual Bind.
void ARAnimatorController::ApplyTo(Animator& animator) const {
    Value::Record record;
    record.push_back({"layers", layers});
    const Value value(record);
    Fields fields(value);
    animator.Bind(fields);
}

// Searches from the back, so the last of several clips with one name wins. The pointer leads into
// clips and lasts only while that list is unchanged.
const ARAnimationClip* ARAnimatorController::Clip(std::string_view name) const {
    const auto found = std::ranges::find(clips.rbegin(), clips.rend(), name, &ARAnimationClip::name);
    return found == clips.rend() ? nullptr : &*found;
}

float ARAnimatorController::ClipLength(std::string_view name) const {
    const ARAnimationClip* clip = Clip(name);
    return clip ? clip->length : 0;
}

float ARAnimatorController::LongestClipLength() const {
    float longest = 0;
    for (const ARAnimationClip& clip : clips)
        longest = std::max(longest, clip.length);
    return longest;
}

void ARClipPlayer::OnAwake() {
    _animator = GetComponent<Animator>();
}

void ARClipPlayer::OnLateUpdate() {
    if (!controller || !_animator || !_animator->IsActiveAndEnabled() || _animator->LayerCount() == 0)
        return;
    const Animator::StateInfo state = _animator->CurrentState(0);
    const ARAnimationClip* clip = controller->Clip(state.name);
    if (!clip)
        return;
    // Halfway through its state, a clip of 2 seconds is sampled at 1. The clamp holds the final
    // pose once the normalised time passes 1.
    const float seconds = Math::Clamp(state.normalisedTime, 0.f, 1.f) * clip->length;
    for (const ARAnimationClip::Track& track : clip->tracks) {
        const Ref<SceneObject> target =
            track.target.empty() ? Ref<SceneObject>(&GetObject()) : GetObject().FindChild(track.target);
        const std::vector<float> pose = Sample(track.keys, seconds);
        // Needs the time, position and yaw at least; a track without keys yields an empty pose and
        // is skipped here too.
        if (!target || pose.size() < 5)
            continue;
        target->SetLocalPosition({pose[1], pose[2], pose[3]});
        if (track.turns)
            target->SetLocalRotation(Math::AngleAxis(pose[4], Math::Up));
        if (pose.size() > 5)
            target->SetLocalScale(Vec3(pose[5]));
    }
}

} // namespace Nimbra
