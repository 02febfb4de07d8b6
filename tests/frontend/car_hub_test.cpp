#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Fault = Sandbox::WebStandIn::Fault;

/// The hub of the starter car on the way to the first race.
class CarHubTest : public JourneyTest {
protected:
    // Needs a started player who owns a digital car, since the first one is read with at(0). The
    // keys are set before the screen opens because they tell the hub its event, race and car.
    void OpenHub(const std::string& event = "D_C1_E1", const std::string& race = "D_C1_E1_R1") {
        WaitForScreen(HOME);
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::SELECTED_EVENT, event);
        blackboard.Set(Keys::SELECTED_RACE, race);
        blackboard.Set(Keys::UI_RACE_GARAGE, true);
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, PlayerInventory::DigitalCarInstanceData().at(0).Id);
        OpenScreen(GARAGE_HUB);
    }
    // Counts the starts that reached the server, so a test can tell that a press on play began no
    // race.
    static size_t Starts() { return Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignStart).size(); }
    // Reads through the running application, so it is usable from the start on; the tests clear
    // their tips in the callback they pass to StartAsReturningPlayer.
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }
    // Takes back the seen mark, so that a returning player can get the tip once more.
    static void ForgetTip(tooltip::ToolTipId tip) { Ftue().SetTooltipSeen(static_cast<int>(tip), false); }
    static bool Seen(tooltip::ToolTipId tip) { return Ftue().HasTooltipBeenSeen(static_cast<int>(tip)); }

    // Empties the server's first car, the one OpenHub is expected to choose, so call it before the
    // player starts.
    static void EmptyTheTank() {
        Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
            player.ownedCars.at(0).fuel = 0;
            // An end so far off that the tank cannot fill during a test. Half of the largest value
            // leaves room to add to it without overflow.
            player.ownedCars.at(0).refuelEndTime = std::numeric_limits<int64_t>::max() / 2;
        });
    }
};

constexpr auto RefuelTip = tooltip::ToolTipId::ToolTip_CarHubScreen_Juice;
constexpr auto OutmatchedTip = tooltip::ToolTipId::ToolTip_CarHubScreen_PR_difficulty;
constexpr auto FreeRefuelTip = tooltip::ToolTipId::ToolTip_RefuelPopUp_Rejuice;
constexpr auto TrackTip = tooltip::ToolTipId::ToolTip_RefuelPopUp_Rejuice_Track;

TEST_F(CarHubTest, AHubOpenedWithNoCarBacksOutOnceItHasComeIn) {
    // Every car has gone, as when the last one is taken back on the way to the hub.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        // Both lists are emptied, since digital and scanned cars together make up the count
        // checked below.
        player.ownedCars.clear();
        player.scannedCars.clear();
    });
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    ASSERT_EQ(PlayerInventory::TotalCarCount(), 0);
    WaitUntilSettled();
    // OpenHub cannot be used here, because it reads the first digital car and there is none.
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                     GARAGE_HUB);
    // The hub has to become the current screen first and then go back to HOME without any press;
    // waiting for HOME alone could succeed before the hub had opened.
    StepUntil("the hub to come in", [this] { return Screens().CurrentSetScreen() == "GARAGE_HUB"; }, 10);
    WaitForScreen(HOME, 10);
}

TEST_F(CarHubTest, AnEmptyTankBringsUpTheRefuelTipUntilRefuelIsPressed) {
    EmptyTheTank();
    StartAsReturningPlayer([] { ForgetTip(RefuelTip); });
    OpenHub();
    WaitFor(EnumName(RefuelTip));
    Shot("hub_refuel_tip");
    Press("refuel");
    WaitFor("freeRefuel");
    // The press on refuel both opens the panel and puts the tip away, and the tip then counts as
    // seen.
    EXPECT_FALSE(FindVisible(EnumName(RefuelTip)));
    EXPECT_TRUE(Seen(RefuelTip));
}

TEST_F(CarHubTest, TheCardWarnsOfARivalRatedAtLeastAsHighAsTheCarUntilATapPutsItAway) {
    const struct {
        const char* event;
        const char* race;
        bool warned;
    } cases[] = {{"D_C1_E1", "D_C1_E1_R1", false}, {"D_C1_E2", "D_C1_E2_R2", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.race);
        // Each case needs a fresh start. In the first pass no application is running yet, so there
        // is nothing to restart.
        if (ApplicationBehaviour::Instance())
            Restart();
        StartAsReturningPlayer([] {
            ForgetTip(OutmatchedTip);
            // Set alike for both cases, along with the cleared tip, so that the chosen race alone
            // decides whether the warning shows.
            Ftue().SetLastRaceResult(false);
        });
        OpenHub(each.event, each.race);
        // Where no warning is due there is nothing to wait for, so a fixed second gives a wrong
        // one the time to appear.
        StepSeconds(1);
        EXPECT_EQ(FindVisible(EnumName(OutmatchedTip)) != nullptr, each.warned);
        if (!each.warned)
            continue;
        Shot("hub_outmatched_tip");
        Press(EnumName(OutmatchedTip));
        WaitUntilGone(EnumName(OutmatchedTip));
        // The play button is still there, so the tap on the tip did not reach what lies under it.
        EXPECT_TRUE(FindVisible("hubPlay"));
    }
}

