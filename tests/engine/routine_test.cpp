/*
 * Tests coroutines that a host resumes frame by frame, and events that call handlers on behalf of
 * owners. The routines write notes with the frame number into a shared trace, so one comparison
 * checks both order and timing. Several tests destroy or stop something while it is in use, to pin
 * down what still runs afterwards.
 */
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;
using RoutineTest = EngineTest;

template <class Wait>
Routine NoteAfter(Wait wait, Trace* trace, std::string note) {
    co_await wait;
    trace->push_back(fmt::format("{}@{}", note, Time::Frame()));
}

Routine Throw() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

struct Worker : Object {
    // The count rises only after a wait has ended, so starting the routine leaves it at 0 and two
    // frames make it 2.
    Routine Count(int* count) {
        for (;; ++*count)
            co_await NextFrame{};
    }

    void Note() { trace->push_back("method"); }

    Trace* trace = nullptr;
};

TEST_F(RoutineTest, EachKindOfWaitEndsInItsOwnFrame) {
    Trace trace;
    RoutineHost host;
    // At half speed 0.045 scaled seconds last 0.09 real ones, hence frame 6 where the real wait
    // ends in frame 3. A condition that already holds does not wait at all, while zero seconds
    // still wait for the next frame.
    Time::SetScale(0.5f);
    host.Start(NoteAfter(Seconds{0.045}, &trace, "scaled"));
    host.Start(NoteAfter(RealSeconds{0.045}, &trace, "real"));
    host.Start(NoteAfter(EndOfFrame{}, &trace, "end"));
    host.Start(NoteAfter(Seconds{0}, &trace, "zero"));
    host.Start(NoteAfter(Until{[] { return true; }}, &trace, "finished"));
    Step(10);
    EXPECT_THAT(trace, ElementsAre("finished@0", "zero@1", "end@1", "real@3", "scaled@6"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    Trace trace;
    RoutineHost host;
    // The pointers are parameters because a coroutine keeps copies of those; captures would live
    // in the temporary lambda, which is gone after this statement.
    host.Start([](RoutineHost* own, Trace* notes) -> Routine {
        own->StopAll();
        co_await NoteAfter(Until{[] { return true; }}, notes, "nested");
        co_await NoteAfter(NextFrame{}, notes, "too late");
    }(&host, &trace));
    Step(2);
    EXPECT_THAT(trace, ElementsAre("nested@0"));
}

TEST_F(RoutineTest, AMethodIsNotResumedOnceItsObjectIsGoneAndItsCallerCarriesOn) {
    int count = 0;
    auto worker = std::make_unique<Worker>();
    RoutineHost host;
    // Count reaches 2, then its object goes. The nested routine is dropped rather than resumed,
    // and the caller continues and adds 100.
    const RoutineHandle caller = host.Start([](Routine nested, int* total) -> Routine {
        co_await std::move(nested);
        *total += 100;
    }(worker->Count(&count), &count));
    Step(2);
    worker.reset();
    Step(2);
    EXPECT_EQ(count, 102);
    EXPECT_FALSE(caller.IsRunning());
}

TEST_F(RoutineTest, AnEscapingExceptionIsAFaultThatEndsOnlyItsRoutine) {
    Trace trace;
    RoutineHost host;
    host.Start([](Trace* notes) -> Routine {
        co_await Throw();
        notes->push_back("after the throw");
    }(&trace));
    host.Start(NoteAfter(NextFrame{}, &trace, "neighbour"));
    Step(2);
    EXPECT_THAT(trace, ElementsAre("neighbour@1"));
    // The exception leaves Throw through the awaiting routine, ends that one too and is kept as a
    // fault for the test to take.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST(EventTest, HandlersRunOverASnapshotAndDeadOwnersAreSkipped) {
    Trace trace;
    Worker twice;
    twice.trace = &trace;
    auto doomed = std::make_unique<Worker>();
    auto event = std::make_unique<Event<>>();

    // Runs first and destroys both a later handler's owner and the event being called. The call
    // must therefore work on its own copy of the handlers and check each owner before running it.
    event->Add(&twice, [&] {
        doomed.reset();
        event.reset();
    });
    for (int i = 0; i < 3; ++i)
        event->Add(&twice, &Worker::Note);
    event->Add(doomed.get(), &Worker::Note);
    // Removes one of the three equal handlers, so two notes remain.
    event->Remove(&twice, &Worker::Note);
    (*event)();
    EXPECT_THAT(trace, ElementsAre("method", "method"));
}

} // namespace
} // namespace Testing
