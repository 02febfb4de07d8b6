/*
 * Records the object's local pose in each late update and, while replaying, puts a recorded pose
 * back instead. Nothing is added during a replay, so the offset keeps pointing at the same frame
 * until a click moves it.
 */
#include "carview/effects/slowmo_debug_behaviour.h"

#include "engine/input/input.h"

namespace Nimbra {
namespace {

constexpr size_t RecordedFrames = 120;
// Indexed by `Mode`, so the order and number must match that enum.
constexpr float TimeScales[] = {1, 0.1f, 0.000001f};

} // namespace

REGISTER_COMPONENT(SlowmoDebugBehaviour);

void SlowmoDebugBehaviour::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            OnClick(touch.position / Input::ScreenSize());
    }
}

void SlowmoDebugBehaviour::OnClick(Vec2 viewportPoint) {
    // Only the middle half of the width counts, from 0.25 to 0.75.
    if (std::abs(viewportPoint.x - 0.5f) > 0.25f)
        return;
    if (viewportPoint.y < 0.5f) {
        const size_t next = (static_cast<size_t>(_mode) + 1) % std::size(TimeScales);
        _mode = static_cast<Mode>(next);
        Time::SetScale(TimeScales[next]);
    } else if (!_record.empty()) {
        // The latest pose is at the front, so the left side steps back in time and the right side
        // forward.
        const int step = viewportPoint.x < 0.5f ? 1 : -1;
        _replayOffset = std::clamp(_replayOffset + step, 0, static_cast<int>(_record.size()) - 1);
    }
}

void SlowmoDebugBehaviour::OnLateUpdate() {
    SceneObject& object = GetObject();
    if (_mode != Mode::Replay || _record.empty()) {
        _record.push_front({object.LocalPosition(), object.LocalRotation()});
        // Drops the oldest pose once there are more than 120.
        _record.resize(std::min(_record.size(), RecordedFrames));
        return;
    }
    const Pose& pose = _record[static_cast<size_t>(_replayOffset)];
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
}

} // namespace Nimbra
