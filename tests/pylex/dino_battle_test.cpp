/*
 * Plays dinosaur battles by sending drive-by events and checks the score, the order of the hits
 * shown, the outro and the reasons for ending. A drive-by scores at once, but its car waits in a
 * queue until the hit before it has been held. When no more cars come, the mode moves to the outro
 * with the last cars, and then reports its end through a callback whose reason the fixture stores.
 */
#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/pylex_mode_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using State = PylexDinoBattleGameMode::GameState;

class PylexDinoBattleTest : public PylexModeTest<PylexDinoBattleGameMode> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartMode("pylex/DinoBattle", {PylexCarLoader::DefaultCarApn, 1, 2, 3, 4}, [this] {
            mode.Init(&subScene, nullptr, &loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            mode.OnGameModeReadyToFinish = [this](const std::string& reason) { finished = reason; };
        });
    }

    // Reads the apn from the car object standing in the slot, so it tells what is really shown; 0
    // means that the slot is empty.
    int64_t ApnIn(std::string_view slotName, int index) const {
        Ref<SceneObject> car;
        scene->FindChild(slotName)->GetComponent<PylexCarRootReplaceBehaviour>()->TryGetCarObject(index, car);
        return car ? car->GetComponent<PylexCarLoaderTrackerBehaviour>()->_apn : 0;
    }

    // Stays empty until the mode asks to finish, so the tests use it both as the signal and as the
    // reason.
    std::string finished;
};

TEST_F(PylexDinoBattleTest, EachDriveByScoresItsSpeedAtOnceAndIsShownAfterTheHitBeforeHasBeenHeld) {
    mode.Start("Button");
    EXPECT_TRUE(mode.ReadyToHideLoadingScreen());
    EXPECT_FALSE(mode.ShouldShowUITimer());
    mode.CarDriveBy(DriveBy(1, 1.5f));
    EXPECT_EQ(mode.GetScore(), 107) << "1.5 x 71.58 dealt before the car is shown";
    mode.CarDriveBy(DriveBy(2, 1));
    // The second drive-by counts although the first car has not been shown yet: 71.58 is cut to
    // 71, which makes 178.
    EXPECT_EQ(mode.GetScore(), 107 + 71);
    StepUntil("the first hit", [&] { return mode.HitAnimCount() == 1; });
    EXPECT_TRUE(mode.ShouldShowUITimer());
    EXPECT_EQ(mode.HitDinoPlayVOList().PlayCount(), 1);
    StepSeconds(0.8);
    EXPECT_EQ(mode.HitAnimCount(), 1) << "the first hit is held for its second";
    StepUntil("the second hit", [&] { return mode.HitAnimCount() == 2; }, 2);
    for (int hit = 3; hit <= 4; ++hit) {
        mode.CarDriveBy(DriveBy(hit, 1));
        StepUntil("the next hit", [&] { return mode.HitAnimCount() == hit; }, 3);
    }
    EXPECT_EQ(mode.HitDinoPlayVOList().PlayCount(), 1) << "the first hit speaks, the second and fourth do not";
    EXPECT_EQ(mode.MultipleHitDinoPlayVOList().PlayCount(), 1) << "the third does";
}

TEST_F(PylexDinoBattleTest, TheOutroShowsTheLastThreeCarsOldestFirstAndEndsTheBattle) {
    mode.SetFinishAfterNoDriveByTime(2);
    mode.Start("Button");
    for (int64_t apn = 1; apn <= 4; ++apn)
        mode.CarDriveBy(DriveBy(apn, 1));
    // Its own apn is 9, but with the licence flag off the default car takes its place in the hit
    // and in the outro.
    PylexCarEvent unlicensed = DriveBy(9, 1);
    unlicensed.IsLicensed = false;
    mode.CarDriveBy(unlicensed);
    // The outro waits for the queue, so all five hits are shown before it starts. Of 1, 2, 3, 4
    // and the default car, the last three are 3, 4 and the default.
    StepUntil("the outro", [&] { return mode.State() == State::Outro; }, 20);
    EXPECT_EQ(mode.HitAnimCount(), 5) << "an unlicensed car is shown as the default car";
    EXPECT_EQ(ApnIn("outro", 0), 3);
    EXPECT_EQ(ApnIn("outro", 1), 4);
    EXPECT_EQ(ApnIn("outro", 2), PylexCarLoader::DefaultCarApn);
    EXPECT_TRUE(scene->FindChild("outro")->ActiveSelf());
    mode.CarDriveBy(DriveBy(1, 3));
    // Each hit is cut to a whole number before it is added, giving 355; cutting only the sum of 5
    // x 71.58 would give 357.
    EXPECT_EQ(mode.GetScore(), 5 * 71) << "no drive-by counts outside the battle";
    StepUntil("the end", [&] { return !finished.empty(); }, 10);
    EXPECT_EQ(finished, "DinoBattleComplete");
    EXPECT_EQ(mode.ExitModeVOList().PlayCount(), 1);
}

TEST_F(PylexDinoBattleTest, OneCarFillsTheFirstOutroSlotAndTheOthersStayEmpty) {
    mode.SetFinishAfterNoDriveByTime(1);
    mode.Start("Button");
    mode.CarDriveBy(DriveBy(2, 1));
    StepUntil("the outro", [&] { return mode.State() == State::Outro; }, 10);
    EXPECT_EQ(ApnIn("outro", 0), 2);
    EXPECT_EQ(ApnIn("outro", 1), 0);
    EXPECT_EQ(ApnIn("outro", 2), 0);
    // Leaving during the outro skips the rest of it and reports a different reason from a battle
    // that ran to its end.
    mode.HomeButtonPressed();
    EXPECT_EQ(mode.State(), State::Finishing);
    StepUntil("the end", [&] { return !finished.empty(); }, 1);
    EXPECT_EQ(finished, "DinoBattleUserExit");
    EXPECT_EQ(mode.ExitModeVOList().PlayCount(), 0) << "leaving by the home button plays no exit line";
    // Finish clears the score and takes the cars out of the outro slots.
    mode.Finish();
    EXPECT_EQ(mode.GetScore(), 0);
    EXPECT_EQ(ApnIn("outro", 0), 0);
}

TEST_F(PylexDinoBattleTest, ABattleWithoutAnyHitEndsAfterThreeMinutesIdle) {
    mode.Start("Button");
    // The limit of 180 seconds has to fall between this second and the two that follow. It applies
    // when no car has come at all, and has its own reason.
    StepSeconds(179);
    EXPECT_TRUE(finished.empty());
    StepUntil("the end", [&] { return !finished.empty(); }, 2);
    EXPECT_EQ(finished, "DinoBattleUserIdling");
}

} // namespace
} // namespace Testing
