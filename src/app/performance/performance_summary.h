#pragma once

#include "app/performance/histogram.h"

namespace Nimbra::Performance {

/// How long the phases of one frame took.
struct FrameSummary {
    uint16_t trackingFrameNumber = 0;
    float timeSinceLastFrameMs = 0;
    float totalDurationWithoutPresentMs = 0;
    float fixedUpdateDurationMs = 0;
    float updateDurationMs = 0;
    float renderDurationMs = 0;
    uint16_t fixedCallCount = 0;
    uint16_t updateCallCount = 0;
};

/// The figures of a run of frames. A "whole" frame includes the wait for presentation.
struct Summary {
    int frameNumber = 0;
    int frameCount = 0;
    int fixedUpdateCount = 0;
    int hitchCount = 0;

    double totalWholeFrameTimeMs = 0;
    double totalFrameTimeMs = 0;
    double totalUpdateTimeMs = 0;
    double totalFixedUpdateTimeMs = 0;
    double totalRenderTimeMs = 0;
    float minFrameTimeMs = 0;
    float maxFrameTimeMs = 0;

    float averageWholeFrameDurationMs = 0;
    float averageFrameDurationMs = 0;
    float averageUpdateDurationMs = 0;
    float averageFixedUpdateDurationMs = 0;
    float averageRenderDurationMs = 0;
    float averageFixedUpdatesPerFrame = 0;

    // Fractions, 0 to 1.
    float percFramesUnder16_6Ms = 0;
    float percFramesUnder33_3Ms = 0;
    float percFramesUnder35_0Ms = 0;
    float percFramesUnder40_0Ms = 0;
    float percFramesUnder45_0Ms = 0;
    float percFramesUnder50_0Ms = 0;

    // A hitch counts under the highest of these limits that it reaches.
    int hitchesOver150_0ms = 0;
    int hitchesOver300_0ms = 0;
    int hitchesOver500_0ms = 0;
};

/// Gathers frames into a summary.
class SummaryBuilder {
public:
    SummaryBuilder();

    void Add(const FrameSummary& frame, bool isHitch);
    Summary Finish() const;

private:
    Summary _totals;
    Histogram _frameTimeUsHistogram;
    Histogram _hitchUsHistogram;
};

} // namespace Nimbra::Performance
