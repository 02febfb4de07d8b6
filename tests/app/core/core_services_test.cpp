/*
 * Checks the small services that the rest of the app builds on, each by itself: awaited results,
 * routines, the blackboard, frame counting, sign-in, component search and a few containers. Those
 * that depend on time use the engine fixture, where nothing moves until Step or StepSeconds is
 * called. The plain tests at the end need no engine at all.
 */
#include "app/core/async_request_result.h"
#include "app/core/data_request.h"
#include "app/core/frame_manager.h"
#include "app/core/keys.h"
#include "app/core/object_id.h"
#include "app/core/ring_buffer.h"
#include "app/core/routine_runner.h"
#include "app/core/screen_safe_area.h"
#include "app/core/serializable_dictionary.h"
#include "app/core/social_manager.h"
#include "app/core/util.h"
#include "sandbox/phone/phone.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
using CoreServicesTest = EngineTest;

// Counts after each wait, so a routine that is stopped before its first frame passes leaves the
// count at 0. The counter must outlive the routine.
Routine CountFrames(int* count, int frames) {
    for (; *count < frames; ++*count)
        co_await NextFrame{};
}

Routine ReadWhenDone(AsyncResultOf<int> result, int* read) {
    co_await result;
    *read = result->Data;
}

TEST_F(CoreServicesTest, AResultWakesItsWaiterAndCanBeUsedAgain) {
    const auto result = NewResult<int>();
    int read = 0;
    RoutineRunner::StartRoutine(ReadWhenDone(result, &read));
    Step(3);
    EXPECT_EQ(read, 0);

    // Both outcomes are set before the waiter gets a frame. The later one wins and clears the
    // error, so the waiter reads 7 and never sees the failure.
    result->SetFailure("too early");
    result->SetSuccess(7);
    Step();
    EXPECT_EQ(read, 7);
    EXPECT_TRUE(result->DidSucceed);
    EXPECT_EQ(result->ErrorMessage, "");

    // After a reset the result is pending again and its data is back at the default, ready for
    // another wait.
    result->Reset();
    EXPECT_TRUE(result->KeepWaiting());
    EXPECT_EQ(result->Data, 0);
}

TEST_F(CoreServicesTest, AnErrorFinishesADataRequest) {
    DataRequest request;
    // An error also marks the request as done, so whoever waits for it is not left hanging. It
    // does not count as fatal.
    request.SetError("gone");
    EXPECT_EQ(request.ToString(), "isDone=True, hasError=True, hasFatalError=False, error=gone");
    request.Clear();
    EXPECT_EQ(request.ToString(), "isDone=False, hasError=False, hasFatalError=False, error=");
}

TEST_F(CoreServicesTest, TrackedRoutinesStopAsAGroupAndLeaveTheOthers) {
    int brief = 0, tracked = 0, other = 0;
    RoutineRunner::StartTrackedRoutine(CountFrames(&brief, 1), "brief");
    Step(2);
    EXPECT_FALSE(RoutineRunner::TrackedRoutinesStillRunning());

    RoutineRunner::StartTrackedRoutine(CountFrames(&tracked, 100), "long");
    RoutineRunner::StartRoutine(CountFrames(&other, 5));
    EXPECT_TRUE(RoutineRunner::TrackedRoutinesStillRunning());
    // Stopped before any step, so the tracked count stays at 0, while the untracked routine goes
    // on to reach its 5.
    RoutineRunner::StopTrackedRoutines();
    Step(10);
    EXPECT_FALSE(RoutineRunner::TrackedRoutinesStillRunning());
    EXPECT_EQ(tracked, 0);
    EXPECT_EQ(other, 5);
}

TEST_F(CoreServicesTest, TheBlackboardTellsEmptySlotsFromStoredDefaults) {
    DataManager& board = DataManager::global();
    // An empty slot reads as a default through its typed key but throws through the bare hash.
    EXPECT_EQ(board.Get(Keys::SELECTED_EVENT), "");
    EXPECT_THROW(board.Get<std::string>(Hash(Keys::SELECTED_EVENT)), std::out_of_range);

    board.Set(Keys::SELECTED_EVENT, "first");
    board.Set(Keys::SELECTED_EVENT, "second");
    board.Set(Keys::UI_RACE_GARAGE, false);
    EXPECT_EQ(board.Get(Keys::SELECTED_EVENT), "second");
    // A stored false is a value and not an empty slot, so the optional must be filled.
    EXPECT_EQ(board.TryGet(Keys::UI_RACE_GARAGE), std::optional(false));
    // The bare hash carries no type, so a wrong one shows only when the value is read.
    EXPECT_THROW(board.Get<int>(Hash(Keys::SELECTED_EVENT)), std::bad_any_cast);

    board.UnSet(Keys::SELECTED_EVENT);
    EXPECT_FALSE(board.ContainsKey(Keys::SELECTED_EVENT));
    EXPECT_TRUE(board.ContainsKey(Keys::UI_RACE_GARAGE));
    EXPECT_EQ(Identifier::HashToString(Keys::SELECTED_RACE), "SELECTED_RACE");
    // A hash that no identifier was registered for is printed as its number.
    EXPECT_EQ(Identifier::HashToString(Hash{-12}), "<unknown>:-12");
}

