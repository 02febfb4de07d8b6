/*
 * Collects the timing component's frame summaries into a summary of the whole run and another that
 * starts afresh about every second. `StartTracking` clears the run, `Update` then takes in one
 * frame per call, and `StopTracking` leaves the figures in place for `GetSummary` and the report.
 * Single frames are kept only when asked for.
 */
#include "app/performance/performance_tracker.h"

#include "platform/files.h"

namespace Nimbra::Performance {
namespace {

constexpr double SnapshotSeconds = 1;
constexpr float TargetFrameTimeMs = 33.3333f;
constexpr float FrameTimeRatioForHitch = 1.2f;
// At 30 frames a second this is room for four minutes, and the limit below is ten.
constexpr size_t InitialCapacityPerFrameRecording = 7200;
constexpr size_t MaxCapacityPerFrameRecording = 18000;

/// Year, day, then the month without a leading zero.
std::string ReportName(DateTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{}-{}_{}.csv", FormatDate(time, "yyyy-dd"), static_cast<unsigned>(date.month()),
                       FormatDate(time, "HH-mm-ss"));
}

} // namespace

PerformanceTracker::PerformanceTracker(SceneObject& root)
    : _timing(SceneObject::Create("PerformanceTracker", root)->AddComponent<PerformanceTrackerBehaviour>()) {}

PerformanceTracker::~PerformanceTracker() {
    StopTracking();
}

void PerformanceTracker::StartTracking(bool recordPerFrameData) {
    // Ends a run that is still going, so starting twice begins anew.
    StopTracking();
    _run = {};
    _snapshot = {};
    _lastSnapshotSeconds = Global<ProfilingClock>().now();
    _recordedFrameSummaries.clear();
    if (recordPerFrameData)
        _recordedFrameSummaries.reserve(InitialCapacityPerFrameRecording);
    _recordPerFrameData = recordPerFrameData;
    _tracking = true;
    _timing->StartTracking();
}

void PerformanceTracker::StopTracking() {
    // The flag is cleared even when the timing component is already gone, and a second stop does
    // nothing.
    if (std::exchange(_tracking, false) && _timing)
        _timing->StopTracking();
}

void PerformanceTracker::Update() {
    if (!_tracking)
        return;
    const double now = Global<ProfilingClock>().now();
    const std::optional<FrameSummary>& frame = _timing->LastFrameSummary();
    if (!frame) {
        // Until the first frame is complete the snapshot's start moves along, so the empty wait
        // doesn't count towards its second.
        _lastSnapshotSeconds = now;
        return;
    }

    // At the limit only the recording ends; the summaries go on taking frames.
    if (_recordPerFrameData && _recordedFrameSummaries.size() < MaxCapacityPerFrameRecording)
        _recordedFrameSummaries.push_back(*frame);
    // Must come before `_lastFrameDurationMs` is overwritten below, or the frame would be compared
    // with itself and never be a hitch.
    const bool isHitch = IsHitch(frame->totalDurationWithoutPresentMs);
    _run.Add(*frame, isHitch);
    _snapshot.Add(*frame, isHitch);
    _lastFrameDurationMs = frame->totalDurationWithoutPresentMs;

    if (now - _lastSnapshotSeconds >= SnapshotSeconds) {
        // Puts an empty builder in place and finishes the old one, so no frame is in two
        // snapshots.
        _lastSnapshotSummary = std::exchange(_snapshot, {}).Finish();
        _lastSnapshotSeconds = now;
    }
}

bool PerformanceTracker::IsHitch(float durationMs) const {
    // Both conditions must hold. After a frame of 30 ms the bar is 36, so 37 is a hitch and 35 is
    // not; after one of 50 ms it is 60, so steadily slow frames are not hitches.
    return durationMs > TargetFrameTimeMs && durationMs > _lastFrameDurationMs * FrameTimeRatioForHitch;
}

void PerformanceTracker::WritePerformanceDataToFile(const std::string& additionalInformation) const {
    const auto file = Service<Platform::AppInfo>().persistentDataPath / "Performance" / ReportName(Time::LocalNow());
    if (!Platform::Files::Write(file, Report(additionalInformation), Platform::Files::Access::OwnerOnly))
        Log::Error("The performance report {} could not be written", file.string());
}

std::string PerformanceTracker::Report(const std::string& additionalInformation) const {
    const Summary summary = GetSummary();
    // The labels end in a comma, which separates the two columns. Shares are turned into
    // percentages here: 0.957 is written as 95.7.
    const std::pair<const char*, float> measures[] = {
        {"Avg. vsynced frame time (ms), ", summary.averageWholeFrameDurationMs},
        {"Avg. frame time (ms), ", summary.averageFrameDurationMs},
        {"Avg. update time (ms), ", summary.averageUpdateDurationMs},
        {"Avg. fixed update time (ms), ", summary.averageFixedUpdateDurationMs},
        {"Avg. render time (ms), ", summary.averageRenderDurationMs},
        {"% frames under 33.3ms, ", summary.percFramesUnder33_3Ms * 100},
        {"% frames under 40.0ms, ", summary.percFramesUnder40_0Ms * 100},
        {"% frames under 50.0ms, ", summary.percFramesUnder50_0Ms * 100},
    };
    std::string report;
    for (const auto& [label, value] : measures)
        report += fmt::format("{}{:.1f}\n", label, value);
    report += fmt::format("Hitches over 150.0ms, {}\nHitches over 300.0ms, {}\nHitches over 500.0ms, {}\n",
                          summary.hitchesOver150_0ms, summary.hitchesOver300_0ms, summary.hitchesOver500_0ms);

    if (!additionalInformation.empty())
        report += "\n" + additionalInformation + "\n";
    // The table appears only if frames were recorded. It may hold fewer frames than the averages
    // above cover, as recording has a limit.
    if (!_recordedFrameSummaries.empty())
        report += "\nFrame Number, Frame time (vsynced) (ms), Frame time (ms), Fixed update duration (ms), "
                  "Update duration (ms), Render duration (ms), Fixed update call count, Update call count\n";
    for (const FrameSummary& frame : _recordedFrameSummaries) {
        report +=
            fmt::format("{}, {:.2f}, {:.2f}, {:.2f}, {:.2f}, {:.2f}, {}, {}\n", frame.trackingFrameNumber,
                        frame.timeSinceLastFrameMs, frame.totalDurationWithoutPresentMs, frame.fixedUpdateDurationMs,
                        frame.updateDurationMs, frame.renderDurationMs, frame.fixedCallCount, frame.updateCallCount);
    }
    return report;
}

} // namespace Nimbra::Performance
