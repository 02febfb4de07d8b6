#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/modes/pylex_game_mode.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

/// A mode that writes down what reached it.
class RecordingMode : public PylexGameMode {
public:
    std::string GetGameName() const override { return "Recording"; }
    using PylexGameMode::BeginFinish;
    using PylexGameMode::QueueCarToLoad;

    std::vector<std::string> calls;

protected:
    void OnStart(const std::string& reason) override { calls.push_back("start " + reason); }
    void OnFinished() override { calls.push_back("finished"); }
    void OnCarDriveBy(PylexCarEvent car) override { calls.push_back("drive-by " + std::to_string(car.Apn)); }
    void OnCarLoaded(int64_t apn, Ref<SceneObject>) override { calls.push_back("loaded " + std::to_string(apn)); }
    void OnFocusChanged(bool focus) override { calls.push_back(focus ? "focus" : "no focus"); }
};

class PylexGameModeTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        manifest.Init(true);
        loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 20);
        loader.RegisterAPNToAssetBundleMapping(PylexCarLoader::DefaultCarApn, "brisko_diecast_1000000007");
        scenes = Show("pylex/SubScenes");
        subScene.Init(scenes->FindChild("plain")->GetComponent<PylexSubSceneBehaviour>(), true);
        mode.Init(&subScene, nullptr, &loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        mode.OnGameModeReadyToFinish = [this](const std::string& reason) { mode.calls.push_back("ready " + reason); };
        Service<Runtime>().FrameStarted.Add(this, [this] {
            loader.UpdateLoading();
            mode.Update(FrameSeconds, FrameSeconds);
        });
    }
    void TearDown() override {
        mode.DeInit();
        subScene.DeInit();
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    static PylexCarEvent DriveBy(int64_t apn) {
        PylexCarEvent car;
        car.Apn = apn;
        return car;
    }

    Ref<SceneObject> scenes;
    PylexSubScene subScene;
    PylexAssetManifestCMS manifest;
    PylexCarLoader loader;
    RecordingMode mode;
};

TEST_F(PylexGameModeTest, TheReadyNoticeWaitsForACarStillLoadingAndKeepsTheFirstReason) {
    mode.Start("Button");
    EXPECT_TRUE(subScene.RootObject()->ActiveSelf());
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    EXPECT_TRUE(mode.CarLoading());
    mode.BeginFinish(0.2f, "First");
    mode.BeginFinish(5, "Second");
    mode.CarDriveBy(DriveBy(5));
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    StepUntil("the notice", [&] { return !mode.calls.empty() && mode.calls.back().starts_with("ready"); });
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"start Button", "loaded 1000000007", "ready First"}))
        << "a finishing mode takes no drive-by and queues no car, but the car that was loading still arrives";
    EXPECT_EQ(mode.CarLoadedCount(), 1);
    EXPECT_FALSE(mode.ShouldHomeButtonBeActive());
    Step(30);
    EXPECT_EQ(mode.calls.size(), 3u) << "the notice goes out once a run";
}

TEST_F(PylexGameModeTest, ACarDeliveredAfterTheModeFinishedIsDestroyedButCounted) {
    mode.Start("Button");
    EXPECT_EQ(mode.StartCount(), 1);
    mode.QueueCarToLoad(PylexCarLoader::DefaultCarApn);
    mode.Finish();
    EXPECT_FALSE(subScene.RootObject()->ActiveSelf());
    mode.Finish();
    StepUntil("the car", [&] { return mode.CarLoadedCount() == 1; });
    Step();
    EXPECT_TRUE(FindComponents<PylexCarLoaderTrackerBehaviour>().empty()) << "the late car is destroyed";
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"start Button", "finished"}));
    mode.Start("Again");
    mode.Start("Twice");
    EXPECT_EQ(mode.StartCount(), 2);
    EXPECT_EQ(mode.CarLoadedCount(), 0);
    mode.CarDriveBy(DriveBy(7));
    mode.SetHasFocus(true);
    mode.SetHasFocus(true);
    mode.SetHasFocus(false);
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"start Button", "finished", "start Again", "drive-by 7", "focus",
                                                    "no focus"}));
    EXPECT_FALSE(mode.ActiveMusicAudioBlendList()) << "a sub-scene without music entries gives a mode without music";
}

} // namespace
} // namespace Testing
