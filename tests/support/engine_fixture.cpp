/*
 * Steps a test through game frames on a manual clock while a log sink gathers every line and sets
 * the faults apart. The constructor installs the sink, and the destructor removes it and turns
 * each fault still held into a test failure. All waiting comes down to Step, which lets background
 * work finish, moves the clock and then runs the runtime for one frame. The sink and the readers
 * of the log share a mutex.
 */
#include "support/engine_fixture.h"

#include "engine/core/background_work.h"
#include "main/game_instance.h"

#include <thread>

namespace Testing {
using namespace std::chrono_literals;

SteppedTest::SteppedTest()
    : clock(std::make_shared<ManualClock>(std::chrono::sys_days(std::chrono::March / 1 / 2027) + 12h)) {
    Log::SetSink([this, echo = std::getenv("QELVO_LOG") != nullptr](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(_logMutex);
        _log.emplace_back(message);
        // A fault that recurs every frame is kept, and later reported, once.
        if (level == Log::Level::Fault && std::ranges::count(_faults, message) == 0)
            _faults.emplace_back(message);
        if (echo)
            fmt::print(stderr, "[log] {}\n", message);
    });
}

SteppedTest::~SteppedTest() {
    // The sink captures this object, so it goes before the members it writes to.
    Log::SetSink({});
    for (const std::string& fault : _faults)
        ADD_FAILURE() << "Fault: " << fault;
}

void SteppedTest::AwaitBackgroundWork() {
    // Measured in real time, since the game's clock stands still during the wait.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (BackgroundWork::AnyPending()) {
        if (Host* host = FindService<Host>())
            host->PumpEvents();
        std::this_thread::sleep_for(100us);
        // With the hold off, a frame waits for one short sleep at most and then runs beside the
        // pending work.
        if (!holdClock)
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Background work does not end; switch holdClock off if it is meant to stall");
    }
}

void SteppedTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AwaitBackgroundWork();
        // At 1/60 s a frame moves the clock by 16667 microseconds.
        clock->Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(frameSeconds)));
        Service<Runtime>().Step(frameSeconds);
    }
}

void SteppedTest::StepSeconds(double seconds) {
    Step(Math::RoundToInt(seconds / frameSeconds));
}

void SteppedTest::StepUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 30 s at 1/60 s
    // allows 1800 frames, and one that comes true on the 1800th still counts.
    for (int framesLeft = Math::RoundToInt(seconds / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}.\n{}", seconds, what, DescribeScreen()));
        Step();
    }
}

void SteppedTest::Run(Routine routine, double seconds) {
    RoutineHost host;
    const RoutineHandle handle = host.Start(std::move(routine));
    StepUntil("a routine to end", [&] { return !handle.IsRunning(); }, seconds);
}

bool SteppedTest::Logged(std::string_view text) const {
    const std::scoped_lock lock(_logMutex);
    return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> SteppedTest::TakeFaults() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_faults, {});
}

EngineTest::EngineTest() {
    for (const char* root : {"assets", "resources", "fixtures"})
        Resources::AddRoot(Main::GameInstance::ShareFolder() / root);
}

} // namespace Testing
