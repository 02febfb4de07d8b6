#include "race/race_journey.h"

#include "app/ui/nimbra_ui_screen_manager.h"

namespace Testing {
namespace {

using Gameplay::GameplayDirector;

class RaceOnTrack : public RaceTest, public testing::WithParamInterface<const char*> {};

TEST_P(RaceOnTrack, ADriverWhoSteersAndBoostsBeatsAnEqualRivalAndAnIdleOneLoses) {
    Prepare(GetParam());
    Random::Seed(5);
    Race(Racer);
    const double racing = PlayerTime();
    EXPECT_LT(racing, OpponentTime());
    EXPECT_GT(racing, 25);
    EXPECT_LT(racing, 60);
    Shot(std::string("race_end_") + GetParam());
    LeaveRace();

    Prepare(GetParam());
    Random::Seed(5);
    Race(Idle);
    EXPECT_GT(PlayerTime(), OpponentTime());
    LeaveRace();
}
INSTANTIATE_TEST_SUITE_P(, RaceOnTrack, testing::Values("VastwayRace1", "VastwayRace2", "VastwayRace3"));

TEST_F(RaceTest, TheSameSeedAndInputRepeatTheSameTimes) {
    std::vector<std::pair<double, double>> times;
    for (int run = 0; run < 2; ++run) {
        Prepare("VastwayRace2");
        Random::Seed(9);
        Race(Racer);
        times.emplace_back(PlayerTime(), OpponentTime());
        const Gameplay::Car& player = *Director().playerCar;
        for (const float value :
             {player.CarRaceGameplayData.averrageRivalLead, player.CarRaceGameplayData.averageRivalVisibleTime,
              player.GetCarPhysicsModel()->SpeedModule.CurrentSpeed, player.GetCarPhysicsModel()->CurrentYaw(),
              Director().opponentDistance})
            EXPECT_TRUE(std::isfinite(value));
        RestartGame();
    }
    EXPECT_EQ(times[0], times[1]);
}

TEST_F(RaceTest, ARaceThatCannotLoadReturnsToTheFrontEndWithoutItsScreen) {
    Prepare("VastwayRace1");
    DataManager::global().Set(Keys::SELECTED_TRACK_SECTION, std::shared_ptr<Gameplay::IRace>());
    WaitUntilSettled();
    const AsyncResult result = NewResult();
    Contexts().EnterContext(MetaStateContextType::Gameplay, {}, result);
    StepUntil("the failed entry", [&] { return result->IsDone; });
    EXPECT_FALSE(result->DidSucceed);
    EXPECT_THAT(result->ErrorMessage, testing::HasSubstr("Failed to initialise gameplay director"));
    StepUntil("the front end", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); });
    WaitUntilSettled();
    EXPECT_FALSE(IsOnScreen(ScreenEnums::RACE));

    Prepare("VastwayRace1");
    Random::Seed(5);
    Race(Racer);
    EXPECT_TRUE(RaceContext()->IsRaceDone());
}

} // namespace
} // namespace Testing
