/*
 * Plays the garage mode as a whole: hubs, portal, car controller, car wash, wheel change and idle
 * attract timelines. Put and TakeOff play the part of the portal by changing its state and the car
 * records first and telling the mode afterwards. The mode then acts over the following frames, so
 * the tests wait with Settle or StepUntil before they check anything that moves. Most tests begin
 * with StartInCollection, which passes the intro and leaves the garage at rest in the collection.
 */
#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/pylex_mode_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using Hub = PylexGarageGameMode::Hub;
using CarState = PylexGarageCarController::State;

class PylexGarageModeTest : public PylexModeTest<PylexGarageGameMode> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The scene and the loader are prepared by the shared fixture; the callback then sets up
        // the records and the portal before the mode that receives pointers to them.
        StartMode("pylex/Garage", {PylexCarLoader::DefaultCarApn, 1, 2, 3}, [this] {
            records.Init();
            portal.Init();
            mode.Init(&subScene, &records, &loader, &portal, nullptr, nullptr, nullptr, nullptr, nullptr, {});
            mode.OnHubFinishedEntering = [this](const std::string& hub) { entered.push_back(hub); };
            // Without focus the mode neither changes cars nor moves its arms, so it is given focus
            // before any test begins.
            mode.SetHasFocus(true);
        });
    }

    void Put(int64_t apn, bool supported = true) {
        PylexCarEvent car;
        // The id is built from the number, so each car has its own and the same car gets the same
        // one again: 2 gives "0402".
        car.Uid = fmt::format("04{:02X}", apn);
        car.Apn = apn;
        car.IsSupported = supported;
        car.IsLicensed = true;
        // The portal holds one car at a time in these tests, so a new one replaces the last.
        portal.RemoveAllCarOnPortal();
        portal.AddCarOnPortal(car);
        portal.ActivateOnPortalEvents();
        records.AddOrUpdateCar(*car.Uid, apn, "record", "sig");
        // The mode is told last, when portal and records already agree on the car.
        mode.CarOnPortal(car);
    }
    void TakeOff() {
        // The portal is emptied before the event, so a mode that reads the state again finds no
        // car there.
        portal.RemoveAllCarOnPortal();
        mode.CarOffPortal();
    }
    int64_t Shown() const { return mode.CarController()->CurrentAPN(); }
    void Settle(Hub hub) {
        StepUntil(
            fmt::format("the hub {}", PylexGarageGameMode::HubName(hub)),
            [&] { return mode.ActiveHub() == hub && !mode.IsTransitioningBetweenHubs(); }, 15);
    }
    void StartInCollection() {
        mode.Start("StartApp");
        Settle(Hub::Intro);
        Settle(Hub::Collection);
        // In the collection the intro car may still be on its way out. Waiting for the UI to
        // return keeps that movement from mixing with the test's own.
        StepUntil("the car still", [&] { return !mode.RequestingHideUI(); }, 10);
    }

    PylexCarRecords records;
    PylexPortalState portal;
    std::vector<std::string> entered;
};

TEST_F(PylexGarageModeTest,
       TheFirstStartWelcomesWithTheIntroCarThenOpensTheCollectionAndTheNextStartGoesStraightThere) {
    // Names are matched without regard to case, and an unknown name gives None.
    EXPECT_EQ(PylexGarageGameMode::HubFromName("carwash"), Hub::CarWash);
    EXPECT_EQ(PylexGarageGameMode::HubFromName("Garage"), Hub::None);
    mode.Start("StartApp");
    Settle(Hub::Intro);
    EXPECT_TRUE(mode.RequestingHideUI()) << "the intro hides the buttons";
    StepUntil("the intro car", [&] { return Shown() == PylexCarLoader::DefaultCarApn; }, 10);
    EXPECT_EQ(mode.CarController()->GetState(), CarState::CarInCentre);
    Settle(Hub::Collection);
    EXPECT_EQ(entered, (std::vector<std::string>{"Intro", "Collection"}));
    EXPECT_FALSE(mode.ShouldHomeButtonBeActive()) << "home is where the player is";
    Step();
    EXPECT_FALSE(mode.ShowingIntroCar());
    // No car on the portal, none in the collection.
    StepUntil("the intro car gone", [&] { return Shown() == 0; }, 10);
    mode.Finish();
    mode.Start("RaceComplete");
    Settle(Hub::Collection);
    EXPECT_EQ(entered.back(), "Collection");
    // The second start adds "Collection" but no further "Intro", although the mode was finished in
    // between.
    EXPECT_EQ(std::ranges::count(entered, "Intro"), 1);
}

