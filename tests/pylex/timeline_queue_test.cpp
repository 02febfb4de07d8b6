/*
 * Checks the queue that plays timelines one after another, the random set that picks its own next
 * timeline, and the attract animations that start when the player is idle. The queue moves only
 * when its Update is called, either by the frame hook that Drive installs or by hand in the test.
 * Steps record their start and end callbacks in two lists, and props in the scene show which step
 * is active. Simulated frames provide the time, so waits are counted in frames or simulated
 * seconds.
 */
#include "engine/animation/timeline.h"
#include "pylex/modes/pylex_attract_animations.h"
#include "pylex/modes/pylex_random_playables_behaviour.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using QueueData = PylexPlayableDirectorQueue::QueueData;

class PylexTimelineQueueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Show("pylex/Timelines");
        queue.Init();
    }
    // Updates the queue at each frame start. Tests that do not call this must call queue.Update
    // themselves before they check its state.
    void Drive() {
        Service<Runtime>().FrameStarted.Add(this, [this] { queue.Update(); });
    }
    void TearDown() override {
        queue.DeInit();
        GameTest::TearDown();
    }

    Ref<PlayableDirector> Director(std::string_view name) const {
        return scene->FindChild(name)->GetComponentInChildren<PlayableDirector>(true);
    }
    Ref<SceneObject> Object(std::string_view name) const { return scene->FindChild(name); }
    // One prop fills both object parameters, so it comes on with the step and goes off when the
    // step ends or the queue stops. The name is the argument of both callbacks, so the two lists
    // show which steps started and ended, and in what order.
    QueueData StepOf(std::string_view name, bool wait, std::string_view prop) {
        return QueueData(
            Director(name), wait, Object(prop), Object(prop), nullptr, nullptr, 0,
            [this](const std::string& p) { started.push_back(p); }, std::string(name),
            [this](const std::string& p) { ended.push_back(p); }, std::string(name));
    }

    Ref<SceneObject> scene;
    PylexPlayableDirectorQueue queue;
    std::vector<std::string> started;
    std::vector<std::string> ended;
};

TEST_F(PylexTimelineQueueTest, AQueueEndingInAHoldTimelineHoldsOnItsLastFrameWithoutEndingIt) {
    Drive();
    queue.Play({StepOf("first", false, "firstProp"), StepOf("second", false, "secondProp")});
    EXPECT_TRUE(Object("firstProp")->ActiveSelf());
    // The first timeline is over within 1.1 seconds, and with its wait flag false the queue goes
    // on to the second without a go-ahead.
    StepSeconds(1.1);
    EXPECT_FALSE(Object("firstProp")->ActiveSelf());
    EXPECT_TRUE(Object("secondProp")->ActiveSelf());
    StepSeconds(1.2);
    // The hook updates the queue as a frame starts, so one more call lets it see where the
    // director stood after the last frame.
    queue.Update();
    EXPECT_TRUE(queue.IsPlaying());
    EXPECT_TRUE(queue.IsHoldingAtEndOfQueue());
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(Object("spark")->ActiveSelf());

    queue.Stop();
    EXPECT_FALSE(queue.IsPlaying());
    EXPECT_FALSE(Object("secondProp")->ActiveSelf());
    EXPECT_FALSE(Object("spark")->ActiveSelf()) << "the activation track's object is switched off with its timeline";
}

