/*
 * Follows a player's onboarding state through the booted app: how it is saved, taken over from
 * older preferences and used to build screen sequences. Most setup happens before boot or through
 * the manager, and the effect is read either after a restart or from a sequence's stack. The last
 * test turns to rewards, where building a sequence also consumes pending notifications.
 */
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend/context/pre_game_screen_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/preferences.h"
#include "progression/rewards/reward_screen_data.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace NimbraSequentialsHelper;
using testing::ElementsAre;
using enum ScreenEnums;
using Onboarding = FTUEManager::FTUE_Screen;
using FirstStepsTest = JourneyTest;

// Looks the manager up on each call instead of keeping it, so that tests which restart or reload
// the app talk to the current one.
FTUEManager& Ftue() {
    return *ApplicationBehaviour::FTUEManager();
}

// The next screen to show sits at the back of the stack, so reading it in reverse gives the order
// the player sees.
std::vector<ScreenEnums> InShowingOrder(const ScreenSequence& sequence) {
    return {sequence->screenStack->rbegin(), sequence->screenStack->rend()};
}

TEST_F(FirstStepsTest, AreRememberedByTheServer) {
    BootUntilInitialised();
    EXPECT_TRUE(Ftue().IsInFtue());
    EXPECT_FALSE(Ftue().GetAgeSubmitted());
    // No prologue has been chosen yet, so marking its race complete must not count as a choice.
    Ftue().MarkPrologueRaceComplete();
    EXPECT_FALSE(Ftue().HasPrologueScreenSelectionBeenMade());

    Ftue().MarkPrologueRacePending_Home();
    Ftue().SetDontShowMeAgain(Onboarding::Legals, true);
    for (const int id : {-1, 31, 99, 100})
        Ftue().SetTooltipSeen(id, true);
    // Asking for the count also counts a showing, so the loop alone raises it.
    for (int showing = 0; showing < 300; ++showing)
        Ftue().NumberOfTimesShown(Onboarding::Hoops);
    Restart();
    BootUntilInitialised();

    EXPECT_TRUE(Ftue().IsPrologueRacePending_Home());
    EXPECT_TRUE(Ftue().GetAgeSubmitted()) << "whoever chose a prologue is past the age gate";
    EXPECT_TRUE(Ftue().DontShowMeAgain(Onboarding::Legals));
    EXPECT_FALSE(Ftue().DontShowMeAgain(Onboarding::Hoops));
    // 300 showings stop at 255, and this further call does not wrap the counter round to zero.
    EXPECT_EQ(Ftue().NumberOfTimesShown(Onboarding::Hoops), 255);
    // The first call counts itself and therefore returns 1.
    EXPECT_EQ(Ftue().NumberOfTimesShown(Onboarding::Legals), 1);
    // Of the four ids set above only 31 and 99 stick; -1 and 100 lie just outside the range and
    // are dropped without disturbing their neighbours.
    for (int id = -1; id <= 100; ++id)
        EXPECT_EQ(Ftue().HasTooltipBeenSeen(id), id == 31 || id == 99) << id;
}

TEST_F(FirstStepsTest, AreTakenOverFromOldPreferencesOnce) {
    // The old values have to be in place before the boot, which is when they are taken over.
    auto& preferences = Service<Platform::Preferences>();
    preferences.SetInt("PrologueScreen", 2);
    preferences.SetInt("Legals", 3);
    preferences.SetInt("CityFTUE", 1);
    preferences.SetInt("DontShowAgainFlags", 1 << 7);
    preferences.SetInt("ToolTip_CarSeries", 1);
    BootUntilInitialised();

    EXPECT_TRUE(Ftue().IsPrologueRaceComplete());
    // Three showings came from the old preferences, and this call adds the fourth.
    EXPECT_EQ(Ftue().NumberOfTimesShown(Onboarding::Legals), 4);
    EXPECT_TRUE(Ftue().DidPlayerPickCityFTUE());
    // Bit 7 of the old flags belongs to this screen.
    EXPECT_TRUE(Ftue().DontShowMeAgain(Onboarding::HowToBoost));
    // The old store named its tooltips; CarSeries arrives as id 6.
    EXPECT_TRUE(Ftue().HasTooltipBeenSeen(6));
    // The old key is removed, so a later boot cannot overwrite newer progress with it.
    EXPECT_FALSE(preferences.HasKey("PrologueScreen"));
}