TEST_F(CarHubTest, AnEmptyTankOpensTheRefuelPanelAndAFreeRefuelFillsIt) {
    // Taken from the fixture's clock and not the system's, as the game's time is the one the wait
    // is measured in.
    const int64_t inTwoHours = ToUnixMilliseconds(clock->UtcNow() + std::chrono::hours(2));
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = inTwoHours;
    });
    StartAsReturningPlayer();
    OpenHub();
    EXPECT_TRUE(FindVisible("refuel"));
    // With an empty tank play leads to the refuel panel, and no start may reach the server.
    Press("hubPlay");
    WaitFor("freeRefuel");
    StepSeconds(1.5);
    Shot("refuel_popup");
    EXPECT_EQ(Starts(), 0u) << "an empty tank starts no race";
    EXPECT_EQ(TextOf("freeLeft"), "(3)");

    Press("freeRefuel");
    WaitUntilGone("freeRefuel");
    EXPECT_TRUE(CarData(PlayerInventory::DigitalCarInstanceData().at(0)).HasFuel());
    // The panel offered 3, so 2 left means that one was spent.
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Refuel), 2);
    EXPECT_FALSE(FindVisible("refuel"));
}

// The panel comes and goes while the tank fills: its walk through the tips carries on where it was each time the
// panel shows again, and a tap moves it on without being lost to what lies under it.
TEST_F(CarHubTest, TheRefuelPanelsTipsCarryOnEachTimeThePanelShowsAgain) {
    EmptyTheTank();
    StartAsReturningPlayer([] { ForgetTip(FreeRefuelTip); });
    OpenHub();
    Press("refuel");
    WaitFor("freeRefuelTip");
    StepSeconds(1);
    Shot("refuel_free_tip");
    // The tip counts as seen as soon as it shows, while the walk still has the paid tip to give
    // when the panel is opened next.
    EXPECT_TRUE(Seen(FreeRefuelTip));
    EXPECT_FALSE(FindVisible("paidRefuelTip"));

    Press("refuelBack");
    WaitUntilGone("freeRefuel");
    Press("refuel");
    // Opening the panel again must bring the second tip, not the first one over again.
    WaitFor("paidRefuelTip");
    StepSeconds(1);
    Shot("refuel_paid_tip");
    EXPECT_FALSE(FindVisible("freeRefuelTip"));

    Press("refuelBack");
    WaitUntilGone("freeRefuel");
    Press("refuel");
    WaitFor("freeRefuel");
    // Waits the same second as above, so that a tip which should stay away has had its chance to
    // show.
    StepSeconds(1);
    EXPECT_FALSE(FindVisible(EnumName(FreeRefuelTip))) << "the walk has ended";
}

// An "S+" car, on the race road, is offered the track set instead of another car, with a tip that points at the
// offer; a tap on the offer is taken through the tip and leaves for track play. Any other car is offered another car.
TEST_F(CarHubTest, AnSPlusCarsRefuelPanelPointsAtTrackPlayWhereAnotherCarWouldBeOffered) {
    const struct {
        const char* series;
        bool track;
    } cases[] = {{"D", false}, {"S+", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.series);
        if (ApplicationBehaviour::Instance())
            Restart();
        EmptyTheTank();
        StartAsReturningPlayer([] {
            ForgetTip(TrackTip);
            ForgetTip(FreeRefuelTip);
        });
        // Changes just the name of the car's series, after the start and before the hub opens; the
        // car stays the same, so the name alone decides between the two offers.
        Catalogue().CarSeries.at(CarSeries::D).Name = row.series;
        OpenHub();
        Press("refuel");
        WaitFor("freeRefuel");
        StepSeconds(1);
        // One flag settles all four checks: the track offer, its tip and the seen mark go
        // together, and the offer of another car takes their place otherwise.
        EXPECT_EQ(FindVisible("toTrack") != nullptr, row.track);
        EXPECT_EQ(FindVisible("otherCar") != nullptr, !row.track);
        EXPECT_EQ(FindVisible("trackTip") != nullptr, row.track);
        EXPECT_EQ(Seen(TrackTip), row.track);
        if (!row.track)
            continue;
        Shot("refuel_track_tip");
        // The first refuel's tip shows beside it: neither covers the panel's text, and the offer keeps to the column
        // of the panel's text.
        const Rect description = ScreenRectOf(FindVisible("refuelDescription"));
        for (const char* bubble : {"freeRefuelTip/bubble", "trackTip/bubble"})
            EXPECT_FALSE(Overlap(ScreenRectOf(FindVisible(bubble)), description)) << bubble;
        // Half a unit of slack for rounding in the layout.
        EXPECT_LE(ScreenRectOf(FindVisible("toTrack")).Max().x, description.Max().x + 0.5f);
        Press("toTrack");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        EXPECT_FALSE(FindVisible("trackTip"));
    }
}

