#pragma once

#include "app/performance/performance_tracker_behaviour.h"

namespace Nimbra::Performance {

/// Sums up how long the frames of a run take: over the whole run, and second by second.
class PerformanceTracker {
public:
    /// Puts its timing component on a new child of the root.
    explicit PerformanceTracker(SceneObject& root);
    PerformanceTracker(const PerformanceTracker&) = delete;
    ~PerformanceTracker();

    void StartTracking(bool recordPerFrameData);
    void StopTracking();
    bool IsTracking() const { return _tracking; }
    /// Once a frame; it takes in the last completed one.
    void Update();

    Summary GetSummary() const { return _run.Finish(); }
    const Summary& GetLastSnapshotSummary() const { return _lastSnapshotSummary; }
    /// Writes a CSV report into "Performance" in the data folder.
    void WritePerformanceDataToFile(const std::string& additionalInformation) const;

private:
    bool IsHitch(float durationMs) const;
    std::string Report(const std::string& additionalInformation) const;

    Ref<PerformanceTrackerBehaviour> _timing;
    bool _tracking = false;
    SummaryBuilder _run;
    SummaryBuilder _snapshot;
    Summary _lastSnapshotSummary;
    double _lastSnapshotSeconds = 0;
    /// Kept from one run to the next.
    float _lastFrameDurationMs = 0;
    bool _recordPerFrameData = false;
    std::vector<FrameSummary> _recordedFrameSummaries;
};

} // namespace Nimbra::Performance
