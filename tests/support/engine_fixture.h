#pragma once

#include "engine/core/temporary_folder.h"
#include "engine/runtime.h"
#include "game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace Testing {
using namespace Engine;

inline constexpr float FrameSeconds = 1.0f / 60;

/// Steps frames on a clock of its own, and fails the test on any fault in the log, QML warnings included.
class SteppedTest : public testing::Test, public Object {
protected:
    SteppedTest();
    ~SteppedTest() override;

    /// Before each frame, waits for background work, unless `holdClock` is off.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds. When it does not within the game time given, the test ends, saying what it
    /// waited for and what was on screen.
    void StepUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    /// Runs a routine to its end.
    void Run(Routine routine, double seconds = 30);

    /// Whether a line containing the text was logged, at any level.
    bool Logged(std::string_view text) const;
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    virtual std::string DescribeScreen() const { return {}; }

    TemporaryFolder folder{"qelvo-test"};
    /// Starts on Monday, 1 March 2027, at noon, and follows the frames.
    std::shared_ptr<ManualClock> clock;
    /// Switch off while a stand-in is told to stall.
    bool holdClock = true;
    /// The game time that each frame takes; longer stands for a phone under load.
    float frameSeconds = FrameSeconds;

private:
    void AwaitBackgroundWork();

    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::vector<std::string> _faults;
};

/// The engine alone: routines, scene objects and data assets, with nothing to show and no services.
class EngineTest : public SteppedTest {
protected:
    EngineTest();

    Runtime runtime{clock};
};

} // namespace Testing