TEST_F(CarHubTest, TheRefuelButtonTellsTheFreeRefuelsBehindIt) {
    EmptyTheTank();
    // 7 differs from the 3 that the player has in other tests, so the text must come from this
    // count.
    Service<Sandbox::GameServer>().EditPlayer(
        [](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Refuel)] = 7; });
    StartAsReturningPlayer();
    OpenHub();
    ASSERT_TRUE(FindVisible("refuel"));
    EXPECT_TRUE(FindVisible("hubFreeRefuels"));
    EXPECT_EQ(TextOf("hubFreeRefuels"), "7 free");
    Shot("hub_free_refuels");
}

TEST_F(CarHubTest, AWaitOfOverADayIsPricedWholeThoughTheCountdownLeavesTheDayOut) {
    using namespace std::chrono;
    // One day, 2 hours, 3 minutes and 30 seconds, which is 93,810 seconds in all.
    const int64_t refuelEnd = ToUnixMilliseconds(clock->UtcNow() + days(1) + hours(2) + minutes(3) + seconds(30));
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = refuelEnd;
    });
    StartAsReturningPlayer();
    OpenHub();
    const Ref<CarRepresentationViewBehaviour> card = WaitFor("hubCar")->GetComponent<CarRepresentationViewBehaviour>();
    // The whole day and the seconds are left out: 2 × 60 + 3 = 123 minutes, where the full wait
    // would be 1563.
    EXPECT_EQ(card->RefuelMinutesLeft(), 2 * 60 + 3);
    const std::vector<std::string> texts = VisibleTexts();
    // The text is compared up to the space after the minutes, since what follows changes as time
    // passes.
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with("02h 03m "); }));

    Press("hubPlay");
    WaitFor("paidRefuel");
    const CarData car(PlayerInventory::DigitalCarInstanceData().at(0));
    const CarSeriesDefinition& series = car.SeriesDefinition();
    const double secondsLeft = duration<double>(car.RefuelTimeRemaining()).count();
    // The price goes by the full time left, day included: its share of the series' refuel time,
    // times the cost, rounded up. A difference of 1 is allowed, as the clock may move on between
    // the panel's text and this reading.
    EXPECT_NEAR(std::stoi(TextOf("paidRefuel")), std::ceil(secondsLeft * series.RefuelCost / series.RefuelSeconds), 1);
}

TEST_F(CarHubTest, WithoutFreeRefuelsThePaidOneStandsFirstInLineWithTheWayOut) {
    const int64_t refuelEnd = ToUnixMilliseconds(clock->UtcNow() + std::chrono::minutes(20));
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = refuelEnd;
        // With no free refuels left, the panel must offer the paid one alone.
        player.currencies[RewardKey(Currencies::Refuel)] = 0;
    });
    StartAsReturningPlayer();
    OpenHub();
    Press("hubPlay");
    const Ref<SceneObject> paid = WaitFor("paidRefuel");
    StepSeconds(1.5);
    Shot("refuel_popup_paid");
    EXPECT_FALSE(FindVisible("freeRefuel"));
    // The two left edges line up, so no gap is kept where the free button would have stood.
    EXPECT_NEAR(paid->GetRect().ScreenRect().min.x, WaitFor("refuelBack")->GetRect().ScreenRect().min.x, 1);
}

TEST_F(CarHubTest, ARefuelOfACarFilledElsewhereSaysNothingAndThePanelCloses) {
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = std::numeric_limits<int64_t>::max() / 2;
    });
    StartAsReturningPlayer();
    OpenHub();
    Press("hubPlay");
    WaitFor("freeRefuel");
    // Meanwhile the tank has been filled on another device.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 5;
        player.ownedCars.at(0).refuelEndTime = 0;
    });
    // The game still believes the tank is empty, so the press goes through to a server that has
    // nothing to fill.
    Press("freeRefuel");
    WaitUntilGone("freeRefuel");
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "no box is open";
    // The fuel set on the server has reached the inventory, though the refuel itself did nothing.
    EXPECT_TRUE(CarData(PlayerInventory::DigitalCarInstanceData().at(0)).HasFuel());
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Refuel), 3) << "no token was spent";
    EXPECT_FALSE(FindVisible("refuel"));
}

TEST_F(CarHubTest, AFailedStartShowsItsErrorAndGivesPlayAndBackAgain) {
    StartAsReturningPlayer();
    OpenHub();
    // Set after the hub has opened, and for this one call, so that the start of the race is what
    // fails.
    Service<Sandbox::GameServer>().Disrupt(BackendEvents::CampaignStart, Fault::Fail);
    Press("hubPlay");
    // A text that is not empty shows that an error box was up; it has to be answered before the
    // hub takes presses again.
    EXPECT_FALSE(AnswerMessageBox().empty());
    WaitFor("hubPlay");
    EXPECT_TRUE(IsOnScreen(GARAGE_HUB));
    // Back must work as well as play, so the failed start may not leave the screen waiting.
    PressBack();
    WaitForScreen(HOME);
}

} // namespace
} // namespace Testing
