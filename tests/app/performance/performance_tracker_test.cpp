/*
 * Runs the performance tracker on a made-up clock, so that the frame times a test lists turn into
 * exact averages, shares and hitch counts. The fixture puts its own clock in place of the
 * profiling one and moves it on inside the update and draw callbacks; Play takes the tracker
 * through a whole run on top of that. The remaining tests cover the written report, the static
 * tracker that follows a race, and the histogram by itself.
 */
#include "app/performance/performance_tracker.h"

#include "app/performance/nimbra_performance_tracker.h"
#include "platform/files.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
using namespace Performance;

/// Frames take as long as the test says: 2 ms of updates, the rest drawing, then 5 ms of waiting.
class PerformanceTest : public EngineTest {
protected:
    PerformanceTest() {
        Global<ProfilingClock>().now = [this] { return _seconds; };
        runtime.Animating.Add(this, [this] { _seconds += 0.002; });
        // The frame time includes the 2 ms of updates, so drawing gets the rest: a 20 ms frame
        // adds (20 - 2) / 1000 = 0.018 s here.
        runtime.Drawing.Add(this, [this] { _seconds += (_frameMs - 2) / 1000; });
    }

    // The first Step and Update only set the starting point, so the run has as many frames as
    // framesMs has values. The wait is added outside Step and therefore counts in the whole frame
    // time alone.
    void Play(const std::vector<double>& framesMs, bool recordPerFrame = false) {
        tracker.StartTracking(recordPerFrame);
        Step();
        tracker.Update();
        for (const double frameMs : framesMs) {
            _seconds += 0.005;
            _frameMs = frameMs;
            Step();
            tracker.Update();
        }
        tracker.StopTracking();
    }

    Ref<SceneObject> root = SceneObject::Create("Root");
    PerformanceTracker tracker{*root};

private:
    double _seconds = 0;
    double _frameMs = 10;
};

TEST_F(PerformanceTest, SumsUpARun) {
    // The ten values add up to 2000 ms, hence the average of 200, or 205 with the waits.
    Play({10, 20, 34, 36, 60, 200, 20, 400, 600, 620});
    const Summary run = tracker.GetSummary();

    EXPECT_EQ(run.frameCount, 10);
    EXPECT_EQ(run.frameNumber, 10);
    EXPECT_NEAR(run.minFrameTimeMs, 10, 1e-3);
    EXPECT_NEAR(run.maxFrameTimeMs, 620, 1e-3);
    EXPECT_NEAR(run.averageFrameDurationMs, 200, 1e-3);
    EXPECT_NEAR(run.averageWholeFrameDurationMs, 205, 1e-3);
    EXPECT_NEAR(run.averageUpdateDurationMs, 2, 1e-3);
    EXPECT_NEAR(run.averageRenderDurationMs, 198, 1e-3);
    EXPECT_EQ((std::array{run.percFramesUnder16_6Ms, run.percFramesUnder33_3Ms, run.percFramesUnder35_0Ms,
                          run.percFramesUnder40_0Ms, run.percFramesUnder50_0Ms}),
              (std::array{0.1f, 0.3f, 0.4f, 0.5f, 0.5f}));
    EXPECT_EQ(run.hitchCount, 5) << "36 after 34 and 620 after 600 are slow, but no jumps";
    // A jump counts only in the highest band it reaches: 200, 400 and 600 give one each.
    EXPECT_EQ((std::array{run.hitchesOver150_0ms, run.hitchesOver300_0ms, run.hitchesOver500_0ms}),
              (std::array{1, 1, 1}));
    EXPECT_EQ(tracker.GetLastSnapshotSummary().frameCount, 9) << "the first second ends in the ninth frame";
}

TEST_F(PerformanceTest, ARunWithoutFramesIsAllZeros) {
    // The run with a frame comes first so that the empty one has figures to clear.
    Play({50});
    Play({});
    const Summary run = tracker.GetSummary();
    EXPECT_EQ(run.frameCount, 0);
    EXPECT_EQ(run.averageFrameDurationMs, 0);
    EXPECT_EQ(run.percFramesUnder50_0Ms, 0);
    EXPECT_EQ(run.minFrameTimeMs, 0);
}

TEST_F(PerformanceTest, WritesAReport) {
    Provide(std::make_shared<Platform::AppInfo>("1", folder.Path()));
    Play({20, 180}, true);
    tracker.WritePerformanceDataToFile("Quality,2");

    const auto report = Platform::Files::ReadText(folder.Path() / "Performance/2027-01-3_12-00-00.csv");
    ASSERT_TRUE(report);
    EXPECT_THAT(*report, testing::StartsWith("Avg. vsynced frame time (ms), 105.0\nAvg. frame time (ms), 100.0\n"));
    EXPECT_THAT(*report, testing::HasSubstr("% frames under 50.0ms, 50.0\nHitches over 150.0ms, 1\n"));
    EXPECT_THAT(*report, testing::HasSubstr("\n\nQuality,2\n\nFrame Number, "));
    EXPECT_THAT(*report, testing::EndsWith("\n2, 185.00, 180.00, 0.00, 2.00, 178.00, 0, 1\n"));
}

TEST_F(PerformanceTest, TheRacesSummaryIsThereOnceItHasEnded) {
    EXPECT_FALSE(NimbraPerformanceTracker::StartTracking(false));
    NimbraPerformanceTracker::Init(*root);
    NimbraPerformanceTracker::OnRaceStart();
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        NimbraPerformanceTracker::Update();
    }
    EXPECT_FALSE(NimbraPerformanceTracker::TryGetSummary());
    NimbraPerformanceTracker::OnRaceEnd();
    // Four updates give three frames, since the first one is the starting point.
    EXPECT_EQ(NimbraPerformanceTracker::TryGetSummary().value().frameCount, 3);
    NimbraPerformanceTracker::DeInit();
    EXPECT_FALSE(NimbraPerformanceTracker::TryGetSummary());
}

TEST(Histogram, ABoundBelongsToTheBinAboveIt) {
    Histogram histogram({20, 0, 10});
    EXPECT_FALSE(histogram.AddValue(0));
    EXPECT_FALSE(histogram.AddValue(20));
    for (const uint64_t value : {9, 10, 10, 19})
        EXPECT_TRUE(histogram.AddValue(value));
    // Three of the four accepted values, 10, 10 and 19, lie in the upper bin; the refused 0 and 20
    // are not part of the total.
    EXPECT_EQ(histogram.CalculateBinPercentage(1), 0.75f);
    EXPECT_EQ(histogram.BinCount(2), std::nullopt);
    histogram.Reset();
    EXPECT_EQ(histogram.CalculateAccumulatedBinPercentage(1), 0.0f);
    EXPECT_FALSE(Histogram({5}).AddValue(6));
}

} // namespace
} // namespace Testing
