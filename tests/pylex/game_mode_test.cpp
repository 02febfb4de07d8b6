/*
 * Runs a game mode through start, finish, focus changes and car loading, and compares the hooks it
 * calls with the exact list expected. NotingMode writes a line into its trace from each hook it
 * overrides, and the OnGameModeReadyToFinish callback set by the fixtures writes into the same
 * vector, so one list shows the order of both. The first fixture runs the mode without a loader;
 * the second gives it a real one and drives loader and mode from one frame callback. Calls a test
 * makes between two steps fall in the same frame.
 */
#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/modes/pylex_game_mode.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

/// Notes which of its hooks run.
class NotingMode : public PylexGameMode {
public:
    std::string GetGameName() const override { return "Noting"; }
    std::vector<std::string> trace;
    std::vector<Ref<SceneObject>> cars;

protected:
    void OnStart(const std::string& reason) override { trace.push_back("start " + reason); }
    void OnFinished() override { trace.push_back("finished"); }
    void OnBeginFinish() override { trace.push_back("begin finish"); }
    void OnCarDriveBy(PylexCarEvent car) override { trace.push_back("drive-by " + car.Uid.value_or("")); }
    void OnInfraredGateABlocked() override { trace.push_back("gate A"); }
    void OnFocusChanged(bool focus) override { trace.push_back(focus ? "focus" : "no focus"); }
    // The car is kept as well as noted, because the tests that load cars look at it and destroy it
    // themselves at their end.
    void OnCarLoaded(int64_t apn, Ref<SceneObject> car) override {
        trace.push_back("car " + std::to_string(apn));
        cars.push_back(car);
    }

public:
    using PylexGameMode::BeginFinish;
    using PylexGameMode::QueueCarToLoad;
};

class PylexGameModeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Show("pylex/GameMode");
        // The mode gets its time from this call; the delay given to BeginFinish runs down through
        // these updates.
        Service<Runtime>().FrameStarted.Add(this, [this] { mode.Update(FrameSeconds, FrameSeconds); });
    }
    void TearDown() override {
        // The mode was given a pointer to subScene, so it is shut down first, while the sub-scene
        // is still initialised.
        mode.DeInit();
        subScene.DeInit();
        GameTest::TearDown();
    }
    void InitMode(std::string_view root, PylexCarLoader* loader = nullptr) {
        subScene.Init(scene->FindChild(root)->GetComponent<PylexSubSceneBehaviour>(), true);
        mode.Init(&subScene, nullptr, loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
        mode.OnGameModeReadyToFinish = [this](const std::string& reason) { mode.trace.push_back("ready " + reason); };
    }

    Ref<SceneObject> scene;
    PylexSubScene subScene;
    NotingMode mode;
};

TEST_F(PylexGameModeTest, RunsFromStartToFinishWithItsSubSceneAndAMusicOfItsOwn) {
    InitMode("mode");
    EXPECT_FALSE(subScene.RootObject()->ActiveSelf());
    mode.Start("Button");
    // A second Start is ignored while the mode runs: the count stays 1 and the trace gets no
    // "start Again".
    mode.Start("Again");
    EXPECT_TRUE(subScene.RootObject()->ActiveSelf());
    EXPECT_EQ(mode.StartCount(), 1);
    ASSERT_TRUE(mode.ActiveMusicAudioBlendList());
    EXPECT_TRUE(mode.ActiveMusicAudioBlendList()->TryPlay(1, false, true));
    StepSeconds(0.5);
    EXPECT_TRUE(mode.ActiveMusicAudioBlendList()->IsPlaying(1));
    mode.Finish();
    // Finishing twice calls OnFinished once. A direct Finish also skips the BeginFinish stage, so
    // the trace below holds neither "begin finish" nor a "ready" line.
    mode.Finish();
    EXPECT_FALSE(subScene.RootObject()->ActiveSelf());
    EXPECT_FALSE(mode.ActiveMusicAudioBlendList());
    mode.Start("DriveBy");
    EXPECT_EQ(mode.StartCount(), 2);
    EXPECT_EQ(mode.trace, (std::vector<std::string>{"start Button", "finished", "start DriveBy"}));
}

TEST_F(PylexGameModeTest, PassesPortalEventsOnlyWhileRunningAndNotFinishing) {
    InitMode("mode");
    // Sent before Start, so it must leave no line in the trace.
    mode.CarDriveBy({.Uid = "before"});
    mode.Start("Button");
    mode.CarDriveBy({.Uid = "during"});
    mode.InfraredGateABlocked();
    mode.BeginFinish(0.2f, "Complete");
    // The first call wins with both its delay and its reason. Had 5 replaced 0.2, no notice could
    // come within the 0.3 seconds stepped below.
    mode.BeginFinish(5, "Other");
    mode.CarDriveBy({.Uid = "finishing"});
    EXPECT_FALSE(mode.ShouldHomeButtonBeActive());
    StepSeconds(0.3);
    EXPECT_EQ(mode.trace, (std::vector<std::string>{"start Button", "drive-by during", "gate A", "begin finish",
                                                    "ready Complete"}));
    // 0.6 seconds have now passed, three times the delay, and the mode is still waiting to be
    // finished; the notice must not repeat.
    StepSeconds(0.3);
    EXPECT_EQ(std::ranges::count(mode.trace, std::string("ready Complete")), 1);
}

