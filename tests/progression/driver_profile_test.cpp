/*
 * Opens the driver profile screen for players with chosen statistics and toy cars, and reads what
 * it shows before and after a level reward is claimed. Start prepares the server's player first
 * and starts the game last, so the numbers on the screen have come through the game's own loading.
 * The claim tests follow the whole way from the full bar through the reward screen and the car's
 * ceremony back to the profile, where the bar has to stand in the next range.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/widgets/progress_bars.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/driverlevel/driver_level_progress.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class DriverProfileTest : public JourneyTest {
protected:
    void Start(std::map<PlayerStats, float> stats, int toyCars = 0) {
        Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
            for (const auto& [stat, value] : stats)
                player.stats[stat] = value;
        });
        // The toys are of one model, so their ids are made to differ by a two-digit ending, 00, 01
        // and 02 for three toys. This way they count as three cars.
        for (int toy = 0; toy < toyCars; ++toy)
            Service<Sandbox::GameServer>().GiveCar(1101783078, Format("04A1B2C3D4E5{0:00}", toy));
        StartAsReturningPlayer();
    }

    Ref<DriverLevelProgressRepresentationViewBehavior> Progress() {
        return WaitFor("DriverProfileScreen/progress")->GetComponent<DriverLevelProgressRepresentationViewBehavior>();
    }

    // Joins the digits in the order of their objects, so one comparison covers the order of the
    // places and the zeros in front.
    std::string Odometer() {
        std::string digits;
        for (const Ref<Text>& digit : WaitFor("DriverProfileScreen/odometer")->GetComponentsInChildren<Text>())
            digits += digit->GetText();
        return digits;
    }
};

TEST_F(DriverProfileTest, ShowsTheRacesCarsMilesAndGarageCarOfThePlayer) {
    Start({{PlayerStats::PlayerTotalRacesD, 12},
           {PlayerStats::PlayerRacesWonD, 7},
           {PlayerStats::PlayerDistanceD, 3000},
           {PlayerStats::PlayerDistanceP, 300},
           {PlayerStats::PlayerLevel, 3}},
          3);
    // The car numbers below rest on this: one digital car and three toys make 4 in total, and the
    // digital share of the split is 1 / 4 = 0.25.
    ASSERT_EQ(PlayerInventory::DigitalCarCount(), 1);
    OpenScreen(DRIVER_LEVEL_PROFILE);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("DriverProfileScreen/races"), "12");
    EXPECT_EQ(TextOf("DriverProfileScreen/wins"), "7");
    EXPECT_EQ(TextOf("DriverProfileScreen/totalCars"), "4");
    EXPECT_EQ(TextOf("DriverProfileScreen/physical"), "3");
    EXPECT_FLOAT_EQ(WaitFor("DriverProfileScreen/split")->GetComponent<Image>()->Fill(), 0.25f);
    // The digital and the physical distance are added, 3000 + 300, and only whole miles appear.
    EXPECT_EQ(Odometer(), "0000002") << "3300 m is 2.05 miles";
    EXPECT_EQ(TextOf("DriverProfileScreen/badge/level"), "3");
    const std::string garage = DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA);
    // The start decides whether a garage car is stored, so the check takes either case: the car is
    // visible exactly when one is.
    EXPECT_EQ(static_cast<bool>(FindVisible("DriverProfileScreen/garageCar")), !garage.empty());
    // The two are compared for equality, so the wait ends only if the bar lands on its target
    // rather than creeping towards it.
    StepUntil("the bar", [&] {
        return Progress()->ProgressBar()->CurrentPercentage() == Progress()->ProgressBar()->TargetPercentage;
    });
    EXPECT_TRUE(WaitFor("DriverProfileScreen/claim")->GetComponent<Button>()->Interactable())
        << "the level 2 reward waits";
    Shot("driver_profile");

    Press("TopBar/back");
    WaitUntilSettled();
    // Changed while the profile is closed, so that the next opening reads it. An id that matches
    // no car must hide the garage car and leave the rest of the profile filled.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, std::string("no such car"));
    OpenScreen(DRIVER_LEVEL_PROFILE);
    StepSeconds(0.5);
    EXPECT_FALSE(FindVisible("DriverProfileScreen/garageCar")) << "a garage car that is not there is not shown";
    EXPECT_EQ(TextOf("DriverProfileScreen/races"), "12");
}

TEST_F(DriverProfileTest, ALevelRewardClaimedOnTheProfileIsShownAndTheBarStartsAgainEmpty) {
    // With level 3 claimed the range is 3 to 5, so a driver of level 5 has a full bar and can
    // claim.
    Start({{PlayerStats::PlayerLevel, 5}, {PlayerStats::PlayerLevelRewardClaimed, 3}});
    OpenScreen(DRIVER_LEVEL_PROFILE);
    StepUntil("the bar", [&] { return Progress()->ProgressBar()->CurrentPercentage() == 1; });
    Press("DriverProfileScreen/claim");
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/next", 30);
    EXPECT_EQ(TextOf("GenericRewardsScreen/amount"), "x1000");
    Press("GenericRewardsScreen/next");
    // The level's car is shown, and then revealed, before the profile returns.
    WaitUntilGone("GenericRewardsScreen/next");
    Press("next");
    WaitForScreen(CAR_CEREMONY_SCREEN);
    Press("next", 60);
    WaitForScreen(DRIVER_LEVEL_PROFILE);
    EXPECT_EQ(PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed), 5);
    // Read at once on return and again after two seconds, so that neither the old full bar nor a
    // late run of the animation goes unnoticed. The place in the new range is (5 - 5) / (8 - 5) =
    // 0.
    EXPECT_EQ(Progress()->ProgressBar()->CurrentPercentage(), 0) << "the way to level 8 starts empty";
    StepSeconds(2);
    EXPECT_NEAR(Progress()->ProgressBar()->CurrentPercentage(), 0, 1e-6) << "level 5 of 5 to 8";
    EXPECT_FALSE(WaitFor("DriverProfileScreen/claim")->GetComponent<Button>()->Interactable());
}

TEST_F(DriverProfileTest, AfterAClaimTheProfileNamesTheNextRewardAndNoLongerTheClaimedOneAsReady) {
    // Of the rewards at 5 and 8 only the first is reached. After the claim level 7 lies inside the
    // range from 5 to 8, so the bar comes back partly filled, unlike in the test above.
    Start({{PlayerStats::PlayerLevel, 7}, {PlayerStats::PlayerLevelRewardClaimed, 3}});
    OpenScreen(DRIVER_LEVEL_PROFILE);
    StepUntil("the bar", [&] { return Progress()->ProgressBar()->CurrentPercentage() == 1; });
    EXPECT_TRUE(FindVisible("DriverProfileScreen/progress/claimReady"));
    Press("DriverProfileScreen/claim");
    // Waits for the statistic and not for the reward screen, to look at the profile in the moment
    // before the rewards cover it.
    StepUntil("the claim", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed) == 5; });
    Step(2);
    EXPECT_FALSE(FindVisible("DriverProfileScreen/progress/claimReady")) << "while the claim plays";
    WaitForScreen(GENERIC_REWARDS);
    Press("GenericRewardsScreen/next", 30);
    WaitUntilGone("GenericRewardsScreen/next");
    Press("next");
    WaitForScreen(CAR_CEREMONY_SCREEN);
    Press("next", 60);
    WaitForScreen(DRIVER_LEVEL_PROFILE);
    // The bar runs once more after the return, which must not bring the ready text back.
    StepSeconds(2);
    EXPECT_FALSE(FindVisible("DriverProfileScreen/progress/claimReady"));
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr("level 8")));
    EXPECT_NEAR(Progress()->ProgressBar()->CurrentPercentage(), 2.f / 3, 0.01f) << "level 7 of 5 to 8";
    Shot("driver_profile_after_claim");
}

} // namespace
} // namespace Testing
