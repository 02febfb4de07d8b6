#pragma once

#include "app/performance/performance_summary.h"
#include "game.h"

namespace Nimbra::Performance {

/// Seconds that also pass within a frame, unlike those of the frame clock. A global.
struct ProfilingClock {
    std::function<double()> now = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
};

/// Takes the time at each phase of a frame. It is enabled only while it is tracking.
class PerformanceTrackerBehaviour : public Component {
public:
    void StartTracking();
    void StopTracking();
    /// None until the end of the frame after the one in which tracking started.
    const std::optional<FrameSummary>& LastFrameSummary() const { return _lastFrameSummary; }

    void OnAwake() override { SetEnabled(false); }
    /// For whoever runs fixed steps ahead of the frame's updates; the engine itself has none.
    void OnFixedUpdate();
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// Times are seconds of the profiling clock.
    struct Frame {
        double fixedTime = 0;
        double updateTime = 0;
        double afterUpdateTime = 0;
        uint16_t fixedCallCount = 0;
        uint16_t updateCallCount = 0;
    };

    Routine EndFrame();
    FrameSummary CreateSummaryFromFrame(double previousEnd, double end) const;

    uint16_t _trackingFrameNumber = 0;
    RoutineHandle _endFrame;
    Frame _currentFrame;
    std::optional<FrameSummary> _lastFrameSummary;
};

} // namespace Nimbra::Performance
