/*
 * Runs the race mode in its own scene, feeds it simulated drive-bys and portal scans, and checks
 * how cars move through the queue, the three crossing slots and the outro, and what ends the race.
 * A drive-by only joins the queue; loading takes later frames, so tests wait for a number of
 * loaded cars before reading the slots. The mode reports its end through a callback that stores
 * the reason in the fixture, and most checks on the ending wait for that string to fill.
 */
#include "app/core/application_behaviour.h"
#include "engine/ui/graphics.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/pylex_mode_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

class PylexRaceTest : public PylexModeTest<PylexRaceGameMode> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartMode(
            "pylex/Race", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, PylexCarLoader::DefaultCarApn},
            [this] {
                // The records are initialised before the mode is given a pointer to them; the
                // portal test later changes them through the same object.
                records.Init();
                mode.Init(&subScene, &records, &loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
                // Only notes the reason. The mode is not finished by this, which lets a test look
                // at the state between the request to finish and the call to Finish.
                mode.OnGameModeReadyToFinish = [this](const std::string& reason) { finished = reason; };
            },
            "race");
    }

    /// The texts are on the overlay, beside the 3D scene.
    static Ref<SceneObject> Named(std::string_view name) {
        // Returns the first match over all root objects. A missing name throws, so the test fails
        // with that name instead of following a null reference.
        for (const Ref<SceneObject>& root : AllRootObjects())
            for (const Ref<SceneObject>& object : root->Subtree())
                if (object->Name() == name)
                    return object;
        throw std::runtime_error(fmt::format("no object {}", name));
    }
    // An empty slot gives 0, which is why the test cars are numbered from 1.
    int64_t ApnIn(std::string_view slotName) const {
        const Ref<SceneObject> car = Named(slotName)->GetComponent<PylexCarRootReplaceBehaviour>()->GetCarObject();
        return car ? car->GetComponent<PylexCarLoaderTrackerBehaviour>()->_apn : 0;
    }
    std::string TextOf(std::string_view name) const { return Named(name)->GetComponent<Text>()->GetText(); }
    bool RestShown(int slot) const { return Named(fmt::format("rest{}", slot))->GetComponent<Image>()->Enabled(); }
    void WaitForCars(int count) {
        // Counts cars loaded since the race began, not cars on screen: 5 is reached although the
        // first three have already left.
        StepUntil(fmt::format("{} cars", count), [&] { return mode.CarLoadedCount() == count; }, 20);
    }

    PylexCarRecords records;
    std::string finished;
};

TEST_F(PylexRaceTest, CarsCrossTheLineInThreeSlotsAndMoreCarsSendTheThreeToTheirOutro) {
    mode.Start("Button");
    EXPECT_TRUE(mode.ReadyToHideLoadingScreen());
    EXPECT_FALSE(mode.ShouldShowUITimer());
    EXPECT_TRUE(Named("introIdle")->ActiveSelf());
    // The entry line is expected only after an update, not straight from Start.
    Step();
    EXPECT_EQ(mode.EnterModeVOList().PlayCount(), 1);
    mode.CarDriveBy(DriveBy(1, 1.5f));
    mode.CarDriveBy(DriveBy(2));
    mode.CarDriveBy(DriveBy(3));
    WaitForCars(3);
    EXPECT_EQ(ApnIn("cross0"), 1);
    EXPECT_EQ(ApnIn("cross1"), 2);
    EXPECT_EQ(ApnIn("cross2"), 3);
    EXPECT_EQ(TextOf("speed0"), "107") << "1.5 x 71.58, truncated";
    EXPECT_EQ(TextOf("position2"), "3");
    EXPECT_FALSE(RestShown(2));
    EXPECT_TRUE(mode.ShouldShowUITimer());
    EXPECT_FALSE(Named("introReset")->ActiveSelf()) << "the first car ends the start scene";
    EXPECT_TRUE(Named("introFinish")->ActiveSelf());
    EXPECT_EQ(mode.CarPositionVOListList()[0].PlayCount(), 1);
    EXPECT_EQ(mode.CarPositionVOListList()[1].PlayCount(), 1);
    EXPECT_EQ(mode.RaceFollowersVOList().PlayCount(), 1) << "the third car has no position line of its own";

    // The three slots are taken, so this car stays in the queue and its arrival sends the others
    // to their outro.
    mode.CarDriveBy(DriveBy(4));
    StepUntil("the outro", [&] { return mode.OutroAnimationsPlaying(); }, 5);
    EXPECT_EQ(ApnIn("outro0"), 1) << "the cars move on to their outro";
    EXPECT_EQ(ApnIn("cross0"), 0);
    EXPECT_FALSE(Named("cross0")->ActiveSelf());
    EXPECT_EQ(mode.WaitingDriveByCount(), 1) << "the fourth car waits while the outro plays";
    mode.CarDriveBy(DriveBy(5));
    // Slots fill in turn while positions keep counting: car 5 goes to slot (5 - 1) % 3 = 1 and
    // shows position "5".
    WaitForCars(5);
    EXPECT_FALSE(mode.OutroAnimationsPlaying());
    EXPECT_EQ(ApnIn("outro0"), 0) << "the slots start again from the first";
    EXPECT_EQ(ApnIn("cross0"), 4);
    EXPECT_EQ(ApnIn("cross1"), 5);
    EXPECT_EQ(TextOf("position1"), "5");

    // The race must end between about 4.5 and 6.5 seconds after the last car has loaded.
    StepSeconds(4.5);
    EXPECT_TRUE(finished.empty());
    EXPECT_GT(mode.PercentageTimeLeftUI(), 0.f);
    StepUntil("the end", [&] { return !finished.empty(); }, 2);
    EXPECT_EQ(finished, "RaceComplete");
    EXPECT_EQ(mode.ExitModeVOList().PlayCount(), 1);
    EXPECT_EQ(ApnIn("cross1"), 5) << "the last cars stay on screen until the race is finished";
    mode.Finish();
    EXPECT_EQ(ApnIn("cross1"), 0);
    EXPECT_EQ(mode.CarDriveByCount(), 0);
}

