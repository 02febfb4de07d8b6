/*
 * Drives the garage car controller by stating what is wanted (a car, a hub, the jack) and checks
 * which transition it picks and when the shown model changes. A test sets its wishes, steps a
 * frame so that the controller's update reads them, and then waits for a state. The transition in
 * progress is read from the active objects in the scene, and the shown car from the tracker on the
 * model in the main slot. Models arrive through a real loader some frames after they are asked
 * for, so transition and model are checked separately.
 */
#include "app/core/application_behaviour.h"
#include "engine/animation/timeline.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/garage/pylex_garage_car_controller.h"
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using State = PylexGarageCarController::State;

class PylexGarageCarTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        manifest.Init(true);
        loader.Init(ApplicationBehaviour::AssetManager(), ApplicationBehaviour::DynamicAssetManager(), &manifest, 20);
        // The three numbers share one bundle, so the models look alike and the tests tell them
        // apart by the number on their tracker.
        for (const int64_t apn : {PylexCarLoader::DefaultCarApn, int64_t{1}, int64_t{2}})
            loader.RegisterAPNToAssetBundleMapping(apn, "brisko_diecast_1000000007");
        scene = Show("pylex/GarageCar");
        controller.Init(scene->GetComponent<PylexGarageGameModeBehaviour>(), &loader, nullptr, 5,
                        [this] { ++aboutToStart; });
        Service<Runtime>().FrameStarted.Add(this, [this] {
            // The loader is updated before the controller, so a model completed in this frame is
            // there when the transition moves on.
            loader.UpdateLoading();
            controller.Update(FrameSeconds);
        });
    }
    void TearDown() override {
        // The controller gives up its car and its requests while the loader is still running; the
        // loader is emptied and shut down afterwards.
        controller.Reset();
        controller.DeInit();
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    Ref<SceneObject> Named(std::string_view name) const {
        for (const Ref<SceneObject>& object : scene->Subtree())
            if (object->Name() == name)
                return object;
        // A missing name fails loudly here instead of handing a null object to the many callers
        // that use the result at once.
        throw std::runtime_error(fmt::format("no object {}", name));
    }
    /// The transition whose step is on.
    std::string Playing() const {
        for (const Ref<SceneObject>& step : Named("transitions")->Children()) {
            // Steps are named after their transition with a step digit at the end:
            // "FirstTimeEntry0" gives "FirstTimeEntry". Just one character is cut, so a two-digit
            // step would leave a digit behind.
            if (step->ActiveSelf())
                return step->Name().substr(0, step->Name().size() - 1);
        }
        return "";
    }
    int64_t ShownApn() const {
        const Ref<SceneObject> car = Named("mainSlot")->GetComponent<PylexCarRootReplaceBehaviour>()->GetCarObject();
        // 0 stands for an empty slot, the same value that Want takes for no car.
        return car ? car->GetComponent<PylexCarLoaderTrackerBehaviour>()->_apn : 0;
    }
    void Want(int64_t apn, bool inCollection = false) {
        controller.DesiredAPN(apn);
        controller.InCollectionHub(inCollection);
    }
    void WaitFor(State state) {
        StepUntil(EnumName(state), [&] { return controller.GetState() == state; }, 10);
    }

    Ref<SceneObject> scene;
    PylexAssetManifestCMS manifest;
    PylexCarLoader loader;
    PylexGarageCarController controller;
    int aboutToStart = 0;
};

TEST_F(PylexGarageCarTest, ACarWantedFromTheStartDrivesInAsItsFirstEntryOnceItsModelHasArrived) {
    Step(3);
    EXPECT_EQ(controller.GetState(), State::NoCar) << "no car wanted, nothing plays";
    EXPECT_EQ(Playing(), "");
    // The three steps above have used up the first update, so a reset is needed to get the first
    // entry again.
    controller.Reset();
    Want(1, true);
    Step();
    EXPECT_EQ(Playing(), "FirstTimeEntry") << "the first update after a reset, even in the collection";
    EXPECT_TRUE(controller.RequestingHideUI());
    EXPECT_EQ(controller.LoadRequestAPN(), 1);
    // The transition has begun but its model is still loading, so the slot is empty while the
    // request is open.
    EXPECT_EQ(ShownApn(), 0);
    EXPECT_EQ(aboutToStart, 1);
    StepUntil("the car", [&] { return ShownApn() == 1; }, 10);
    EXPECT_EQ(controller.CurrentAPN(), 1);
    EXPECT_TRUE(Named("mainSlot")->ActiveSelf());
    EXPECT_EQ(controller.GetCarInstance()->Layer(), 5) << "the model takes the garage's render layer";
    EXPECT_LT(Named("FirstTimeEntry0")->GetComponent<PlayableDirector>()->time, 0.1f)
        << "the drive-in waited at its start for the model";
    WaitFor(State::CarInCentre);
    EXPECT_FALSE(controller.RequestingHideUI());
    EXPECT_EQ(controller.LoadRequestAPN(), 0);
}