TEST_F(PylexTimelineQueueTest, AStepThatWaitsMovesOnOnlyWithAGoAhead) {
    queue.Play({StepOf("first", true, "firstProp"), StepOf("second", false, "secondProp")});
    // Ninety frames outlast the first timeline, so the queue is now held back by the wait flag and
    // not by playback.
    for (int i = 0; i < 90; ++i) {
        Step();
        queue.Update();
    }
    EXPECT_TRUE(queue.IsWaitingOnProgressNext());
    EXPECT_EQ(queue.PlayingIndex(), 0);
    EXPECT_TRUE(ended.empty());
    // The go-ahead does its work inside the call: it ends the first step and starts the second
    // with no Update in between.
    queue.ProgressNextIfWaiting();
    EXPECT_FALSE(queue.IsWaitingOnProgressNext());
    EXPECT_EQ(queue.PlayingIndex(), 1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
}

TEST_F(PylexTimelineQueueTest, StoppingSwitchesOffTheEndObjectsOfStepsThatNeverStarted) {
    // The second step never starts, so its prop is switched on by hand. Otherwise the check after
    // Stop could pass merely because the prop was off from the beginning.
    Object("secondProp")->SetActive(true);
    queue.Play({StepOf("first", false, "firstProp"), StepOf("second", false, "secondProp")});
    queue.Stop();
    EXPECT_FALSE(Object("firstProp")->ActiveSelf());
    EXPECT_FALSE(Object("secondProp")->ActiveSelf());
    EXPECT_FALSE(Director("first")->IsPlaying());
    queue.Play({});
    EXPECT_FALSE(queue.IsPlaying()) << "an empty queue plays nothing";
}

TEST_F(PylexTimelineQueueTest, APausedStepHoldsItsTimeAndAResumedOneGoesOn) {
    queue.Play({StepOf("first", false, "firstProp")});
    StepSeconds(0.3);
    queue.Pause();
    // Read after Pause, so the full second stepped next must leave this value unchanged.
    const float held = Director("first")->time;
    StepSeconds(1);
    queue.Update();
    EXPECT_TRUE(queue.IsPaused());
    EXPECT_FLOAT_EQ(Director("first")->time, held);
    queue.Resume();
    // With 0.3 seconds already played, one more second carries the timeline past its end, and the
    // queue finishes.
    StepSeconds(1);
    queue.Update();
    EXPECT_FALSE(queue.IsPlaying());
}

TEST_F(PylexTimelineQueueTest, ARandomSetPlaysItsNextTimelineOneToThreeSecondsAfterTheLastEnded) {
    const Ref<PylexRandomPlayablesBehaviour> random = Object("shuffled")->GetComponent<PylexRandomPlayablesBehaviour>();
    ASSERT_TRUE(random->Valid());
    for (int round = 0; round < 4; ++round) {
        // The index must be read before PlayNext, because that call already chooses the index for
        // the following round.
        const int index = random->NextPlayIndex();
        random->PlayNext();
        const Ref<PlayableDirector> played = random->PlayableDirectorList()[index];
        EXPECT_TRUE(played->GetObject().ActiveSelf());
        EXPECT_NE(random->NextPlayIndex(), index) << "never the same timeline twice in a row";
        StepUntil("the timeline ends", [&] { return !played->IsPlaying(); });
        const double ended = Time::Now();
        // The set holds two timelines, so 1 - index is the other one. The limit of 5 seconds
        // leaves room for the longest wait of 3.
        StepUntil("the next one starts", [&] { return random->PlayableDirectorList()[1 - index]->IsPlaying(); }, 5);
        const double waited = Time::Now() - ended;
        // Ends and starts are noticed only between frames, so the bounds allow one frame less and
        // two frames more than the 1 to 3 seconds.
        EXPECT_GE(waited, 1 - FrameSeconds);
        EXPECT_LE(waited, 3 + 2 * FrameSeconds);
        EXPECT_FALSE(played->GetObject().ActiveSelf());
        random->StopAndReset();
    }
}

TEST_F(PylexTimelineQueueTest, AttractTimelinesStartAfterTheIdleTimeAndABackPressWhilePlayingStopsThem) {
    PylexHardwareBackButton back;
    PylexAttractAnimations attract;
    // The 7 is the idle time in seconds before an attract timeline starts.
    attract.Init(7, &back);
    PylexPlayableDirectorData entry;
    entry.PlayableDirector = Director("first");
    entry.ControlActiveOfObject = Object("firstProp");
    attract.SetAttractAnimations({entry}, [] { return 0; });
    Service<Runtime>().FrameStarted.Add(this, [&] {
        // The button is updated before the attract animations, so they work with its state for the
        // current frame.
        back.Update(FrameSeconds);
        attract.Update(FrameSeconds);
    });
    const auto frame = [&] { Step(); };

    PressBack();
    EXPECT_TRUE(back.HasBackButtonEvent()) << "a press while nothing plays is left for others";
    // About 414 frames, or 6.9 seconds, stay just short of the idle time. The 12 frames after the
    // check bring the total to about 7.1 seconds and cross it.
    for (int i = 0; i < 6.9 * 60; ++i)
        frame();
    EXPECT_FALSE(attract.IsPlaying());
    for (int i = 0; i < 12; ++i)
        frame();
    EXPECT_TRUE(attract.IsPlaying());
    EXPECT_TRUE(Object("firstProp")->ActiveSelf());
    // Two seconds are longer than this timeline lasts, so it can still be playing only if it was
    // started again.
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_TRUE(attract.IsPlaying()) << "the chosen timeline plays again and again";

    PressBack();
    EXPECT_FALSE(attract.IsPlaying());
    // The press that stopped the timeline was used up by it, unlike the earlier press, which came
    // while nothing was playing.
    EXPECT_FALSE(back.HasBackButtonEvent());
    EXPECT_FALSE(Object("firstProp")->ActiveSelf());
    EXPECT_LT(attract.TimeSinceUserInteraction(), 0.1f);

    attract.Reset();
    // Eight seconds exceed the idle time, so without the reset a timeline would have started by
    // now.
    for (int i = 0; i < 8 * 60; ++i)
        frame();
    EXPECT_FALSE(attract.IsPlaying()) << "after a reset no attract plays until new ones are set";
    attract.DeInit();
    // The hook holds references to the local back and attract objects, so it must be removed
    // before they go out of scope.
    Service<Runtime>().FrameStarted.RemoveAll(this);
}

} // namespace
} // namespace Testing