TEST_F(PylexGameModeTest, TellsOfAFocusChangeOnlyWhenTheFocusChanges) {
    InitMode("mode");
    // A mode begins without focus, so this call changes nothing. Of the three calls just the
    // second is a change, hence one line in the trace.
    mode.SetHasFocus(false);
    mode.SetHasFocus(true);
    mode.SetHasFocus(true);
    EXPECT_EQ(mode.trace, (std::vector<std::string>{"focus"}));
}

TEST_F(PylexGameModeTest, AModeWithoutMusicStartsWithNone) {
    InitMode("silent");
    mode.Start("StartApp");
    EXPECT_FALSE(mode.ActiveMusicAudioBlendList());
    EXPECT_TRUE(mode.IsActive());
}

class PylexGameModeCarsTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        scene = Show("pylex/GameMode");
        manifest.Init(true);
        loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 20);
        loader.RegisterAPNToAssetBundleMapping(PylexCarLoader::DefaultCarApn, "brisko_diecast_1000000007");
        subScene.Init(scene->FindChild("mode")->GetComponent<PylexSubSceneBehaviour>(), true);
        mode.Init(&subScene, nullptr, &loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
        mode.OnGameModeReadyToFinish = [this](const std::string& reason) { mode.trace.push_back("ready " + reason); };
        Service<Runtime>().FrameStarted.Add(this, [this] {
            // The loader goes first, so that a car it completes in this frame can be seen by the
            // mode's update in the same frame.
            loader.UpdateLoading();
            mode.Update(FrameSeconds, FrameSeconds);
        });
    }
    void TearDown() override {
        // Mode and sub-scene let go before the loader is emptied, and the unloading runs to its
        // end before the loader itself is shut down.
        mode.DeInit();
        subScene.DeInit();
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    Ref<SceneObject> scene;
    PylexAssetManifestCMS manifest;
    PylexCarLoader loader;
    PylexSubScene subScene;
    NotingMode mode;
};

TEST_F(PylexGameModeCarsTest, LoadsCarsOneAtATimeAndIsReadyToFinishOnlyOnceTheLoadingCarHasArrived) {
    mode.Start("Button");
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    EXPECT_TRUE(mode.CarLoading());
    StepUntil("both cars", [&] { return mode.CarLoadedCount() == 2; }, 20);
    EXPECT_EQ(mode.cars[0]->Layer(), 5);
    // Queued before the finish begins, this third car still arrives. The one queued after
    // BeginFinish is refused, so the total is 3 and not 4. With a delay of 0, the pending car is
    // what holds the notice back.
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    mode.BeginFinish(0.0f, "Complete");
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    StepUntil("the notice", [&] { return mode.trace.back() == "ready Complete"; }, 20);
    EXPECT_EQ(mode.trace[mode.trace.size() - 2], "car 1000000007");
    EXPECT_EQ(mode.CarLoadedCount(), 3);
    for (const auto& car : mode.cars)
        Destroy(car);
}

TEST_F(PylexGameModeCarsTest, AFinishingModeTakesNoDriveByNorCarAndTellsItIsReadyOnceWithTheFirstReason) {
    mode.Start("Button");
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    mode.BeginFinish(0.2f, "First");
    mode.BeginFinish(5, "Second");
    PylexCarEvent car;
    car.Uid = "late";
    mode.CarDriveBy(car);
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    StepUntil("the notice", [&] { return mode.trace.back().starts_with("ready"); }, 20);
    // The late drive-by and the second car leave no line, while the car already loading is still
    // delivered between the start of the finish and the notice.
    EXPECT_EQ(mode.trace, (std::vector<std::string>{"start Button", "begin finish", "car 1000000007", "ready First"}));
    EXPECT_EQ(mode.CarLoadedCount(), 1);
    EXPECT_FALSE(mode.ShouldHomeButtonBeActive());
    Step(30);
    EXPECT_EQ(mode.trace.size(), 4u) << "the notice goes out once a run";
    for (const auto& loaded : mode.cars)
        Destroy(loaded);
}

TEST_F(PylexGameModeCarsTest, ACarDeliveredAfterTheModeFinishedIsDestroyedButCounted) {
    mode.Start("Button");
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    mode.Finish();
    mode.Finish();
    // The count rises although OnCarLoaded is not called: the trace checked below has no "car"
    // line.
    StepUntil("the car", [&] { return mode.CarLoadedCount() == 1; }, 20);
    // One more frame lets the destruction take effect before the scene is searched.
    Step();
    EXPECT_TRUE(FindComponents<PylexCarLoaderTrackerBehaviour>().empty()) << "the late car is destroyed";
    EXPECT_EQ(mode.trace, (std::vector<std::string>{"start Button", "finished"}));
    mode.Start("Again");
    mode.Start("Twice");
    EXPECT_EQ(mode.StartCount(), 2);
    // The count belongs to one run, so the late car of the first run is gone from it after the new
    // start.
    EXPECT_EQ(mode.CarLoadedCount(), 0);
}

} // namespace
} // namespace Testing