TEST_F(PylexGarageCarTest, ALaterCarEntersByTheHubsOwnEntryAndASecondCarSwapsWithTheFirst) {
    for (const auto& [inCollection, entry] : {std::pair{true, "SimpleEntry"}, std::pair{false, "Enter"}}) {
        controller.Reset();
        // This step without a wanted car uses up the first update after the reset; otherwise
        // FirstTimeEntry would play. It also relies on Reset forgetting car 1 from the previous
        // pass.
        Step();
        Want(1, inCollection);
        Step();
        EXPECT_EQ(Playing(), entry);
        WaitFor(State::CarInCentre);
    }
    Want(2);
    Step();
    EXPECT_EQ(Playing(), "ExitEnter");
    // A swap counts as entering from its first frame, even while the old car is still driving out.
    EXPECT_EQ(controller.GetState(), State::EnteringToCentre);
    StepUntil("the second car", [&] { return ShownApn() == 2; }, 10);
    EXPECT_EQ(Playing(), "ExitEnter") << "the second step shows the new car";
    WaitFor(State::CarInCentre);
    EXPECT_EQ(FindComponents<PylexCarLoaderTrackerBehaviour>().size(), 1u) << "the first car is gone";
    Want(0);
    Step();
    EXPECT_EQ(Playing(), "Exit");
    WaitFor(State::NoCar);
    EXPECT_EQ(ShownApn(), 0);
    EXPECT_EQ(controller.CurrentAPN(), 0);
    EXPECT_TRUE(FindComponents<PylexCarLoaderTrackerBehaviour>().empty());
    // The four are SimpleEntry, Enter, ExitEnter and Exit; the resets and the idle steps add
    // nothing.
    EXPECT_EQ(aboutToStart, 4) << "every transition tells the garage it is about to start";
}

TEST_F(PylexGarageCarTest, TheFancySwapInTheCollectionCutsInAtOnce) {
    Step();
    Want(1, true);
    Step();
    WaitFor(State::CarInCentre);
    controller.UseFancyAnimations(true);
    Want(2, true);
    Step();
    EXPECT_EQ(Playing(), "FancyExitEntry");
    // Five frames into the swap the wish changes again, so the request for car 2 is dropped while
    // it may still be open.
    Step(5);
    Want(PylexCarLoader::DefaultCarApn, true);
    Step();
    EXPECT_EQ(Playing(), "FancyExitEntry") << "started over for the newer car";
    EXPECT_EQ(controller.LoadRequestAPN(), PylexCarLoader::DefaultCarApn);
    StepUntil("the newest car", [&] { return ShownApn() == PylexCarLoader::DefaultCarApn; }, 10);
    WaitFor(State::CarInCentre);
    // The newest car can be in the centre before the dropped request is answered. Counting models
    // earlier could miss a second one that has yet to arrive.
    StepUntil(
        "the answer for the dropped request", [&] { return controller.Animations()->OpenLoadRequestCount() == 0; }, 10);
    Step();
    EXPECT_EQ(FindComponents<PylexCarLoaderTrackerBehaviour>().size(), 1u)
        << "the model for the dropped request is destroyed when it arrives";
}

TEST_F(PylexGarageCarTest, TheJackRaisesTheCarAndACarWithoutWheelsIsThrownOffAndRemoved) {
    Step();
    Want(1);
    Step();
    WaitFor(State::CarInCentre);
    controller.UseJack(true);
    Step();
    EXPECT_EQ(Playing(), "RaiseJack");
    EXPECT_FALSE(controller.IsCarOnFullyOnJack());
    WaitFor(State::CarOnJack);
    EXPECT_TRUE(controller.IsCarOnFullyOnJack());
    EXPECT_TRUE(controller.IsHoldingAtEndOfAnimationQueue());
    EXPECT_TRUE(controller.IsTransitioning()) << "the raised car holds the queue";
    Step(10);
    EXPECT_EQ(controller.GetState(), State::CarOnJack);
    // With driving away ruled out, wanting no car must choose the throw instead of a plain
    // lowering followed by an exit.
    controller.CanCarDriveAway(false);
    Want(0);
    Step();
    EXPECT_EQ(Playing(), "JackThrowAndLower");
    EXPECT_EQ(controller.GetState(), State::LoweringJack);
    WaitFor(State::NoCar);
    EXPECT_EQ(ShownApn(), 0);
    EXPECT_TRUE(FindComponents<PylexCarLoaderTrackerBehaviour>().empty());
}

TEST_F(PylexGarageCarTest, LeavingTheJackForAnotherCarSwapsAtItsLastStep) {
    Step();
    Want(1);
    // Car and jack are asked for together; the controller brings the car in and then raises it
    // with no further call.
    controller.UseJack(true);
    Step();
    WaitFor(State::CarOnJack);
    controller.UseJack(false);
    Step();
    EXPECT_EQ(Playing(), "LowerJack");
    WaitFor(State::CarInCentre);
    EXPECT_EQ(ShownApn(), 1) << "lowered, the car stays";
    controller.UseJack(true);
    WaitFor(State::CarOnJack);
    // UseJack is still true here, yet the swap for car 2 lowers the jack and passes through
    // CarInCentre.
    Want(2);
    Step();
    EXPECT_EQ(Playing(), "JackLowerAndExitEnter");
    // Forty frames are well into the transition, and the slot must still hold car 1, whether or
    // not the new model has arrived.
    Step(40);
    EXPECT_EQ(ShownApn(), 1) << "the old car is shown until the third step";
    StepUntil("the new car", [&] { return ShownApn() == 2; }, 10);
    WaitFor(State::CarInCentre);
}

} // namespace
} // namespace Testing