TEST_F(FirstStepsTest, APortalEndsTheCityPathAlsoAfterAReload) {
    StartAsNewPlayer();
    // Reloading first makes sure that the connect event reaches the manager in use after the
    // reload.
    App().Reload();
    WaitForReload();
    Ftue().SetPlayerPickedCityFTUE(true);
    ASSERT_TRUE(Ftue().ShouldRestrictForCityFTUE());

    QXKitBehaviour::Queue({QXKitEvent::Type::connect});
    Step(2);
    EXPECT_TRUE(Ftue().HasCityFTUEBeenForcedOff());
    EXPECT_FALSE(Ftue().ShouldRestrictForCityFTUE());
}

TEST_F(FirstStepsTest, APreGameSequenceLeavesOutWhatWasDismissed) {
    BootUntilInitialised();
    const ScreenSequence fresh = CreateFreePlayPhysicalPlaySelectSequence({});
    EXPECT_THAT(InShowingOrder(fresh), ElementsAre(CONNECT_LOOPWAY, FTUE_PORTAL_SCAN_CAR, FTUE_HOWTOBOOSTCAR,
                                                   FTUE_LEGAL, PHYSICAL_CAR_SELECT));
    EXPECT_EQ(
        std::dynamic_pointer_cast<PreLoopwayCarSelectTransitionData>(fresh->DataFor("PHYSICAL_CAR_SELECT"))->MiniGame,
        MiniGames::FreePlay);
    // Popping the clone takes CONNECT_LOOPWAY off the original as well.
    fresh->Clone()->Pop();
    EXPECT_EQ(fresh->Next(), FTUE_PORTAL_SCAN_CAR) << "copies share the stack";

    Ftue().SetDontShowMeAgain(Onboarding::PortalScanCar, true);
    Ftue().SetDontShowMeAgain(Onboarding::Legals, true);
    EXPECT_THAT(InShowingOrder(CreateAgileModePhysicalPlaySelectSequence({})),
                ElementsAre(CONNECT_LOOPWAY, FTUE_HOWTOBOOSTCAR, PHYSICAL_CAR_SELECT));
    // HOME is no screen that onboarding leads up to, and the lookup throws rather than adding
    // nothing.
    EXPECT_THROW(Ftue().AddFTUEScreensToStack(*fresh->screenStack, HOME), std::out_of_range);
}

TEST_F(FirstStepsTest, ARewardsSequenceTakesWhatIsPendingButTheUnlockedCars) {
    StartAsReturningPlayer();
    const auto build = [] {
        return CreateRewardsSequence(MetaStateContextType::None, ApplicationBehaviour::CarFactory());
    };
    auto& pending = PlayerInventory::PendingNotifications();
    // Clears what the returning player may already have pending, so the empty sequence below is
    // certain.
    pending = {};
    EXPECT_TRUE(build()->IsEmpty());

    const CarData car(Catalogue().Cars.begin()->first, CarInstanceType::Digital);
    pending.UnlockedCars = pending.RefuelledCars = pending.MilestoneProgressedCars = {car};
    pending.RankedUpCar = car;
    const ScreenSequence sequence = build();
    // Which screens follow depends on whether sprites exist for the car picked from the catalogue;
    // without them only the generic rewards remain.
    if (car.AreDynamicCarSpritesAvailable())
        EXPECT_THAT(InShowingOrder(sequence), ElementsAre(GENERIC_REWARDS, CAR_REWARD_SCREEN, CAR_CEREMONY_SCREEN));
    else
        EXPECT_THAT(InShowingOrder(sequence), ElementsAre(GENERIC_REWARDS));
    EXPECT_EQ(std::dynamic_pointer_cast<GenericRewardsTransitionData>(sequence->DataFor("GENERIC_REWARDS"))
                  ->RefuelledCars.size(),
              1u);
    // Unlocked cars stay pending after the build. Once they are cleared by hand nothing is left to
    // show, which proves that the refuelled, milestone and rank-up entries were consumed.
    EXPECT_EQ(pending.UnlockedCars.size(), 1u);
    pending.UnlockedCars.clear();
    EXPECT_FALSE(pending.NotificationsToShow());
}

} // namespace
} // namespace Testing
