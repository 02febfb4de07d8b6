/*
 * Runs the whole game against the sandbox server and checks home as a player meets it: where its
 * parts lie, which taps it takes while it fades or waits, when its tooltips show, and how it looks
 * when it comes back from being parked. A test first sets up the phone, the toys or the server's
 * player, then starts the game, and waits for a screen before touching it. Tooltip and city flags
 * are set in the start callback, where the FTUE manager exists but home has not opened. Taps that
 * must meet whatever lies on top are sent to a screen point instead of to a named button.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/ui_definition.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "backend/backend_fixture.h"
#include "backend/backend_manager.h"
#include "carview/showroom/garage.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/game_server_client.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "sandbox/phone/phone.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Tip = tooltip::ToolTipId;

/// How much of the screens over the showroom shows, which the idle tour fades out.
float ScreensAlpha() {
    return FindComponent<UIScreenViewManagerBehaviour>()->ScreensContainer->GetComponent<CanvasGroup>()->Alpha();
}

class HomeScreenTest : public JourneyTest {
protected:
    // Dereferences the running game's manager, so it is called only from the start callback or
    // later. It is fetched anew on each call, so no reference is held across a Restart.
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }
};

TEST_F(HomeScreenTest, TheTopBarKeepsItsButtonsClearOfTheNotchesAtTheSides) {
    // Set before the start, so home is laid out with the notches from the beginning. The two sides
    // differ, so insets applied to the wrong side would show: the left limit is 120 and the right
    // one is the width less 90.
    Service<Sandbox::Phone>().insets = {.left = 120, .right = 90};
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    WaitUntilSettled();
    Shot("home_notched");
    const float width = Service<Host>().ScreenSize().x;
    EXPECT_GE(WaitFor("TopBar/settings")->GetRect().ScreenRect().min.x, 120);
    EXPECT_LE(WaitFor("TopBar/portal")->GetRect().ScreenRect().Max().x, width - 90);
    EXPECT_NEAR(WaitFor("closedSoftCurrency")->GetRect().ScreenRect().min.x,
                WaitFor("TopBar/softCurrency")->GetRect().ScreenRect().min.x, 1)
        << "what catches a press on a closed button lies over it";
}

TEST_F(HomeScreenTest, AReturningPlayerLandsOnHomeWithTheShowroomCar) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    StepSeconds(1);
    Shot("home");
    EXPECT_TRUE(DataManager::global().ContainsKey(Keys::UI_CAR_GARAGE_CARDATA));
}

TEST_F(HomeScreenTest, TheFirstTapOnRaceUnderItsTooltipGoesToTheRaces) {
    struct Case {
        Tip tip;
        bool cityPath;
    };
    // The second tip belongs to a player on the city path, so its row also lifts the flag that
    // forces that path off and marks the city as picked.
    for (const Case& row : {Case{Tip::ToolTip_HomeScreen_City, false}, Case{Tip::ToolTip_HomeScreen_CityTrack, true}}) {
        SCOPED_TRACE(EnumName(row.tip));
        // The first row finds no game running and has nothing to restart; the later one must drop
        // the game that the row before it left.
        if (ApplicationBehaviour::Instance())
            Restart();
        StartAsReturningPlayer([&] {
            Ftue().SetTooltipSeen(static_cast<int>(row.tip), false);
            if (row.cityPath) {
                Ftue().SetForceCityFTUEOff(false);
                Ftue().SetPlayerPickedCityFTUE(true);
            }
        });
        WaitForScreen(HOME);
        WaitFor(EnumName(row.tip));
        Shot(std::string("home_") + EnumName(row.tip));
        const Rect bubble = ScreenRectOf(FindVisible(std::string(EnumName(row.tip)) + "/bubble"));
        for (const Ref<SceneObject>& text : FindAllVisible("showdownCard/name"))
            EXPECT_FALSE(Overlap(bubble, ScreenRectOf(text))) << "the bubble covers a team's name";
        // Without this the loop above would pass with no name on screen, as it would then compare
        // nothing.
        EXPECT_FALSE(FindAllVisible("showdownCard/name").empty());
        const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
        // The tap goes to the middle of the tile as a point on the screen, so it lands on whatever
        // lies uppermost there. A tile that starts at x 100 and is 200 wide is tapped at 100 + 200
        // * 0.5 = 200.
        Click(race.min + race.size * 0.5f);
        WaitUntilSettled();
        EXPECT_FALSE(IsOnScreen(HOME)) << "the tap went nowhere";
        EXPECT_FALSE(FindVisible(EnumName(row.tip)));
    }
}

TEST_F(HomeScreenTest, TheCarCardCountsEveryMilestoneClaimThatWaits) {
    // Two tiers of the first milestone and one of the second are reached and none is claimed.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        // The server's player is changed before the start, so the game receives these levels when
        // it first loads. The badge adds up the tiers: 2 + 1 = 3.
        auto& milestones = player.ownedCars.front().milestones.values;
        milestones.at(0).level = 2;
        milestones.at(1).level = 1;
    });
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("GarageButton");
    WaitForScreen(GARAGE_CAR_SELECT);
    WaitUntilSettled();
    std::vector<std::string> badges;
    for (const Ref<SceneObject>& badge : FindAllVisible("milestonePip/count"))
        badges.push_back(badge->GetComponent<Text>()->GetText());
    // ElementsAre also fixes how many badges show: a second badge beside the "3" fails the test,
    // as does one badge for each milestone.
    EXPECT_THAT(badges, testing::ElementsAre("3"));
    Shot("collection_milestone_claims");
}

TEST_F(HomeScreenTest, AfterTheIdleTourATapBringsHomeBackAndTheNextTapOnATileIsTaken) {
    struct Case {
        bool cityPath;
    };
    for (const Case& row : {Case{false}, Case{true}}) {
        SCOPED_TRACE(row.cityPath);
        if (ApplicationBehaviour::Instance())
            Restart();
        StartAsReturningPlayer([&] {
            if (row.cityPath) {
                Ftue().SetForceCityFTUEOff(false);
                Ftue().SetPlayerPickedCityFTUE(true);
            }
        });
        WaitForScreen(HOME);
        WaitUntilSettled();
        StepUntil("the tour to hide home", [] { return ScreensAlpha() == 0; }, 20);
        // At alpha 0 the tile is still found, and only refuses the press. That is why its
        // rectangle can be read on the next line while home is hidden.
        ASSERT_FALSE(CanPress(FindVisible("DigitalPlayButton"))) << "the idle tour hides home";
        const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
        Click(race.min + race.size * 0.5f);
        StepSeconds(2);
        EXPECT_TRUE(IsOnScreen(HOME)) << "the tap that ends the tour only brings home back";
        // The same point as before: the first tap there only ended the tour, so this one must
        // reach the tile. The two seconds between them let home come back.
        Click(race.min + race.size * 0.5f);
        StepSeconds(2);
        EXPECT_FALSE(IsOnScreen(HOME)) << "the tap on the tile went nowhere";
    }
}

// A tile that can still be seen takes its tap: while the tour fades home out, and while home fades back in after it.
TEST_F(HomeScreenTest, ATapOnATileThatIsFadingWithTheTourIsTaken) {
    for (const bool fadingIn : {false, true}) {
        SCOPED_TRACE(fadingIn ? "fading in" : "fading out");
        if (ApplicationBehaviour::Instance())
            Restart();
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        WaitUntilSettled();
        const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
        if (fadingIn) {
            // The first click only ends the tour. Waiting for an alpha above 0 then stops at the
            // start of the return, so the tap under test still falls within the fade.
            StepUntil("the tour to hide home", [] { return ScreensAlpha() == 0; }, 20);
            Click(race.min + race.size * 0.5f);
            StepUntil("home to come back", [] { return ScreensAlpha() > 0; }, 2);
        } else {
            // An alpha below 1 marks the start of the fade out, with the tile still in sight.
            StepUntil("the tour to start", [] { return ScreensAlpha() < 1; }, 20);
        }
        StepSeconds(0.3);
        const float seen = ScreensAlpha();
        // These bounds prove that the fade is under way when the tap is made. An alpha of 0.5
        // passes; a fade that has already ended, at 0 or at 1, stops the test here instead of
        // letting it pass on an ordinary tap.
        ASSERT_GT(seen, 0.2f);
        ASSERT_LT(seen, 0.9f);
        Click(race.min + race.size * 0.5f);
        StepUntil(
            "the tap on the tile to take the player on", [&] { return IsOnScreen(DIGITAL_CAMPAIGN_SELECTION); }, 10);
    }
}

TEST_F(HomeScreenTest, TheFirstTapOnATileOnceTheNewsHasGoneTakesThePlayerOn) {
    // Set before the start, so the news comes up ahead of home.
    announcesShowdown = true;
    StartAsReturningPlayer();
    WaitForScreen(ANNOUNCEMENTS);
    WaitUntilSettled();
    Press("continueButton");
    // The player taps as soon as home stands whole again, the news gone.
    StepUntil(
        "home to show",
        [&] { return !FindVisible("continueButton") && FindVisible("DigitalPlayButton") && ScreensAlpha() == 1; }, 10);
    const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
    Click(race.min + race.size * 0.5f);
    StepUntil("the tap to take the player on", [&] { return IsOnScreen(DIGITAL_CAMPAIGN_SELECTION); }, 10);
}

TEST_F(HomeScreenTest, TheFirstTapOnATileTakesThePlayerOnAsSoonAsHomeShows) {
    const struct {
        const char* tile;
        ScreenEnums opens;
    } cases[] = {{"DigitalPlayButton", DIGITAL_CAMPAIGN_SELECTION}, {"GarageButton", GARAGE_CAR_SELECT}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tile);
        if (ApplicationBehaviour::Instance())
            Restart();
        // Turned off so that the start hands over before home has settled; otherwise the moment
        // this test is about would already have passed.
        settlesAfterBoot = false;
        StartAsReturningPlayer();
        // The player taps the moment that home stands fully drawn, whatever it still readies behind.
        StepUntil(
            "home to show",
            [&] {
                // The view manager may not exist yet while the game boots. ScreensAlpha
                // dereferences it unchecked, so the same reading is made here with a check first.
                const auto view = FindComponent<UIScreenViewManagerBehaviour>();
                return FindVisible(each.tile) && view &&
                       view->ScreensContainer->GetComponent<CanvasGroup>()->Alpha() == 1;
            },
            120);
        // Fully drawn is not yet pressable. The tap below is made while home still refuses
        // presses, and must be acted on later instead of being lost.
        ASSERT_FALSE(CanPress(FindVisible(each.tile))) << "home still comes in";
        const Rect tile = FindVisible(each.tile)->GetRect().ScreenRect();
        Click(tile.min + tile.size * 0.5f);
        StepUntil("the tap to take the player on", [&] { return IsOnScreen(each.opens); }, 10);
    }
}

/// A player on the way to their first races, whose home points at Race beside the showdown card.
class HomeFirstRacesTipTest : public BackendTest {
protected:
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }

    static constexpr const char* Bubble = "ToolTip_HomeScreen_CityTrack/bubble";

    void StartOnTheFirstRaces(const std::function<void()>& beforeDownload = {}) {
        // The flags are set before beforeDownload runs, so the caller's own steps find the player
        // already on the city path. An empty std::function throws when called, hence the check.
        StartAsReturningPlayer([&] {
            Ftue().SetTooltipSeen(static_cast<int>(Tip::ToolTip_HomeScreen_CityTrack), false);
            Ftue().SetForceCityFTUEOff(false);
            Ftue().SetPlayerPickedCityFTUE(true);
            if (beforeDownload)
                beforeDownload();
        });
    }

    /// Watches over a second and a half, long enough for the pointer to reach out and back and for home's parts to
    /// slide in: the bubble shows and covers no part of the showdown card, even as the card swells.
    void ExpectClearOfTheCard(std::string_view when) {
        bool shown = false;
        // 90 frames make a second and a half at 60 frames a second. Each frame is checked, since
        // an overlap could come and go while the parts move.
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            const Ref<SceneObject> bubble = FindVisible(Bubble), card = FindVisible("showdownCard/container");
            // Stays true once the bubble has been seen, so it may be missing in some frames, as
            // while home fades in, but a bubble that never shows fails at the end.
            shown = shown || bubble;
            if (bubble && card && Overlap(ScreenRectOf(bubble), ScreenRectOf(card))) {
                Shot(fmt::format("home_tip_over_card_{}", frame));
                // FAIL returns from this function alone, so the calling test goes on to its next
                // stage and the message must say which stage broke.
                FAIL() << "the bubble covers the showdown card " << when;
            }
        }
        EXPECT_TRUE(shown) << when;
    }
};

TEST_F(HomeFirstRacesTipTest, TheBubbleStaysClearOfTheShowdownCardWhenHomeOpensComesBackAndEndsItsTour) {
    StartOnTheFirstRaces();
    WaitForScreen(HOME);
    ExpectClearOfTheCard("when home opens");
    Shot("home_first_races_tip");

    OpenScreen(CREDITS);
    WaitUntilSettled();
    PressBack();
    WaitForScreen(HOME);
    ExpectClearOfTheCard("when home comes back");

    // Alpha 0 means that the tour has hidden home, so the tap that follows ends the tour instead
    // of pressing a part of home.
    StepUntil("the tour", [] { return ScreensAlpha() == 0; }, 20);
    StepSeconds(1);
    // Half the width and a tenth of the height: (960, 108) on a screen of 1920 by 1080.
    Click(Input::ScreenSize() * Vec2(0.5f, 0.1f));
    ExpectClearOfTheCard("when the tour has ended");
}

TEST_F(HomeFirstRacesTipTest, TheBubbleStaysClearOfTheShowdownCardAfterTheNewsOfItsEndAndAsItsClaimPlays) {
    StartOnTheFirstRaces([this] {
        // The player joins a team first and the showdown ends after that, both before home opens.
        // So the news comes up first, and the card then has a claim to press.
        JoinShowdown(ShowdownTeams::Sharks);
        Command(DebugCommands::EndShowdown);
    });
    WaitForScreen(ANNOUNCEMENTS);
    Press("continueButton");
    WaitForScreen(HOME);
    ExpectClearOfTheCard("after the news box");

    // The check begins right after the press, without settling, because the card moves while the
    // claim plays.
    Press("showdownCard/claimButton");
    ExpectClearOfTheCard("as the claim plays");
}

TEST_F(HomeScreenTest, AWayThisBuildLacksSaysItIsComingSoon) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // Shows that the text is absent while the way exists, so finding it later can only come from
    // the row taken out below.
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Coming soon")));
    std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
    std::erase_if(table,
                  [](const UIScreenDefinition& row) { return row.Identifier.Value == "PHYSICAL_PLAY_SELECTION"; });
    // The table was changed under an open home, so home is left and entered again to take the
    // change in.
    OpenScreen(CREDITS);
    PressBack();
    WaitForScreen(HOME);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Coming soon"));
}

// The presses that count down to the NFC tip all leave home: it shows as home comes back after the third, on a phone
// with a reader, and a tap anywhere puts it away and is taken by the tile under it.
TEST_F(HomeScreenTest, AfterThreeWaysOutOfHomeThePhoneWithAReaderIsShownScanOnce) {
    constexpr std::string_view nfcTip =
        "Got a toy car? Tap Scan and hold the car to the back of your phone to add it to "
        "your garage.";
    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader ? "with a reader" : "without a reader");
        if (ApplicationBehaviour::Instance())
            Restart();
        // Set after any restart and before the start, so the game boots with or without the
        // reader.
        Service<Sandbox::Toys>().nfc.present = reader;
        StartAsReturningPlayer([] { Ftue().SetTooltipSeen(static_cast<int>(Tip::ToolTip_HomeScreen_NFCScan), false); });
        // Each pair names a way out and the button that leads back from there. Home is met before
        // the first, second and third press with no tip, and the fourth arrival, after the loop,
        // is the one that may show it.
        for (const auto [way, wayBack] : {std::pair{"DigitalPlayButton", "TopBar/home"},
                                          {"PhysicalPlayButton", "TopBar/home"},
                                          {"MetaDataButton", "TopBar/back"}}) {
            WaitForScreen(HOME);
            StepSeconds(1);
            EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(nfcTip))) << "before " << way;
            Press(way);
            StepUntil("home to go", [this] { return !IsOnScreen(HOME); }, 10);
            Press(wayBack);
        }
        WaitForScreen(HOME);
        StepSeconds(1);
        if (!reader) {
            EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(nfcTip)));
            // Without a reader the tip must not be marked as seen either, so it is not used up by
            // a player who was never shown it.
            EXPECT_FALSE(Ftue().HasTooltipBeenSeen(static_cast<int>(Tip::ToolTip_HomeScreen_NFCScan)));
            continue;
        }
        ASSERT_THAT(VisibleTexts(), testing::Contains(nfcTip));
        Shot("home_nfc_tip");
        EXPECT_TRUE(Ftue().HasTooltipBeenSeen(static_cast<int>(Tip::ToolTip_HomeScreen_NFCScan)));
        const Rect bubble = ScreenRectOf(FindVisible("ToolTip_HomeScreen_NFCScan/bubble"));
        EXPECT_FALSE(Overlap(bubble, ScreenRectOf(FindVisible("TopBar/scan")))) << "the bubble covers Scan";
        // Pressed with the tip still up: one tap has to put the tip away and open the tile.
        Press("DigitalPlayButton");
        StepUntil("the tap to be taken", [this] { return !IsOnScreen(HOME); }, 10);
        EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(nfcTip)));

        // Seen once, it stays away.
        Press("TopBar/home");
        WaitForScreen(HOME);
        StepSeconds(1);
        EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(nfcTip)));
    }
}

TEST_F(HomeScreenTest, AKeptHomeComesBackAsAFreshOneWithTheStoreTipWalkedThroughOnTheLastVisit) {
    constexpr std::string_view storeTip = "You won an event! Spend your coins in the store.";
    StartAsReturningPlayer([] { Ftue().SetTooltipSeen(static_cast<int>(Tip::ToolTip_HomeScreenTopBar_Store), false); });
    WaitForScreen(HOME);
    // Kept to compare by identity later. The same object after coming back proves that home was
    // parked and not built again, without which the test would say nothing about a kept view.
    const Ref<SceneObject> race = FindVisible("DigitalPlayButton");
    // A won event sends the player home with the store pointed out; pressing the store walks the tip through.
    DataManager::global().Set(Keys::FTUE_HIGHLIGHT_HOME_STORE, true);
    OpenScreen(CREDITS);
    // Confirms that leaving home parks its view, so what follows runs on a kept home.
    EXPECT_TRUE(Screens().HasParkedView(HOME));
    PressBack();
    WaitForScreen(HOME);
    ASSERT_EQ(FindVisible("DigitalPlayButton"), race) << "the view was kept";
    StepSeconds(1);
    ASSERT_THAT(VisibleTexts(), testing::Contains(storeTip));
    Press("TopBar/shop");
    WaitForScreen(SHOP);

    // The next win points the store out again.
    DataManager::global().Set(Keys::FTUE_HIGHLIGHT_HOME_STORE, true);
    PressBack();
    WaitForScreen(HOME);
    StepSeconds(1);
    Shot("home_kept_store_tip");
    EXPECT_THAT(VisibleTexts(), testing::Contains(storeTip));
    // Still the first object after two visits elsewhere, so the second tip was shown by the kept
    // view and not by a new one.
    EXPECT_EQ(FindVisible("DigitalPlayButton"), race);
}

TEST_F(HomeScreenTest, AKeptHomeShowsWhatAFreshOneShowsOnceThePlayerHasNoCarLeft) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    StepSeconds(1);
    const std::optional<CarData> shown = ControllerHelper::ShowroomCar();
    ASSERT_TRUE(shown);
    // Copied while the car exists, so the text can still be looked for once the car is gone.
    const std::string name = shown->ModelShortName();
    ASSERT_THAT(VisibleTexts(), testing::Contains(name));
    const std::shared_ptr<Garage> showroom = FrontendMetaStateContext::Current()->Garage();
    ASSERT_TRUE(showroom->SelectedCar());
    // Held so that the later comparison shows the very same prize cars standing, not new ones put
    // in their place.
    const Ref<SceneObject> left = showroom->ShowdownLeftCar(), right = showroom->ShowdownRightCar();
    ASSERT_TRUE(left && right) << "the showdown's prize cars stand in the showroom";
    Shot("home_before_no_car");
    OpenScreen(CREDITS);
    EXPECT_TRUE(Screens().HasParkedView(HOME));

    // Meanwhile the server takes every car away.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        // The server's own state is emptied first, so that anything it sends later agrees with the
        // update below and does not bring the cars back.
        player.ownedCars.clear();
        player.scannedCars.clear();
    });
    ServerStateUpdate update;
    // A full update with an empty list says that no car is left, for owned and scanned cars alike.
    update.ownedCarsUpdate = {{ServerUpdates::Full}, {}};
    update.sessionCarsUpdate = {{ServerUpdates::Full}, {}};
    BackendManager::Instance()->OnStateUpdate(update);
    // Used for both the kept and the fresh home, so the two are read at the same moment after
    // opening. The texts are sorted because the comparison is about what shows, not about the
    // order in which it is found.
    const auto reopened = [&] {
        OpenScreen(HOME);
        WaitForScreen(HOME);
        StepSeconds(1);
        std::vector<std::string> texts = VisibleTexts();
        std::ranges::sort(texts);
        return texts;
    };
    const std::vector<std::string> kept = reopened();
    Shot("home_kept_no_car");
    EXPECT_THAT(kept, testing::Not(testing::Contains(name))) << "the card still shows the car that is gone";
    EXPECT_FALSE(showroom->SelectedCar()) << "the car that is gone still stands in the showroom";
    EXPECT_FALSE(showroom->HasSpawnedCar());
    EXPECT_EQ(showroom->ShowdownLeftCar(), left) << "the showdown's cars stay";
    EXPECT_EQ(showroom->ShowdownRightCar(), right);

    // With no views to keep, leaving home drops it and the next opening builds a new one. Its
    // texts are the measure for what the kept home showed.
    Screens().KeepViews({});
    OpenScreen(CREDITS);
    EXPECT_EQ(reopened(), kept) << "a fresh home shows otherwise";
}

/// Home in windows of several shapes.
class HomeWindowTest : public HomeScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size goes into the configuration in the constructor, before the test body starts the
    // game, so home is laid out for that window from the start.
    HomeWindowTest() { std::tie(config.settings.window.width, config.settings.window.height) = GetParam(); }
};

TEST_P(HomeWindowTest, TheStoreTipStandsByTheShopClearOfWhatHomeShows) {
    StartAsReturningPlayer([] { Ftue().SetTooltipSeen(static_cast<int>(Tip::ToolTip_HomeScreenTopBar_Store), false); });
    WaitForScreen(HOME);
    // The tip needs this flag as well as being unseen, and home takes it up on the way back in,
    // hence the trip to the credits.
    DataManager::global().Set(Keys::FTUE_HIGHLIGHT_HOME_STORE, true);
    OpenScreen(CREDITS);
    PressBack();
    WaitForScreen(HOME);
    // Over a second and a half the pointer reaches out and back, and home's parts slide in.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const Ref<SceneObject> bubble = FindVisible("ToolTip_HomeScreenTopBar_Store/bubble");
        if (!bubble)
            continue;
        const Rect shown = ScreenRectOf(bubble), shop = ScreenRectOf(FindVisible("TopBar/shop"));
        // Screen y grows upwards, so below means a smaller y: a bubble whose top is at 990 passes
        // under a shop that begins at 1000.
        EXPECT_LE(shown.Max().y, shop.min.y) << "below the Shop";
        // Together with the next check this puts the middle of the shop within the bubble's width,
        // so the tip stands under the button it speaks of.
        EXPECT_LT(shown.min.x, shop.Center().x);
        EXPECT_GT(shown.Max().x, shop.Center().x);
        EXPECT_LE(shown.Max().x, static_cast<float>(GetParam().first));
        for (const char* part :
             {"TopBar/softCurrency", "TopBar/hardCurrency", "showdownCard/container", "DigitalPlayButton"})
            if (const Ref<SceneObject> covered = FindVisible(part))
                EXPECT_FALSE(Overlap(shown, ScreenRectOf(covered))) << "the bubble covers " << part;
        // Stops at the first bad frame, so the failure is not repeated for the rest of the 90
        // frames and the shot below shows the frame that failed.
        if (HasFailure())
            break;
    }
    Shot(fmt::format("home_store_tip_{}x{}", GetParam().first, GetParam().second));
    // Frames without a bubble are passed over in the loop, so this is what fails when the tip
    // never shows.
    EXPECT_TRUE(FindVisible("ToolTip_HomeScreenTopBar_Store/bubble"));
}

// Two windows are 16:9 in different sizes, and 1600 by 720 is wider for its height. The name of
// each case is its size, such as 1600x720.
INSTANTIATE_TEST_SUITE_P(, HomeWindowTest,
                         testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1600, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(HomeScreenTest, TheBarTakesPressesAgainWhenHomeLeavesWhileTheShowdownIsAsked) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // The first answer never comes, and the call is sent again when it times out.
    Service<Sandbox::GameServer>().Disrupt(BackendEvents::SyncShowdowns, Sandbox::WebStandIn::Fault::Stall, 1);
    holdClock = false;
    Press("showdownCard/showdownButton");
    Step(2);
    EXPECT_FALSE(CanPress(FindVisible("TopBar/missions"))) << "the bar waits for the showdown's answer";

    // Another flow, as a reward or a portal update would, takes the player away before the answer comes.
    OpenScreen(CREDITS);
    // One second past the request's limit, so the stalled call has certainly timed out by then.
    StepSeconds(Platform::GameServerClient::RequestTimeoutSeconds + 1);
    holdClock = true;
    WaitUntilSettled();
    // The bar was shut on behalf of home, which has since left; it must open again on the screen
    // that took home's place.
    for (const std::string_view button : {"TopBar/back", "TopBar/portal"})
        EXPECT_TRUE(CanPress(FindVisible(button))) << button;
    PressBack();
    WaitForScreen(HOME);
    for (const std::string_view button : {"TopBar/missions", "TopBar/scan", "TopBar/shop", "DigitalPlayButton"})
        EXPECT_TRUE(CanPress(FindVisible(button))) << button;
}

/// A claim made over home, as on a gift of the news, asks home for a check of the rewards at once, and home takes no
/// press until that check has run: it runs in the next frame, not once the check's own wait is over.
TEST_F(HomeScreenTest, AClaimMadeOverHomeIsCheckedInTheNextFrameAndHomeTakesPressesAgain) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    WaitUntilSettled();
    const auto& announcements = PlayerInventory::GenericAnnouncementManager();
    // Home sets this callback, so it is checked before being called: calling an empty one would
    // break the test instead of failing it clearly.
    ASSERT_TRUE(announcements && announcements->CheckUnacknowledgedRewards) << "home asks to hear of claims";
    const Ref<SceneObject> settings = FindVisible("TopBar/settings");
    const Ref<SceneObject> race = FindVisible("DigitalPlayButton");
    ASSERT_TRUE(settings && race);
    // The second claim comes just after the check of the first, as the check begins its wait.
    for (const int claim : {1, 2}) {
        SCOPED_TRACE(claim);
        announcements->CheckUnacknowledgedRewards();
        EXPECT_FALSE(CanPress(settings)) << "home is shut while the check waits";
        Step(2);
        EXPECT_TRUE(CanPress(settings));
        EXPECT_TRUE(CanPress(race));
        // The checks above only record a failure, so this wait still gives the next claim a home
        // that takes presses when two frames were not enough.
        StepUntil("home to take presses", [&] { return CanPress(settings) && CanPress(race); }, 5);
    }
    Press("TopBar/settings");
    WaitForScreen(SETTINGS, 5);
}

/// A player who passed over the content download at the start, so that Race offers it first.
class HomeWithoutDownloadsTest : public HomeScreenTest {
protected:
    HomeWithoutDownloadsTest() { skipsContentDownload = true; }
};

TEST_F(HomeWithoutDownloadsTest, TheDownloadOfferedAgainAfterBackLeadsOnToTheCampaignsAndBackPastItself) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("DigitalPlayButton");
    WaitForScreen(CMS_POSTBOOT_SCREEN);
    PressBack();
    WaitForScreen(HOME);
    // Going back from the offer must not count as an answer to it, so the second press meets the
    // same offer and not the campaigns.
    Press("DigitalPlayButton");
    WaitForScreen(CMS_POSTBOOT_SCREEN);
    Press("download");
    // The limit is longer here because the download itself has to finish before the campaigns
    // open.
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION, 60);
    // A single Back has to reach home, so the finished download screen may not be left on the way
    // back.
    PressBack();
    WaitForScreen(HOME);
}

TEST_F(HomeWithoutDownloadsTest, TheDownloadOfferTakesNoCarScanAndTheScreenAfterItDoes) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // One service is held and read on each screen, so the change in ScanningEnabled comes from the
    // screens and not from asking a different object.
    const auto scans = Contexts().GetCurrentContext().As<FrontendMetaStateContext>()->CarScanService();
    EXPECT_TRUE(scans->ScanningEnabled);
    Press("DigitalPlayButton");
    WaitForScreen(CMS_POSTBOOT_SCREEN);
    StepSeconds(1);
    EXPECT_FALSE(scans->ScanningEnabled);
    PressBack();
    WaitForScreen(HOME);
    // The offer only suspends scanning; leaving it must turn scanning on again.
    EXPECT_TRUE(scans->ScanningEnabled);
}

} // namespace
} // namespace Testing
