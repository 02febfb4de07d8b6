/*
 * Adds up frames one at a time and works out averages and shares only when asked. `Add` feeds the
 * running totals and two histograms in microseconds; `Finish` works on a copy of the totals, so
 * more frames can be added afterwards.
 */
#include "app/performance/performance_summary.h"

#include "app/performance/time_conversion.h"

#include <algorithm>
#include <limits>

namespace Nimbra::Performance {
namespace {

constexpr uint64_t NoLimit = std::numeric_limits<uint64_t>::max();

} // namespace

// Eight bounds make seven frame time bins, 0 to 6, and six make five hitch bins, 0 to 4. `Finish`
// picks bins by index, so a changed bound means changed indices there.
SummaryBuilder::SummaryBuilder()
    : _frameTimeUsHistogram({0, 16'666, 33'333, 35'000, 40'000, 45'000, 50'000, NoLimit}),
      _hitchUsHistogram({0, 50'000, 150'000, 300'000, 500'000, NoLimit}) {}

void SummaryBuilder::Add(const FrameSummary& frame, bool isHitch) {
    const float duration = frame.totalDurationWithoutPresentMs;
    // The first frame sets both extremes; otherwise the minimum would stay at its initial 0.
    const bool isFirst = _totals.frameCount++ == 0;
    _totals.frameNumber = frame.trackingFrameNumber;
    _totals.minFrameTimeMs = isFirst ? duration : std::min(_totals.minFrameTimeMs, duration);
    _totals.maxFrameTimeMs = isFirst ? duration : std::max(_totals.maxFrameTimeMs, duration);
    _totals.totalWholeFrameTimeMs += frame.timeSinceLastFrameMs;
    _totals.totalFrameTimeMs += duration;
    _totals.totalUpdateTimeMs += frame.updateDurationMs;
    _totals.totalFixedUpdateTimeMs += frame.fixedUpdateDurationMs;
    _totals.totalRenderTimeMs += frame.renderDurationMs;
    _totals.fixedUpdateCount += frame.fixedCallCount;

    const uint64_t microseconds = TimeConversion::MillisecondsToMicroseconds(duration);
    _frameTimeUsHistogram.AddValue(microseconds);
    if (isHitch) {
        ++_totals.hitchCount;
        _hitchUsHistogram.AddValue(microseconds);
    }
}

Summary SummaryBuilder::Finish() const {
    Summary summary = _totals;
    // Takes a double so that counts divide without rounding: 3 fixed updates in 2 frames give 1.5.
    const auto perFrame = [&](double total) {
        return summary.frameCount > 0 ? static_cast<float>(total / summary.frameCount) : 0.0f;
    };
    summary.averageWholeFrameDurationMs = perFrame(summary.totalWholeFrameTimeMs);
    summary.averageFrameDurationMs = perFrame(summary.totalFrameTimeMs);
    summary.averageUpdateDurationMs = perFrame(summary.totalUpdateTimeMs);
    summary.averageFixedUpdateDurationMs = perFrame(summary.totalFixedUpdateTimeMs);
    summary.averageRenderDurationMs = perFrame(summary.totalRenderTimeMs);
    summary.averageFixedUpdatesPerFrame = perFrame(summary.fixedUpdateCount);

    // Bins 0 to 1 end at 33,333 microseconds, so `upTo(1)` is the share of frames below that.
    const auto upTo = [&](int bin) { return *_frameTimeUsHistogram.CalculateAccumulatedBinPercentage(bin); };
    summary.percFramesUnder16_6Ms = upTo(0);
    summary.percFramesUnder33_3Ms = upTo(1);
    summary.percFramesUnder35_0Ms = upTo(2);
    summary.percFramesUnder40_0Ms = upTo(3);
    summary.percFramesUnder45_0Ms = upTo(4);
    summary.percFramesUnder50_0Ms = upTo(5);

    // Single bins, not running sums: a hitch of 320 ms is counted in bin 3 only.
    summary.hitchesOver150_0ms = *_hitchUsHistogram.BinCount(2);
    summary.hitchesOver300_0ms = *_hitchUsHistogram.BinCount(3);
    summary.hitchesOver500_0ms = *_hitchUsHistogram.BinCount(4);
    return summary;
}

} // namespace Nimbra::Performance
