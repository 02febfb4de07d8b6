/*
 * Runs a context manager with two recording contexts and four recording hooks that write into one
 * shared list of steps, so a test can compare the exact order of a switch. Switching is
 * asynchronous: a request finishes over several frames, and the helper Enter keeps updating the
 * manager and the engine until the result is done. The tests cover the order of events, refused
 * requests and a failed entry.
 */
#include "app/metastate/meta_state_context_manager.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
using testing::ElementsAre;
using Steps = std::vector<std::string>;

// Adds nothing but a distinct type, so that handing over the wrong kind of data can be told from
// handing over the right one.
struct Payload : MetaStateTransitionData {};

struct RecordingContext : MetaStateContext {
    RecordingContext(std::string name, Steps& steps) : name(std::move(name)), steps(steps) {}

    Routine EnterContextRoutine(AsyncResult result) override {
        steps.push_back("enter " + name);
        // Waiting a frame keeps the switch unfinished for a while, which gives the manager a
        // chance to tick a context too early.
        co_await NextFrame{};
        failure.empty() ? result->SetSuccess() : result->SetFailure(failure);
    }
    Routine ExitContextRoutine(AsyncResult result) override {
        steps.push_back("exit " + name);
        co_await NextFrame{};
        // Exits report failure on purpose: the switch from A to B must succeed all the same.
        result->SetFailure("ignored");
    }
    bool CanEnterContext() const override { return open; }
    void Update(float) override { ++updates; }

    std::string name;
    Steps& steps;
    std::string failure;
    bool open = true;
    int updates = 0;
};

class ContextSwitcherTest : public EngineTest {
protected:
    ContextSwitcherTest() {
        const auto hook = [this](const char* name) {
            // The generic parameter list lets one lambda serve the four hooks whatever arguments
            // they are called with; the empty Routine gives them nothing to wait for.
            return [this, name](auto&&...) {
                steps.push_back(name);
                return Routine();
            };
        };
        switcher.Init(hook("before enter"), hook("after enter"), hook("before exit"), hook("after exit"));
        switcher.RegisterContext("A", a, {});
        switcher.RegisterContext("B", b, {});
    }

    AsyncResult Enter(const std::string& id, std::shared_ptr<MetaStateTransitionData> data = {}) {
        const AsyncResult result = NewResult();
        switcher.EnterContext(id, std::move(data), result);
        // The manager is updated while the switch is in progress, which is what makes the later
        // check for zero context updates meaningful.
        while (!result->IsDone) {
            switcher.Update(FrameSeconds);
            Step();
        }
        return result;
    }

    // Must stay declared before the two contexts, since they keep a reference to it.
    Steps steps;
    std::shared_ptr<RecordingContext> a = std::make_shared<RecordingContext>("A", steps);
    std::shared_ptr<RecordingContext> b = std::make_shared<RecordingContext>("B", steps);
    MetaStateContextManager<MetaStateUserData, Payload> switcher;
};

TEST_F(ContextSwitcherTest, RunsTheHooksAroundExitAndEntryAndTicksNobodyMeanwhile) {
    EXPECT_TRUE(Enter("A", std::make_shared<Payload>())->DidSucceed);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("before enter", "enter A", "after enter"));
    EXPECT_TRUE(a->GetTransitionData<Payload>());

    EXPECT_TRUE(Enter("B", std::make_shared<MetaStateTransitionData>())->DidSucceed);
    EXPECT_THAT(steps, ElementsAre("before exit", "exit A", "after exit", "before enter", "enter B", "after enter"));
    EXPECT_EQ(switcher.GetPreviousContextType(), "A");
    // A has lost its payload on being left, and B never received its data, because the manager is
    // set up for Payload and was given the base type.
    EXPECT_FALSE(a->GetTransitionData<Payload>());
    EXPECT_FALSE(b->GetTransitionData<MetaStateTransitionData>());
    EXPECT_EQ(a->updates + b->updates, 0);

    switcher.Update(0);
    EXPECT_EQ(b->updates, 1);
    EXPECT_FLOAT_EQ(b->GetTimeSpentInContext(), FrameSeconds);
}

TEST_F(ContextSwitcherTest, RefusesWhatItCannotDo) {
    // Starts a switch without a result object and leaves it running, so that the next request
    // collides with it.
    switcher.EnterContext("A", {}, {});
    EXPECT_FALSE(Enter("B")->DidSucceed) << "while a switch runs";
    // Lets the entry into A finish; the refusals below need A as the settled current context.
    Step(3);
    steps.clear();
    b->open = false;
    // Three reasons for refusal: A is already current, B says it cannot be entered, and the last
    // id was not registered. None of them may run a hook.
    for (const char* id : {"A", "B", "unknown"})
        EXPECT_FALSE(Enter(id)->DidSucceed) << id;
    EXPECT_TRUE(steps.empty());
    // An id that is taken keeps its first context.
    EXPECT_FALSE(switcher.RegisterContext("A", b, {}));
    EXPECT_EQ(switcher.GetCurrentMetastateContext().Get(), a.get());
}

TEST_F(ContextSwitcherTest, AFailedEntryIsReportedAndCanBeLeft) {
    a->failure = "no track";
    EXPECT_EQ(Enter("A")->ErrorMessage, "no track");
    EXPECT_EQ(steps.back(), "after enter");
    // A failed entry does not roll back: the after-enter hook still runs and A stays current, so
    // it can be exited normally.
    EXPECT_EQ(switcher.GetCurrentContextType(), "A");
    EXPECT_TRUE(Enter("B")->DidSucceed);
}

} // namespace
} // namespace Testing
