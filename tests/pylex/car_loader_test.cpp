/*
 * Checks how manifest text turns into answers about cars, and how the loader hands out instances,
 * counts them and unloads models. The manifest tests feed the manifest directly and read it back.
 * The loader tests run on frames: a request waits until UpdateLoading, called at each frame start,
 * has moved it forward, and a callback then delivers the car. The loader is given a pointer to the
 * fixture's manifest, so the manifest is filled first.
 */
#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex_fixture.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

TEST(PylexAssetManifest, ReadsEachCarsBundleAndFlagsWithTheirDefaults) {
    PylexAssetManifestCMS manifest;
    manifest.Read(R"({"Entries": [
        {"Id": "a_1", "MetaData": "apn=1;licensed=true;electric= TRUE "},
        {"Id": "b_2", "MetaData": "apn=2;licensed=False"},
        {"Id": "c_3", "MetaData": "apn=3;licensed=maybe"},
        {"Id": "shared", "MetaData": ""},
        {"Id": "a_1b", "MetaData": "apn=1;electric=false"}]})",
                  "/bundles");
    // The list has one item per entry, not per car: "shared" names no apn and shows up as 0, and
    // apn 1 appears twice.
    EXPECT_EQ(manifest.GetAPNList(), (std::vector<int64_t>{1, 2, 3, 0, 1}));
    // Entries a_1 and a_1b both claim apn 1, and the later one wins, for the name as well as for
    // the electric flag on the next line.
    EXPECT_EQ(manifest.GetAssetBundleName(1), "a_1b");
    EXPECT_FALSE(manifest.IsElectric(1));
    EXPECT_FALSE(manifest.IsLicensed(2));
    // Neither "maybe" nor an apn without an entry turns the licence off; only a readable false
    // does, as for car 2.
    EXPECT_TRUE(manifest.IsLicensed(3));
    EXPECT_TRUE(manifest.IsLicensed(99));
    EXPECT_EQ(manifest.GetAssetBundleName(99), "");
    EXPECT_TRUE(manifest.HasAssetBundle("shared"));
    EXPECT_EQ(manifest.GetAssetBundleFilePath(std::string("b_2")), std::filesystem::path("/bundles/b_2"));
    EXPECT_FALSE(manifest.GetAssetBundleFilePath(99));
}

TEST_F(PylexTest, AMissingListOfCarsLeavesEveryTableEmpty) {
    PylexAssetManifestCMS manifest;
    EXPECT_FALSE(manifest.Init(true));
    EXPECT_TRUE(manifest.GetAPNList().empty());
    // After a failed Init the queries still answer with the defaults: licensed, not electric and
    // an empty name.
    EXPECT_TRUE(manifest.IsLicensed(1000000007));
    EXPECT_FALSE(manifest.IsElectric(1000000007));
    EXPECT_EQ(manifest.GetAssetBundleName(1000000007), "");
}

class PylexCarLoaderTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        manifest.Init(true);
        // The last argument is the number of loaded models above which unused ones are dropped.
        // Twenty is far more than these tests load, so a car stays stored even with no instances.
        loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 20);
        loader.RegisterAPNToAssetBundleMapping(PylexCarLoader::DefaultCarApn, "brisko_diecast_1000000007");
        Service<Runtime>().FrameStarted.Add(this, [this] { loader.UpdateLoading(); });
    }
    void TearDown() override {
        // Cars are unloaded while the loader is still initialised, and both steps come before the
        // base teardown because the loader works with managers taken from ApplicationBehaviour.
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    // Requests the cars and steps frames until each request has been answered. Asking twice for
    // one car gives two entries, and an entry carries the apn that the loader answered with, which
    // can differ from the one requested.
    std::vector<std::pair<int64_t, Ref<SceneObject>>> Load(std::vector<int64_t> apns) {
        std::vector<std::pair<int64_t, Ref<SceneObject>>> loaded;
        for (const int64_t apn : apns)
            loader.RequestLoadCar(apn, [&](int64_t car, Ref<SceneObject> object) { loaded.emplace_back(car, object); });
        StepUntil("the cars", [&] { return loaded.size() == apns.size(); }, 20);
        return loaded;
    }

    PylexAssetManifestCMS manifest;
    PylexCarLoader loader;
};

