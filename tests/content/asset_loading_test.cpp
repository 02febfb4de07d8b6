/*
 * Loads bundles from a packaged test edition through two contexts, race and garage, which share
 * one manager and one loader. Requests go from a context to the manager, which is updated as each
 * frame starts, so a test has to step frames or run a routine before it can see a result. The
 * tests follow a bundle from request to release, checking what a context can reach, how holds are
 * counted, and what happens when loads overlap, stop halfway, fail or meet a shutdown.
 */
#include "content/assets/asset_bundle_helper.h"
#include "content/assets/asset_bundle_manager.h"
#include "content/assets/asset_manager_context.h"
#include "engine/core/background_work.h"
#include "engine/ui/graphics.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace Testing {
using namespace Nimbra;
namespace fs = std::filesystem;

namespace {

// A data asset with references of two kinds, templates and a picture, so that loading it shows
// whether both are resolved.
struct TestCarParts : Asset {
    void Bind(Fields& fields) override {
        fields.Required("body", body);
        fields.Required("wheel", wheel);
        fields.Required("badge", badge);
    }

    std::shared_ptr<Template> body;
    std::shared_ptr<Template> wheel;
    Sprite badge;
};

REGISTER_ASSET(TestCarParts);

class AssetLoading : public GameTest {
protected:
    using AssetList = AssetManager::AssetList;

    // The streaming path is set before any bundle is requested, and the loader exists before the
    // manager that is initialised with it. Both contexts come last, as they hang on that manager.
    void SetUp() override {
        GameTest::SetUp();
        Service<Platform::AppInfo>().streamingAssetsPath =
            Main::GameInstance::ShareFolder() / "editions/first/StreamingAssets";
        loader = SceneObject::Create("Loader")->AddComponent<AssetBundleManager>();
        manager.Init(loader);
        Service<Runtime>().FrameStarted.Add(this, [this] { isBusy = manager.Update(); });
        race.Init(manager, "Race");
        garage.Init(manager, "Garage");
    }

    static fs::path Packaged(const std::string& name) {
        return AssetBundleHelper::AbsolutePackagedAssetBundlePath() / name;
    }
    static AssetList NewList() { return std::make_shared<AssetList::element_type>(); }

    // Runs the load to its end and returns the list that the routine filled; a failed load leaves
    // it empty. The path changes only which file is read, while the bundle is still known by its
    // name.
    std::vector<AssetManager::AssetUID> LoadWhole(AssetManagerContext& context, const std::string& name,
                                                  const std::optional<fs::path>& path = {}) {
        const AssetList assets = NewList();
        Run(context.LoadWholeBundle(name, path.value_or(Packaged(name)), assets));
        return *assets;
    }