TEST_F(PylexGarageModeTest, TheCarOnThePortalDrivesInAndOutAndTheDefaultCarStandsInForOthers) {
    StartInCollection();
    Put(2);
    StepUntil("the scanned car", [&] { return Shown() == 2; }, 10);
    EXPECT_EQ(mode.Collection()->IsDoNotUseCarAPNList(2), true) << "no bay shows the car in the middle";
    // The car is on the portal but not supported, so the number shown is the default one and not
    // 3.
    Put(3, false);
    // An unsupported car comes as the default car.
    StepUntil("the stand-in", [&] { return Shown() == PylexCarLoader::DefaultCarApn; }, 10);
    TakeOff();
    StepUntil("an empty middle", [&] { return Shown() == 0 && !mode.IsCarTransitioning(); }, 10);
}

TEST_F(PylexGarageModeTest, HubButtonsAreRefusedWhileTheGarageMovesAndTheCarWashBringsInTheDefaultCar) {
    StartInCollection();
    EXPECT_FALSE(mode.RequestGotoCollection()) << "already there";
    EXPECT_TRUE(mode.RequestGotoCarWash());
    // Asked before a single frame has run: the accepted request blocks others at once, and still
    // does two frames later.
    EXPECT_FALSE(mode.RequestGotoWheelChange()) << "one switch at a time";
    EXPECT_TRUE(mode.ShouldHomeButtonBeActive());
    Step(2);
    EXPECT_FALSE(mode.RequestGotoWheelChange());
    Settle(Hub::CarWash);
    EXPECT_EQ(Shown(), PylexCarLoader::DefaultCarApn) << "long without a car, the wash brings in the default car";
    Put(2);
    StepUntil("the scanned car", [&] { return Shown() == 2 && !mode.IsCarTransitioning(); }, 10);
    TakeOff();
    StepUntil("an empty wash", [&] { return Shown() == 0; }, 10);
    // The wait for the default car starts when the wash is empty. After 2.5 seconds nothing may
    // have been requested; the next wait then covers the rest.
    StepSeconds(2.5);
    EXPECT_EQ(mode.CarController()->LoadRequestAPN(), 0) << "nothing for four seconds";
    StepUntil("the default car", [&] { return Shown() == PylexCarLoader::DefaultCarApn; }, 10);
    // The foam areas are filled in some time after the car arrives, so the gate is blocked only
    // once they exist.
    StepUntil("the foam grid", [&] { return !mode.CarWash()->Foam().FoamAreaDataList.empty(); }, 10);

    portal.SetInfraredGateBBlocked(true);
    StepUntil("foam", [&] { return mode.CarWash()->IsFoamActive(); }, 5);
    // The gate is opened again before leaving; the foam already on the car is what makes it drive
    // out first.
    portal.SetInfraredGateBBlocked(false);
    EXPECT_TRUE(mode.RequestGotoCollection());
    // A foamed car leaves before the switch goes on.
    StepUntil("the car sent away", [&] { return mode.CarController()->GetState() == CarState::Exiting; }, 5);
    Settle(Hub::Collection);
}

