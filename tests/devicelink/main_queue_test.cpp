/*
 * Checks in which frame, in what order and whether at all the main queue runs its actions. Each
 * action appends a mark to one string, which the tests compare after stepping; 'x' marks those
 * that must never run.
 */
#include "devicelink/sdk/main_queue.h"
#include "support/engine_fixture.h"

#include <thread>

namespace Testing {
namespace {

using Kolo::MainQueue;

class MainQueueTest : public EngineTest {
protected:
    MainQueueTest() { MainQueue::Create(false); }

    MainQueue::Action Note(char mark) {
        return [=, this] { ran += mark; };
    }

    std::string ran;
};

TEST_F(MainQueueTest, RunsActionsInOrderAndLeavesThoseBehindAFailureForTheNextFrame) {
    const Ref<MainQueue> queue = MainQueue::Shared();
    queue->Execute(Note('x'));
    // Drops what was queued before it, so the first 'x' never runs.
    queue->Config();
    // 'b' is queued only while this action runs, so it lands behind 'a', yet in the same frame.
    queue->Execute([&] { queue->Execute(Note('b')); });
    std::jthread([&] { queue->Execute(Note('a')); }).join();
    Step();
    EXPECT_EQ(ran, "ab");

    queue->Execute([] { throw std::runtime_error("broken"); });
    queue->Execute(Note('c'));
    Step();
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(ran, "ab");
    Step();
    EXPECT_EQ(ran, "abc");
}

TEST_F(MainQueueTest, DropsWhatIsPostedWhileThereIsNoQueue) {
    MainQueue::Destroy();
    // Lost for good: the next queue does not receive it.
    MainQueue::GetInbox()->Post(Note('x'));
    MainQueue::Create(false);
    MainQueue::GetInbox()->Post(Note('a'));
    Step(2);
    EXPECT_EQ(ran, "a");
}

TEST_F(MainQueueTest, TimersWaitTheirExactGameTimeAndDelaysIgnoreTheTimeScale) {
    const Ref<MainQueue> queue = MainQueue::Shared();
    queue->StartCancellableTimer(100, "replaced", Note('x'));
    // The same name replaces the timer of 100.
    queue->StartCancellableTimer(1500, "replaced", Note('t'));
    queue->StartCancellableTimer(100, "stopped", Note('x'));
    queue->StopCancellableTimer("stopped");
    queue->ExecuteAfter(1000, Note('d'));

    // Game time stands still for two seconds, so only the delay 'd' passes. The timer then needs
    // its full 1.5 seconds: not yet due at 1.4, done at 1.6.
    Time::SetScale(0);
    StepSeconds(2);
    Time::SetScale(1);
    StepSeconds(1.4);
    EXPECT_EQ(ran, "d");
    StepSeconds(0.2);
    EXPECT_EQ(ran, "dt");
}

} // namespace
} // namespace Testing