    Ref<AssetBundleManager> loader;
    AssetManager manager;
    AssetManagerContext race;
    AssetManagerContext garage;
    // What the manager's latest update returned, so it is only as fresh as the last frame.
    bool isBusy = false;
};

TEST_F(AssetLoading, ACarsDataAssetReachesTemplatesAndPicturesOfItsOwnBundleAndItsFamilys) {
    LoadWhole(race, "brisko");
    const auto assets = LoadWhole(race, "brisko_diecast_7");

    ASSERT_EQ(assets.size(), 3u);
    const auto parts = race.GetLoadedAssets<TestCarParts>(assets).at(0);
    EXPECT_EQ(parts->name, "Parts");
    EXPECT_EQ(Instantiate(parts->body)->Name(), "Body");
    EXPECT_EQ(Instantiate(parts->wheel)->Name(), "Wheel");
    EXPECT_EQ(parts->badge, race.GetLoadedAssets<SpriteAsset>(assets).at(0)->sprite);
    // The two contexts share a manager, yet a UID loaded through one gives nothing through the
    // other.
    EXPECT_FALSE(garage.GetLoadedAsset(assets[0]));
}

TEST_F(AssetLoading, AnAtlasHoldsThePicturesOfItsFolder) {
    const auto assets = LoadWhole(race, "metagame_common");

    const auto atlas = race.GetLoadedAssets<SpriteAtlas>(assets).at(0);
    EXPECT_EQ(atlas->name, "Cards");
    EXPECT_TRUE(atlas->GetSprite("card_7"));
    EXPECT_FALSE(atlas->GetSprite("brand"));
    // The bundle holds three objects: the atlas and these two pictures.
    EXPECT_EQ(race.GetLoadedAssets<SpriteAsset>(assets).size(), 2u);
}

TEST_F(AssetLoading, ABundleAndItsObjectsLastUntilTheLastContextLetsGo) {
    const Ref<Asset> picture = race.GetLoadedAsset(LoadWhole(race, "ui_common").at(0));
    LoadWhole(garage, "ui_common");
    const auto uid = race.RequestBundle("ui_common");
    // Holds are counted per context, not per call: race has loaded and requested the bundle,
    // garage has loaded it, and the count is 2, not 3.
    EXPECT_EQ(manager.ReferenceCount(uid), 2);

    race.DeInit();
    Step(2);
    EXPECT_TRUE(picture);

    // Garage was the last holder, so the picture's reference turns empty and the bundle leaves
    // memory. A second release finds nothing to let go of and returns false.
    Run(garage.ReleaseBundleAsync("ui_common"));
    EXPECT_FALSE(picture);
    EXPECT_FALSE(loader->HasBundleInMemory("ui_common"));
    EXPECT_FALSE(garage.ReleaseBundle("ui_common"));
    EXPECT_EQ(LoadWhole(garage, "ui_common").size(), 1u);
}

TEST_F(AssetLoading, BuiltInBundlesAreListedAndLoadWithoutAPath) {
    EXPECT_FALSE(loader->IsBundleInManifest("global"));
    AssetBundleManifest manifest;
    manifest.Initialise();
    EXPECT_EQ(manifest.GetManifestEntry("global")->Hash128.size(), 16u);
    loader->ProcessManifestAsync(manifest);
    EXPECT_TRUE(loader->IsBundleInManifest("global"));
    EXPECT_FALSE(loader->IsBundleInManifest("GLOBAL"));

    const auto star = race.RequestAsset("global", "star", typeid(SpriteAsset));
    // While the first request is pending, a repeat gets the invalid UID; once the asset has
    // loaded, the same call returns its real one.
    EXPECT_EQ(race.RequestAsset("global", "star", typeid(SpriteAsset)), AssetManager::InvalidAssetUID);
    Run(race.WaitOnRequestedAssets({star}));
    EXPECT_EQ(race.GetLoadedAsset(star)->name, "star");
    EXPECT_EQ(race.RequestAsset("global", "star", typeid(SpriteAsset)), star);
}

TEST_F(AssetLoading, OnlyThreeBundlesLoadAtOnce) {
    for (const char* name : {"cars_common", "ui_common", "metagame_common", "brisko"})
        race.RequestBundle(name, Packaged(name));

    // This bundle is third in the order of requests, so the fourth must still be absent at the
    // moment it arrives.
    StepUntil("the first three", [&] { return loader->HasBundleInMemory("metagame_common") != nullptr; });
    EXPECT_FALSE(loader->HasBundleInMemory("brisko"));
    StepUntil("the fourth", [&] { return loader->HasBundleInMemory("brisko") != nullptr; });
}

TEST_F(AssetLoading, SimultaneousLoadsOfOneBundleAllGetEveryObject) {
    RoutineHost routines;
    std::vector<AssetList> lists;
    // Two of the loads share a context and the third comes from the other, and all start before a
    // frame passes.
    for (AssetManagerContext* context : {&race, &race, &garage})
        routines.Start(
            context->LoadWholeBundle("metagame_common", Packaged("metagame_common"), lists.emplace_back(NewList())));
    Step(10);

    for (const AssetList& assets : lists)
        EXPECT_EQ(assets->size(), 3u);
}

TEST_F(AssetLoading, AWholeLoadThatWasStoppedIsMadeUpForByTheNext) {
    const auto uid = race.RequestBundle("ui_common", Packaged("ui_common"));
    Run(race.WaitOnRequestedBundle(uid));
    // The host is a temporary that ends with this statement, which stops its routine before a
    // frame can finish the load.
    RoutineHost().Start(race.RequestAndWaitOnAllAssets(uid, NewList()));

    EXPECT_EQ(LoadWhole(race, "ui_common").size(), 1u);
}

TEST_F(AssetLoading, ABundleAskedForAgainWhileItIsBeingReleasedStays) {
    LoadWhole(race, "ui_common");
    RoutineHost routines;
    // The release is started but not awaited, so the next load overlaps it. The routine must still
    // end, without taking the bundle along.
    const RoutineHandle release = routines.Start(race.ReleaseBundleAsync("ui_common"));
    const auto assets = LoadWhole(race, "ui_common");
    Step(3);

    EXPECT_FALSE(release.IsRunning());
    EXPECT_TRUE(race.GetLoadedAsset(assets.at(0)));
}

TEST_F(AssetLoading, ABundlesPictureIsDrawnOnAThreadThatTheBundleMayLeaveMeanwhile) {
    const Sprite lock = race.GetLoadedAssets<SpriteAsset>(LoadWhole(race, "ui_common")).at(0)->sprite;
    const Ref<SceneObject> view = Show("kit/BundlePicture");
    const Ref<Image> picture = view->GetComponentInChildren<Image>();
    const auto capture = [&] { return Service<Host>().CapturePng(*picture->GetObject().GetPeer(), 128, 128); };
    const Bytes blank = capture();
    picture->SetSprite(lock);
    EXPECT_TRUE(BackgroundWork::AnyPending()) << "the picture was drawn on the main thread";
    Step();
    EXPECT_FALSE(BackgroundWork::AnyPending());
    // A drawn picture makes a larger PNG than a blank one of the same size.
    EXPECT_GT(capture().size(), blank.size() + 200) << "the picture is not drawn";

    // A larger size is drawn anew; the screen and the bundle go while the thread may still read it.
    holdClock = false;
    picture->GetRect().SetSize({256, 256});
    Destroy(view);
    Run(race.ReleaseBundleAsync("ui_common"));
    holdClock = true;
    Step();
    EXPECT_FALSE(BackgroundWork::AnyPending());
}

TEST_F(AssetLoading, AMissingOrDamagedFileFailsAndALaterGoodOneLoads) {
    const fs::path file = folder.Path() / "ui_common";
    const std::string good = *Platform::Files::ReadText(Packaged("ui_common"));
    std::string flipped = good;
    // XOR with a nonzero value is sure to change the byte while the length stays the same, so size
    // alone can't reveal the damage.
    flipped[10] ^= 0x7F;

    // Nothing has been written at this path yet, which makes this the missing file.
    EXPECT_TRUE(LoadWhole(race, "ui_common", file).empty());
    EXPECT_TRUE(Logged("Error trying to load asset bundle: ui_common"));
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), flipped}) {
        ASSERT_TRUE(Platform::Files::Write(file, damaged));
        EXPECT_TRUE(LoadWhole(race, "ui_common", file).empty());
    }

    ASSERT_TRUE(Platform::Files::Write(file, good));
    const auto uid = race.RequestBundle("ui_common", file);
    Run(race.WaitOnRequestedBundle(uid));
    // With the file gone, the next load can succeed only from the bundle in memory. The count of 1
    // also shows that the failed attempts left no holds behind.
    fs::remove(file);
    EXPECT_EQ(LoadWhole(race, "ui_common", file).size(), 1u);
    EXPECT_EQ(manager.ReferenceCount(uid), 1);
}

TEST_F(AssetLoading, ShuttingDownDrainsLoadedFailedAndQueuedBundles) {
    LoadWhole(race, "ui_common");
    race.RequestAsset("absent", "thing", typeid(Asset));
    Step(5);
    // No frame passes between this request and the shutdown, so the bundle is still waiting; the
    // one requested after the shutdown must not load either.
    garage.RequestBundle("global");

    manager.ShuttingDown();
    garage.RequestBundle("brisko", Packaged("brisko"));
    Step(5);

    EXPECT_FALSE(isBusy);
    for (const char* name : {"ui_common", "global", "brisko"})
        EXPECT_FALSE(loader->HasBundleInMemory(name)) << name;
}

} // namespace
} // namespace Testing