TEST_F(PylexRaceTest, AFullQueueDropsADriveByWithoutNumberAndFromTheTenthOnThePositionGivesWayToAnImage) {
    mode.Start("Button");
    // No frame runs between these calls, so nothing is taken from the queue and it fills up at
    // five.
    for (int64_t apn = 1; apn <= 7; ++apn)
        mode.CarDriveBy(DriveBy(apn));
    EXPECT_EQ(mode.WaitingDriveByCount(), 5);
    EXPECT_EQ(mode.CarDriveByCount(), 5) << "the sixth and seventh are dropped and take no position";
    Step();
    EXPECT_EQ(mode.WaitingDriveByCount(), 4) << "the first is loading";
    // One place is free after the step: car 6 brings the queue from 4 back to 5, and car 7 is
    // turned away.
    mode.CarDriveBy(DriveBy(6));
    mode.CarDriveBy(DriveBy(7));
    EXPECT_EQ(mode.WaitingDriveByCount(), 5);
    EXPECT_EQ(mode.CarDriveByCount(), 6) << "the sixth takes the next number; the seventh finds the queue full";
    StepUntil("room in the queue", [&] { return mode.WaitingDriveByCount() == 0; }, 20);
    for (int64_t apn = 7; apn <= 10; ++apn) {
        mode.CarDriveBy(DriveBy(apn));
        // Cars 1 to 6 took the first six numbers, so from here on a car's APN equals the number of
        // cars loaded once it is in.
        StepUntil("the next car", [&] { return mode.CarLoadedCount() == apn; }, 20);
    }
    EXPECT_EQ(TextOf("position2"), "9") << "the ninth car took the third slot";
    EXPECT_FALSE(RestShown(2));
    // The tenth car lands in slot (10 - 1) % 3 = 0, where the text is emptied and the image shown
    // in its place.
    EXPECT_EQ(ApnIn("cross0"), 10);
    EXPECT_EQ(TextOf("position0"), "");
    EXPECT_TRUE(RestShown(0));
}

TEST_F(PylexRaceTest, ARaceStartedByADriveBySkipsTheEntryLineAndTheHomeButtonEndsItWithoutTheExitLine) {
    mode.Start("DriveBy");
    mode.CarDriveBy(DriveBy(2));
    WaitForCars(1);
    // The position follows the order of arrival, not the APN: car 2 is first here.
    EXPECT_EQ(TextOf("position0"), "1");
    EXPECT_EQ(mode.EnterModeVOList().PlayCount(), 0);
    mode.HomeButtonPressed();
    EXPECT_FALSE(mode.ShouldShowUITimer());
    StepUntil("the end", [&] { return !finished.empty(); }, 1);
    EXPECT_EQ(finished, "RaceUserExit");
    EXPECT_EQ(mode.ExitModeVOList().PlayCount(), 0);
}

TEST_F(PylexRaceTest, OnlyAFirstScanOfASupportedCarEndsTheRace) {
    mode.Start("Button");
    // The records are updated before each scan because the mode decides by how often a car was
    // seen. The first scan has a seen count of 1 but an unsupported car, the second a supported
    // car with a count of 2, so each fails on one condition alone. Car 4 then meets both.
    records.AddOrUpdateCar("04A1", 3, "record", "sig");
    PylexCarEvent unsupported = DriveBy(3);
    unsupported.IsSupported = false;
    mode.CarOnPortal(unsupported);
    records.AddOrUpdateCar("04A1", 3, "record", "sig");
    mode.CarOnPortal(DriveBy(3));
    // Twenty frames give an unwanted end the time to show itself.
    Step(20);
    EXPECT_TRUE(finished.empty()) << "neither an unsupported car nor one seen before ends the race";
    records.AddOrUpdateCar("04B2", 4, "record", "sig");
    mode.CarOnPortal(DriveBy(4));
    StepUntil("the end", [&] { return !finished.empty(); }, 1);
    EXPECT_EQ(finished, "RaceUserScanNewCar");
}

TEST_F(PylexRaceTest, ARaceWithoutAnyCarEndsAfterThreeMinutes) {
    mode.Start("Button");
    // Three minutes in large steps of the mode's own clock.
    for (int second = 0; second < 179; ++second)
        mode.Update(1, 1);
    // 179 seconds and one frame are still short of the 180 second limit; the next one-second
    // update crosses it.
    Step();
    EXPECT_TRUE(finished.empty());
    mode.Update(1, 1);
    StepUntil("the end", [&] { return !finished.empty(); }, 1);
    EXPECT_EQ(finished, "RaceUserIdling");
}

} // namespace
} // namespace Testing
