/*
 * Stamps the phases of a frame into the shared `_currentFrame`, which the `EndFrame` routine turns
 * into a summary and clears at the end of each frame. The update callbacks only write stamps;
 * durations are worked out once the frame is over.
 */
#include "app/performance/performance_tracker_behaviour.h"

namespace Nimbra::Performance {
namespace {

double Now() {
    return Global<ProfilingClock>().now();
}

// Subtracts in double before narrowing, as a float of the clock's full seconds could lose the
// milliseconds.
float MillisecondsBetween(double from, double to) {
    return static_cast<float>((to - from) * 1000);
}

} // namespace

void PerformanceTrackerBehaviour::StartTracking() {
    if (Enabled())
        return;
    _trackingFrameNumber = 0;
    _lastFrameSummary.reset();
    SetEnabled(true);
    _endFrame = StartRoutine(EndFrame());
}

void PerformanceTrackerBehaviour::StopTracking() {
    _endFrame.Stop();
    SetEnabled(false);
}

void PerformanceTrackerBehaviour::OnFixedUpdate() {
    // Only the first fixed step is stamped, so the span up to the update covers all steps of the
    // frame.
    if (_currentFrame.fixedCallCount++ == 0)
        _currentFrame.fixedTime = Now();
}

void PerformanceTrackerBehaviour::OnUpdate() {
    _currentFrame.updateTime = Now();
    ++_currentFrame.updateCallCount;
}

void PerformanceTrackerBehaviour::OnLateUpdate() {
    _currentFrame.afterUpdateTime = Now();
}

Routine PerformanceTrackerBehaviour::EndFrame() {
    // Tracking may start midway through a frame, so that frame is waited out and its end becomes
    // the first base.
    co_await EndOfFrame{};
    for (double previousEnd = Now();;) {
        _currentFrame = {};
        co_await EndOfFrame{};
        const double end = Now();
        ++_trackingFrameNumber;
        // The exchange passes on the old end and keeps the new one: ends at 10.000 and 10.016 give
        // 16 ms.
        _lastFrameSummary = CreateSummaryFromFrame(std::exchange(previousEnd, end), end);
    }
}

FrameSummary PerformanceTrackerBehaviour::CreateSummaryFromFrame(double previousEnd, double end) const {
    const Frame& frame = _currentFrame;
    return {
        .trackingFrameNumber = _trackingFrameNumber,
        .timeSinceLastFrameMs = MillisecondsBetween(previousEnd, end),
        .totalDurationWithoutPresentMs = MillisecondsBetween(frame.updateTime, end),
        .fixedUpdateDurationMs = frame.fixedCallCount > 0 ? MillisecondsBetween(frame.fixedTime, frame.updateTime) : 0,
        .updateDurationMs = MillisecondsBetween(frame.updateTime, frame.afterUpdateTime),
        .renderDurationMs = MillisecondsBetween(frame.afterUpdateTime, end),
        .fixedCallCount = frame.fixedCallCount,
        .updateCallCount = frame.updateCallCount,
    };
}

} // namespace Nimbra::Performance