TEST_F(PylexGarageModeTest, WithoutFocusTheCarStaysAndTheArmsRest) {
    StartInCollection();
    Put(2);
    StepUntil("the scanned car", [&] { return Shown() == 2 && !mode.IsCarTransitioning(); }, 10);
    mode.SetHasFocus(false);
    // Portal and gate change while the mode has no focus. Both stay as they are, so the mode can
    // catch up from the state once focus returns, without a new event.
    Put(1);
    portal.SetInfraredGateABlocked(true);
    mode.SetLeftArmOnScreenButtonDown(true);
    StepSeconds(2);
    EXPECT_EQ(Shown(), 2);
    // The button press is refused at once and not stored for later.
    EXPECT_FALSE(mode.LeftArmOnScreenButtonDown());
    EXPECT_FALSE(mode.Collection()->LeftArmEngaged());
    mode.SetHasFocus(true);
    Step();
    EXPECT_TRUE(mode.Collection()->LeftArmEngaged()) << "the gate drives the arms again";
    StepUntil("the new car", [&] { return Shown() == 1; }, 10);
}

TEST_F(PylexGarageModeTest, TheWheelChangeRaisesTheCarAndAGateTakesAWheelOff) {
    StartInCollection();
    Put(2);
    StepUntil("the scanned car", [&] { return Shown() == 2 && !mode.IsCarTransitioning(); }, 10);
    EXPECT_TRUE(mode.RequestGotoWheelChange());
    Settle(Hub::WheelChange);
    StepUntil("the car on the jack", [&] { return mode.CarController()->IsCarOnFullyOnJack(); }, 10);
    portal.SetInfraredGateABlocked(true);
    StepUntil("a wheel off", [&] { return mode.WheelChange()->GetNumberOfWheelsRemoved() == 1; }, 5);
    // The car is taken away while one wheel is off, so the throw is expected here and not a drive
    // out.
    TakeOff();
    StepUntil("the car thrown off", [&] { return mode.CarController()->GetState() == CarState::LoweringJack; }, 2);
    EXPECT_EQ(mode.CarController()->Animations()->CarApnLoadRequest(), 0) << "without a wheel it cannot drive away";
    StepUntil("an empty jack", [&] { return Shown() == 0; }, 10);
    // The gate has been blocked since the wheel came off; opening it brings the count back to 0.
    portal.SetInfraredGateABlocked(false);
    StepUntil("the wheel thrown away", [&] { return mode.WheelChange()->GetNumberOfWheelsRemoved() == 0; }, 5);
}

TEST_F(PylexGarageModeTest, IdleTheGarageAttractsWithTimelinesFittingTheMiddleAndATouchEndsThem) {
    StartInCollection();
    Put(2);
    StepUntil("the scanned car", [&] { return Shown() == 2 && !mode.IsCarTransitioning(); }, 10);
    StepUntil("an attract", [&] { return mode.AttractAnimations()->IsPlaying(); }, 9);
    EXPECT_FALSE(scene->FindChild("attractEmpty")->ActiveSelf()) << "no timeline for an empty garage with a car in it";
    EXPECT_TRUE(mode.RequestingHideUI());
    std::set<std::string> seen;
    // The timelines are sampled each frame, since one may start and end between two longer waits.
    // The set keeps each name once, so repeats do no harm, and "attractEmpty" would show up if it
    // ever played with a car in place.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        for (const std::string_view name : {"attractAny", "attractCar", "attractEmpty"})
            if (scene->FindChild(name)->ActiveSelf())
                seen.insert(std::string(name));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"attractAny", "attractCar"}));
    PylexCarEvent driveBy;
    driveBy.Apn = 2;
    mode.CarDriveBy(driveBy);
    // Checked without a step: the drive-by stops the timelines within the call itself.
    EXPECT_FALSE(mode.AttractAnimations()->IsPlaying());
    EXPECT_FALSE(scene->FindChild("attractAny")->ActiveSelf());
    EXPECT_FALSE(scene->FindChild("attractCar")->ActiveSelf());
}

} // namespace
} // namespace Testing
