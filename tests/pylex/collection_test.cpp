/*
 * Checks that the hub fills its bays one after another with scanned cars that the loader can show,
 * replaces a car that becomes excluded, and empties the bays on leaving. The records say which
 * cars were scanned, and the loader supplies their objects. On each frame the listener first
 * advances the loader, then rebuilds the exclusion list, then updates the hub, and last measures
 * how many bays are waiting for a car.
 */
#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/modes/pylex_collection.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using BayState = PylexCollection::CarBay::StateType;

class PylexCollectionTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        manifest.Init(true);
        loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 20);
        // Four apns share one bundle, which gives several different cars from a single model. Car
        // 9 gets no mapping, so it is recorded below but cannot be shown; car 4 is mapped but not
        // yet recorded.
        for (const int64_t apn : {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4}})
            loader.RegisterAPNToAssetBundleMapping(apn, "brisko_diecast_1000000007");
        records.Init();
        // The UID is "04" followed by the apn as two hex digits, so car 9 becomes "0409".
        for (const int64_t apn : {int64_t{1}, int64_t{9}, int64_t{2}, int64_t{3}})
            records.AddOrUpdateCar(fmt::format("04{:02X}", apn), apn, "record", "sig");
        scene = Show("pylex/Collection");
        hub.Init("Collection", scene->GetComponent<PylexCollectionBehaviour>(), &records, &loader, nullptr, nullptr,
                 nullptr, {}, 5);
        Service<Runtime>().FrameStarted.Add(this, [this] {
            loader.UpdateLoading();
            // The list is built afresh from the vector on each frame, so a test lifts an exclusion
            // simply by clearing the vector.
            hub.ClearDoNotUseCarAPNList();
            for (const int64_t apn : excluded)
                hub.AddDoNotUseCarAPN(apn);
            hub.Update(FrameSeconds);
            if (hub.LoadingCar())
                ++loadingFrames;
            // A bay with an apn but no instance has picked its car and is waiting for it. The
            // highest number seen is kept, so an overlap on a single frame is enough to show.
            int loading = 0;
            for (const auto& bay : hub.CarBays())
                loading += bay.Apn != 0 && !bay.CarInstance ? 1 : 0;
            mostLoadingAtOnce = std::max(mostLoadingAtOnce, loading);
        });
    }
    void TearDown() override {
        // The hub lets go first, because it holds pointers to the loader and the records.
        hub.DeInit();
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    int OpenBays() const {
        int open = 0;
        for (int index = 0; index < 3; ++index)
            open += hub.IsBayOpen(index) ? 1 : 0;
        return open;
    }
    // Counts only bays whose car object exists. As this is a set, two bays showing the same car
    // would leave it smaller, so comparing it with three apns also proves that the bays differ.
    std::set<int64_t> ShownApns() const {
        std::set<int64_t> shown;
        for (const auto& bay : hub.CarBays())
            if (bay.CarInstance)
                shown.insert(bay.Apn);
        return shown;
    }

    Ref<SceneObject> scene;
    PylexAssetManifestCMS manifest;
    PylexCarLoader loader;
    PylexCarRecords records;
    PylexCollection hub;
    std::vector<int64_t> excluded;
    int loadingFrames = 0;
    int mostLoadingAtOnce = 0;
};

TEST_F(PylexCollectionTest, BaysOpenOneByOneOnTheScannedCarsThatCanBeShown) {
    Step(20);
    EXPECT_EQ(OpenBays(), 0) << "an inactive hub fills no bay";
    hub.StartEnteringHub("Button");
    StepSeconds(0.9);
    EXPECT_EQ(OpenBays(), 0) << "the first try comes after a second or more";
    StepUntil("three open bays", [&] { return OpenBays() == 3; }, 10);
    EXPECT_EQ(ShownApns(), (std::set<int64_t>{1, 2, 3})) << "the unsupported car is never shown";
    EXPECT_EQ(mostLoadingAtOnce, 1);
    EXPECT_FALSE(hub.IsBayOpen(3));
    EXPECT_FALSE(hub.IsBayOpen(-1));
    // IsBayOpen can already be true while the doors are still moving; the Open state marks the end
    // of that movement.
    StepUntil(
        "the doors fully open",
        [&] { return std::ranges::all_of(hub.CarBays(), [](const auto& bay) { return bay.State == BayState::Open; }); },
        2);
}

TEST_F(PylexCollectionTest, ABayShowingTheCarInTheMiddleClosesAndLaterShowsAnotherCar) {
    hub.StartEnteringHub("Button");
    StepUntil("three open bays", [&] { return OpenBays() == 3; }, 10);
    // A reference to the hub's own bays, so the later checks see their current state.
    const auto& bays = hub.CarBays();
    // Car 2 is sure to be found: only cars 1, 2 and 3 are both recorded and mapped, and all three
    // bays are open.
    const auto withTwo = std::ranges::find_if(bays, [](const auto& bay) { return bay.Apn == 2; });
    const size_t index = static_cast<size_t>(withTwo - bays.begin());
    excluded = {2};
    StepUntil("the bay closed", [&] { return bays[index].State == BayState::Closed; }, 3);
    EXPECT_EQ(bays[index].LastAPN, 2);
    EXPECT_FALSE(bays[index].CarInstance);
    excluded.clear();
    // Only car 4 is left for this bay: 1 and 3 stand in the others, 2 was the last one here and 9
    // has no bundle.
    records.AddOrUpdateCar("0404", 4, "record", "sig");
    StepUntil("the bay refilled", [&] { return bays[index].State == BayState::Open; }, 10);
    EXPECT_EQ(bays[index].Apn, 4) << "not the car it showed last, nor one shown elsewhere";
}

TEST_F(PylexCollectionTest, LeavingTheHubClosesEveryBayAndTheResetEmptiesThem) {
    hub.StartEnteringHub("Button");
    StepUntil("two open bays", [&] { return OpenBays() >= 2; }, 10);
    hub.PrepareToExitHub();
    StepUntil("all closed", [&] { return OpenBays() == 0; }, 3);
    hub.FinishedExitingHub();
    EXPECT_TRUE(ShownApns().empty());
    Step();
    // The tracker component sits on the car objects, so finding none shows that the cars were
    // destroyed and not merely forgotten by the bays.
    EXPECT_TRUE(FindComponents<PylexCarLoaderTrackerBehaviour>().empty());
}

} // namespace
} // namespace Testing
