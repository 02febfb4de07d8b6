#pragma once

#include "game.h"

#include <deque>

namespace Nimbra {

/// A developer's aid on a camera. Clicks in the middle of the screen step through slow motion and a frozen replay of
/// the camera's last poses (lower half), and through the frames of that replay (upper half).
class SlowmoDebugBehaviour : public Component {
public:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    enum class Mode { Normal, Slow, Replay };

    void OnClick(Vec2 viewportPoint);

    Mode _mode = Mode::Normal;
    /// The latest first.
    std::deque<Pose> _record;
    int _replayOffset = 0;
};

} // namespace Nimbra
