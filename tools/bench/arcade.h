#pragma once

#include <functional>

namespace ArcadeBench {

struct ArcadeFigures {
    double fps = 0;
    /// The 99th percentile of a frame's game logic and physics step.
    double logicP99Milliseconds = 0;
};

/// Plays hoops in the portal arcade with a drive-by every two seconds, physics on, and measures it. `frame` steps one
/// paced frame; `until` steps paced frames until its condition holds.
ArcadeFigures MeasureArcade(const std::function<void()>& frame,
                            const std::function<void(const char*, const std::function<bool()>&)>& until);

} // namespace ArcadeBench