TEST_F(PylexCarLoaderTest, LoadsACarOnceAndCountsItsInstances) {
    EXPECT_TRUE(loader.IsCarSuppported(PylexCarLoader::DefaultCarApn));
    EXPECT_TRUE(loader.IsCarLicensed(PylexCarLoader::DefaultCarApn));
    EXPECT_FALSE(loader.IsCarElectric(PylexCarLoader::DefaultCarApn));
    const auto cars = Load({PylexCarLoader::DefaultCarApn, PylexCarLoader::DefaultCarApn});
    EXPECT_TRUE(loader.SharedAssetsLoaded());
    EXPECT_TRUE(loader.ShadersWarmedup());
    PylexCarLoader::LoadedCar stored;
    ASSERT_TRUE(loader.TryGetLoadedCar(PylexCarLoader::DefaultCarApn, stored));
    EXPECT_EQ(stored.RefCount, 2);
    EXPECT_THAT(stored.BundleNamesLoaded, testing::UnorderedElementsAre("brisko", "brisko_diecast_1000000007"));
    EXPECT_TRUE(cars[0].second->FindChild("Wheels"));
    // Nothing calls ReleaseCar here: destroying an instance is enough to lower the count, which is
    // read after the next frame.
    Destroy(cars[0].second);
    Destroy(cars[1].second);
    Step();
    ASSERT_TRUE(loader.TryGetLoadedCar(PylexCarLoader::DefaultCarApn, stored));
    EXPECT_EQ(stored.RefCount, 0);
    // Releasing a car whose count is already 0 must not push it below 0, and releasing an apn that
    // was not loaded has no effect.
    loader.ReleaseCar(PylexCarLoader::DefaultCarApn);
    loader.ReleaseCar(42);
    ASSERT_TRUE(loader.TryGetLoadedCar(PylexCarLoader::DefaultCarApn, stored));
    EXPECT_EQ(stored.RefCount, 0);
}

TEST_F(PylexCarLoaderTest, ACarThatCannotBeLoadedIsAnsweredWithTheDefaultCarAndTheQueueMovesOn) {
    // The mapping names a bundle that cannot be found, so a mapping alone does not make a car
    // supported.
    loader.RegisterAPNToAssetBundleMapping(555, "nothing_here_555");
    EXPECT_FALSE(loader.IsCarSuppported(555));
    const auto cars = Load({555, PylexCarLoader::DefaultCarApn});
    ASSERT_EQ(cars.size(), 2u);
    // The callback reports the default car's apn instead of 555, so the caller can tell which car
    // it really received.
    EXPECT_EQ(cars[0].first, PylexCarLoader::DefaultCarApn);
    EXPECT_EQ(cars[1].first, PylexCarLoader::DefaultCarApn);
}

TEST_F(PylexCarLoaderTest, AboveTheThresholdAModelWithoutInstancesIsUnloadedAndOneInUseIsKept) {
    // The loader is started again to lower the threshold from 20 to 1, and the mappings are
    // registered anew afterwards.
    loader.DeInit();
    loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 1);
    loader.RegisterAPNToAssetBundleMapping(PylexCarLoader::DefaultCarApn, "brisko_diecast_1000000007");
    loader.RegisterAPNToAssetBundleMapping(1101783078, "zipwick_teal_1101783078");
    const auto cars = Load({PylexCarLoader::DefaultCarApn, 1101783078});
    PylexCarLoader::LoadedCar stored;
    // Two models exceed the threshold of 1, but both have an instance, so neither may go yet.
    EXPECT_TRUE(loader.TryGetLoadedCar(1101783078, stored));
    Destroy(cars[1].second);
    // The second model now has no instances and 2 is still more than 1, so it is dropped. The
    // first is kept because its instance is alive.
    Step(2);
    EXPECT_FALSE(loader.TryGetLoadedCar(1101783078, stored));
    EXPECT_TRUE(loader.TryGetLoadedCar(PylexCarLoader::DefaultCarApn, stored));
    Destroy(cars[0].second);
}

} // namespace
} // namespace Testing