TEST_F(CoreServicesTest, TheFrameCounterRunsOnWhileGameTimeStandsStill) {
    const auto counter = SceneObject::Create("FrameManager")->AddComponent<FrameManager>();
    // Only one frame manager may exist. The second removes itself, which leaves this reference
    // empty.
    const auto second = SceneObject::Create("FrameManager")->AddComponent<FrameManager>();
    // Game time stops, so the counter has to run on unscaled time to reach 120.
    Time::SetScale(0);
    Step(120);
    EXPECT_NEAR(counter->ExpectedFrames(), 120, 1);
    EXPECT_FALSE(second);
}

TEST_F(CoreServicesTest, ARefusedSignInIsRetriedFiveTimesAndAnsweredOnce) {
    const auto phone = std::make_shared<Sandbox::Phone>();
    Provide<Platform::GamesService>(phone);
    phone->signInSucceeds = false;
    const auto social = SceneObject::Create("SocialManager")->AddComponent<SocialManager>();
    std::vector<bool> answers;
    social->RetryUserAuthentication([&](bool signedIn) { answers.push_back(signedIn); });
    StepSeconds(10);
    // One first attempt and five retries. The caller hears of the failure once, after the last of
    // them.
    EXPECT_EQ(phone->signInAttempts, 6);

    phone->signInSucceeds = true;
    social->RetryUserAuthentication([&](bool signedIn) { answers.push_back(signedIn); });
    StepSeconds(1.5);
    // The achievements arrive 1.5 seconds late. The manager asks again while the list is empty,
    // gets it with the third request and then stops, although ten more seconds pass.
    phone->achievements = {{"first_win"}};
    StepSeconds(10);
    EXPECT_EQ(answers, std::vector({false, true}));
    EXPECT_EQ(phone->achievementRequests, 3);
    EXPECT_TRUE(social->Achievements.contains("first_win"));
}

TEST_F(CoreServicesTest, AComponentSearchHonoursDepthAndTag) {
    struct Marker : Component {};
    const auto root = SceneObject::Create("root");
    const auto child = SceneObject::Create("child", root);
    const auto grandchild = SceneObject::Create("grandchild", child);
    const auto near = child->AddComponent<Marker>();
    const auto far = grandchild->AddComponent<Marker>();
    grandchild->SetTag("CarParent");

    // Depth 0 does not reach the child, and depth 2 finds the nearer marker first. With the tag,
    // depth 1 is too shallow for the grandchild and depth 2 passes over the untagged child.
    EXPECT_FALSE(Util::GetFirstComponent<Marker>(*root, 0));
    EXPECT_EQ(Util::GetFirstComponent<Marker>(*root, 2), near);
    EXPECT_FALSE(Util::GetFirstComponent<Marker>(*root, 1, "CarParent"));
    EXPECT_EQ(Util::GetFirstComponent<Marker>(*root, 2, "CarParent"), far);
}

TEST(ScreenSafeAreaTest, ANotchMovesTheAnchors) {
    // The rectangle is a position and a size: 80 + 2320 = 2400, so the right anchor stays at 1 and
    // only the left one moves, to 80 / 2400.
    const ScreenSafeArea notched(2400, 1080, {{80, 0}, {2320, 1080}});
    EXPECT_TRUE(notched.HasSafeArea);
    EXPECT_EQ(notched.AnchorMin, Vec2(80.0f / 2400, 0));
    EXPECT_EQ(notched.AnchorMax, Vec2(1, 1));
    EXPECT_FALSE(ScreenSafeArea(2400, 1080, {{0, 0}, {2400, 1080}}).HasSafeArea);
}

TEST(RingBufferTest, OverwritesTheOldestValue) {
    RingBuffer<int> ring(3, 9);
    EXPECT_EQ(ring.Peek(), 9);
    for (const int value : {1, 2, 3, 4})
        ring.Add(value);
    // These are the slots as stored: 4 has overwritten 1 in the first. Indexing goes by age
    // instead, with 0 for the oldest, which is 2, and -1 wrapping round to the newest, which is 4.
    EXPECT_THAT(ring.AllValues(), testing::ElementsAre(4, 2, 3));
    EXPECT_EQ(std::vector({ring[0], ring[2], ring[-1], ring.Peek()}), std::vector({2, 4, 4, 4}));
}

TEST(SerializableDictionaryTest, RestoresWhatWasStored) {
    SerializableDictionary<std::string, int> map;
    *map = {{"b", 2}, {"a", 1}};
    map.OnBeforeSerialize();
    map->clear();
    map.OnAfterDeserialize();
    // The pairs come back as they were entered, b before a, and not sorted by key.
    EXPECT_THAT(*map, testing::ElementsAre(testing::Pair("b", 2), testing::Pair("a", 1)));
}

TEST(ObjectIdTest, PacksAsStoredAssetsExpect) {
    ObjectId id;
    id.Set(3, 5);
    // The first number goes into the top 16 bits and the second into the low end.
    EXPECT_EQ(id.Get(), 0x0003'0000'0000'0005u);
    // Parts that are too large lose their upper bits and do not spill into their neighbours:
    // 0x10003 becomes 3, 0xF00001 becomes 1, placed from bit 24 up, and 0xF00002 becomes 2.
    id.Set(0x10003, 0xF00001, 0xF00002);
    EXPECT_EQ(id.Get(), 0x0003'0000'0100'0002u);
}

} // namespace
} // namespace Testing
