/*
 * Starts the app as a new or a returning player and checks what the top bar shows, which of its
 * buttons take a press and where they lead. Most tests open screens through Show, which puts a
 * light probe screen under a full bar, so that the bar is tested without the real screen's
 * content. The city path is the recurring condition: it is switched on through the FTUE manager
 * and closes the shop, the balances and the missions. The last test leaves the bar aside and
 * checks that firmware events prompt a single time.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/ui_definition.h"
#include "backend/backend_manager.h"
#include "backend/server/state_update.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/canvas.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

class BootedScreensTest : public JourneyTest {
protected:
    /// Puts a probe under a full top bar in place of the screen; the bar keeps what the screen's row says of it.
    void Substitute(ScreenEnums screen) {
        // The probe's row goes in at the front and the old row stays behind it. The bar's
        // properties are copied before the insert, because inserting may move the rows that a
        // pointer refers to. A screen without a row gets default properties, and one substituted
        // twice just has its bar copied again.
        UIDefinition& definition = *Screens().GetUIDefinition();
        const UIScreenDefinition* row = definition.GetScreenDefinition(screen);
        UIScreenTopBarProperties bar = row ? row->TopBarProperties : UIScreenTopBarProperties{};
        bar.state = TopBarState::Full;
        definition.ScreenDefinitions.insert(definition.ScreenDefinitions.begin(), {screen, "screens/Probe", {}, bar});
    }

    // Leaves the screen open and gives the bar another 0.3 seconds after the screen has arrived,
    // so that checks made straight afterwards don't meet it half way through a change.
    void Show(ScreenEnums screen) {
        Substitute(screen);
        Screens().TransitionScreen(UIActions::SetScreen, screen);
        WaitForScreen(screen);
        StepSeconds(0.3);
    }
};

TEST_F(BootedScreensTest, TheTopBarShowsTheBalancesAlsoAfterAFullReload) {
    StartAsReturningPlayer();
    App().Reload();
    WaitForReload();
    WaitUntilSettled();
    Show(ScreenEnums::GARAGE_HUB);
    // The expected text is read from the inventory at this moment and not written down as a
    // number, so the test holds whatever balances the player starts with.
    EXPECT_EQ(TextOf("softCurrency/amount"), std::to_string(PlayerInventory::GetCurrencyOwned(Currencies::Soft)));
    EXPECT_EQ(TextOf("hardCurrency/amount"), std::to_string(PlayerInventory::GetCurrencyOwned(Currencies::Hard)));
    Shot("top_bar");
}

TEST_F(BootedScreensTest, BackFromAnyChainOfTheTopBarsScreensReturnsToWhereItBegan) {
    using enum ScreenEnums;
    StartAsReturningPlayer();
    // The test brings its own context, since it needs to look at the FlowStack that the bar's back
    // and home buttons work on.
    const auto vars = std::make_shared<NimbraSharedMetastateContextVars>();
    vars->ScreenManager = Screens();
    NimbraMetaStateContext context;
    context.SetContextVars(vars);
    Screens().SetCurrentContext(context);
    // The front end's kept views go with it, as in a switch of contexts.
    Screens().KeepViews({});
    // These screens are opened by presses and not by Show, so their probes must be in place
    // beforehand.
    for (const ScreenEnums screen : {SETTINGS, SHOP, GENERIC_REWARDS})
        Substitute(screen);
    // The step lets the press take effect before the wait looks at the screen. Where the expected
    // screen is already up, as for softCurrency pressed in SHOP, the wait by itself would prove
    // nothing; there the next press of back shows whether the flow is still right.
    const auto press = [this](const std::string& button, ScreenEnums expected) {
        Press("TopBar/" + button);
        Step();
        WaitForScreen(expected, 2);
    };

    Show(HOME);
    press("settings", SETTINGS);
    press("hardCurrency", SHOP);
    EXPECT_EQ(DataManager::global().Get(Keys::SHOP_SELECTED_SECTION), 2);
    // This change goes through the context and not straight to the screen manager, so that it
    // becomes a step which back can undo.
    context.TransitionScreen(Screens().GetCurrentScreen().Get(), UIActions::SetScreen, GENERIC_REWARDS);
    press("back", SHOP);
    press("softCurrency", SHOP);
    // Back leads to HOME and not to SETTINGS, although the shop was opened from there: moving
    // between the bar's own screens keeps the place where the chain began. Pressing softCurrency
    // inside the shop added no step either, or this would stay in SHOP.
    press("back", HOME);

    press("shop", SHOP);
    // Going from HOME to SHOP leaves one entry to return to; home then clears the stack instead of
    // adding to it.
    EXPECT_EQ(context.FlowStack().size(), 1);
    press("home", HOME);
    EXPECT_TRUE(context.FlowStack().empty());
}

TEST_F(BootedScreensTest, TheCityPathKeepsThePlayerAwayFromTheShop) {
    StartAsNewPlayer();
    ApplicationBehaviour::FTUEManager()->SetPlayerPickedCityFTUE(true);
    // This flag marks the garage as part of the race road, as the table of screens further down
    // uses it.
    DataManager::global().Set(Keys::UI_RACE_GARAGE, true);
    Show(ScreenEnums::GARAGE_HUB);
    EXPECT_FALSE(FindVisible("TopBar/shop"));

    Show(ScreenEnums::SHOP);
    // Allowing input on the bar as a whole must not open the balances, which the city path closes
    // separately.
    ApplicationBehaviour::GetTopBarController()->AllowInputOnTopBar(true);
    EXPECT_TRUE(CanPress(FindVisible("TopBar/back")));
    EXPECT_FALSE(CanPress(WaitFor("TopBar/softCurrency")));
}

TEST_F(BootedScreensTest, OnTheCityPathTheBarDimsTheButtonsThatTakeNoPressAndOnlyThose) {
    StartAsNewPlayer();
    ApplicationBehaviour::FTUEManager()->SetPlayerPickedCityFTUE(true);
    // Gives the buttons whose look and behaviour disagree, or an empty string if there are none. A
    // button is wrong when it is dimmed and still takes a press, or fully bright and refuses it;
    // both cases come down to dimmed being equal to CanPress. Buttons that are not visible are
    // passed over.
    const auto dimmedOrRefused = [this] {
        std::vector<std::string> wrong;
        for (const char* name :
             {"settings", "driverLevel", "missions", "softCurrency", "hardCurrency", "scan", "portal"}) {
            const Ref<SceneObject> button = FindVisible(Format("TopBar/{0}", name));
            if (!button)
                continue;
            const bool dimmed = button->GetComponent<CanvasGroup>()->Alpha() < 1;
            if (dimmed == CanPress(button))
                wrong.push_back(
                    Format("{0} {1}", name, dimmed ? "dimmed and pressable" : "looks pressable and is not"));
        }
        return Join(wrong, ", ");
    };
    Show(ScreenEnums::HOME);
    // The helper skips hidden buttons, so without this check a bar with no missions button would
    // pass unnoticed.
    ASSERT_TRUE(FindVisible("TopBar/missions"));
    EXPECT_FALSE(CanPress(FindVisible("TopBar/missions"))) << "the path keeps the missions closed";
    EXPECT_EQ(dimmedOrRefused(), "");
    Shot("top_bar_city_path");

    // As at the end of a claim: the bar takes presses again, but the path still keeps the balances closed.
    ApplicationBehaviour::GetTopBarController()->AllowInputOnTopBar(true);
    Step();
    EXPECT_EQ(dimmedOrRefused(), "");

    // With the path forced off, the same button must become both pressable and bright, which shows
    // that the dimming follows the path and is not fixed.
    ApplicationBehaviour::FTUEManager()->SetForceCityFTUEOff(true);
    Show(ScreenEnums::GARAGE_HUB);
    EXPECT_TRUE(CanPress(FindVisible("TopBar/missions")));
    EXPECT_EQ(dimmedOrRefused(), "");
}

TEST_F(BootedScreensTest, OnTheCityPathAPressOnADimmedButtonSaysWhatOpensIt) {
    StartAsNewPlayer();
    ApplicationBehaviour::FTUEManager()->SetPlayerPickedCityFTUE(true);
    Show(ScreenEnums::HOME);
    // Tells whether the button counts as hovered with the pointer on its centre. The pointer is
    // moved to the corner afterwards, so that no button is still lit when the next one is tried;
    // the two steps after each move give the hover state time to follow.
    const auto lightsUnderThePointer = [&](const Ref<SceneObject>& button) {
        ScriptedInput::SendMouse(ScriptedInput::MouseAction::Move, ScreenRectOf(button).Center());
        Step(2);
        const bool lit = ValueAs<bool>(button->GetPeer()->Get("hovered"));
        ScriptedInput::SendMouse(ScriptedInput::MouseAction::Move, {1, 1});
        Step(2);
        return lit;
    };
    // An open button is tried first, because the later checks that nothing lights up mean
    // something only if this helper can see a light at all.
    ASSERT_TRUE(lightsUnderThePointer(WaitFor("TopBar/settings"))) << "an open button lights up";
    const std::string opens = "Finish \"Green Light\" in Vastway City to open";
    for (const char* name : {"missions", "softCurrency", "hardCurrency"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> button = WaitFor(Format("TopBar/{0}", name));
        ASSERT_FALSE(CanPress(button));
        EXPECT_FALSE(lightsUnderThePointer(button)) << "a dimmed button lights up under the pointer";
        Click(ScreenRectOf(button).Center());
        ASSERT_TRUE(FindVisible("TopBar/closedNote")) << "the press went without a word";
        EXPECT_EQ(TextOf("TopBar/closedNote"), opens);
        const Rect note = ScreenRectOf(WaitFor("TopBar/closedNote/bubble"));
        // The note may be shifted by up to half its own width, so it still reaches over the
        // button's centre: a note 200 wide may be 100 off to either side.
        EXPECT_NEAR(note.Center().x, ScreenRectOf(button).Center().x, note.size.x / 2) << "it stands by the button";
        // The two must not overlap in height, or the note would cover the button that it explains.
        EXPECT_LT(note.Max().y, ScreenRectOf(button).min.y) << "it stands below the button";
        Shot(Format("top_bar_closed_{0}", name));
        // One button is enough to test closing by touch. The touch lands on the note itself, and
        // HOME must stay open under it; the other two buttons test that the note goes by itself
        // with time.
        if (std::string_view(name) == "missions") {
            // Read at once, it goes at the next touch, wherever that lands.
            StepSeconds(0.5);
            Click(note.Center());
            EXPECT_FALSE(FindVisible("TopBar/closedNote")) << "a touch leaves it up";
            EXPECT_TRUE(IsOnScreen(ScreenEnums::HOME));
            continue;
        }
        StepSeconds(3.5);
        EXPECT_FALSE(FindVisible("TopBar/closedNote")) << "the note stays";
    }
}

TEST_F(BootedScreensTest, OnTheCityPathEveryScreenThatHomeOpensKeepsItsWayBackAndHomeButNotTheShop) {
    using enum ScreenEnums;
    StartAsNewPlayer();
    ApplicationBehaviour::FTUEManager()->SetPlayerPickedCityFTUE(true);
    // The flag onRaceRoad is stored before the screen opens, so one screen can be listed under
    // both settings, as GARAGE_HUB is. wayBack applies to back and home alike; it is false for the
    // two screens that the player may not leave through the bar.
    const struct {
        ScreenEnums screen;
        bool onRaceRoad;
        bool wayBack;
    } cases[] = {{GARAGE_CAR_SELECT, false, true},
                 {UNOWNED_METADATA, false, true},
                 {GARAGE_HUB, false, true},
                 {PHYSICAL_PLAY_SELECTION, false, true},
                 {PHYSICAL_EVENT_SELECT, false, true},
                 {PHYSICAL_EVENT_CHALLENGES, false, true},
                 {PHYSICAL_CAR_SELECT, false, true},
                 {RACEWAY_MENU, false, true},
                 {OFFLINE_PLAY_SCREEN, false, true},
                 {FTUE_PORTAL_SCAN_CAR, false, true},
                 {SHOWDOWN_OVERVIEW, false, true},
                 {SHOWDOWN_TEAM_SELECT, false, true},
                 {SHOWDOWN_ACTIVITIES, false, true},
                 {FTUE_SHOWDOWN_EVENT, false, true},
                 {MISSIONS, false, true},
                 {DRIVER_LEVEL_PROFILE, false, true},
                 {DIGITAL_CAMPAIGN_SELECTION, true, true},
                 {EVENT_SELECT, true, true},
                 {RACE_SELECT, true, true},
                 {GARAGE_HUB, true, true},
                 {PRE_RACE_CAR_SELECT, true, true},
                 {RACE_RESULT, false, false},
                 {CAR_RECLAIMED_SCREEN, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.screen) + (each.onRaceRoad ? " on the race road" : ""));
        DataManager::global().Set(Keys::UI_RACE_GARAGE, each.onRaceRoad);
        Show(each.screen);
        EXPECT_EQ(CanPress(FindVisible("TopBar/back")), each.wayBack);
        EXPECT_EQ(CanPress(FindVisible("TopBar/home")), each.wayBack);
        EXPECT_FALSE(FindVisible("TopBar/shop"));
    }
}

TEST_F(BootedScreensTest, TheDriverLevelButtonShowsTheLevelAndFollowsIt) {
    // The level is set on the server before the player starts, so that the first number shown is
    // already the stored 3. The later 4 comes as a state update, without a new start, and the
    // float 4.0 must appear as plain "4".
    Service<Sandbox::GameServer>().EditPlayer(
        [](Sandbox::PlayerState& player) { player.stats[PlayerStats::PlayerLevel] = 3; });
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    EXPECT_EQ(TextOf("TopBar/driverLevel/driverLevelNumber"), "3");

    ServerStateUpdate update;
    update.stats.Set("PlayerLevel", 4.0f);
    ApplicationBehaviour::BackendManager()->OnStateUpdate(update);
    Step();
    EXPECT_EQ(TextOf("TopBar/driverLevel/driverLevelNumber"), "4");
}

TEST_F(BootedScreensTest, OnTheCityPathTrackPlayTheShowdownAndTheRaceRoadLeadBackHome) {
    using enum ScreenEnums;
    // The callback sets the path up as part of the start, so that HOME is already built under it.
    // The assertion below makes sure that the path really restricts this player, since every later
    // check depends on it.
    StartAsReturningPlayer([] {
        FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        ftue.SetForceCityFTUEOff(false);
        ftue.SetPlayerPickedCityFTUE(true);
    });
    WaitForScreen(HOME);
    ASSERT_TRUE(ApplicationBehaviour::FTUEManager()->ShouldRestrictForCityFTUE());
    // Opens a screen from HOME by its real button and leaves it by the named button of the bar. No
    // probes are used here, so the real screens must offer the way out. Each press waits until
    // things have settled, and each call ends on HOME, where the next one begins.
    const auto leaveBy = [this](const std::string& button, ScreenEnums opened, const std::string& way) {
        SCOPED_TRACE(EnumName(opened) + " left by " + way);
        WaitUntilSettled();
        Press(button);
        WaitForScreen(opened);
        WaitUntilSettled();
        EXPECT_FALSE(FindVisible("TopBar/shop"));
        Press("TopBar/" + way);
        WaitForScreen(HOME);
    };
    leaveBy("PhysicalPlayButton", PHYSICAL_PLAY_SELECTION, "back");
    leaveBy("PhysicalPlayButton", PHYSICAL_PLAY_SELECTION, "home");
    leaveBy("showdownCard/showdownButton", FTUE_SHOWDOWN_EVENT, "back");

    leaveBy("DigitalPlayButton", DIGITAL_CAMPAIGN_SELECTION, "back");
    leaveBy("DigitalPlayButton", DIGITAL_CAMPAIGN_SELECTION, "home");

    // The back key goes back as the bar's button does.
    WaitUntilSettled();
    Press("DigitalPlayButton");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    WaitUntilSettled();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Finish \"Green Light\" in Vastway City to open"))
        << "the career that a press does not open says why";
    Shot("city_path_campaigns");
    PressBack();
    WaitForScreen(HOME);
}

TEST_F(BootedScreensTest, AFirmwareEventPromptsOnceHoweverOftenListeningStarted) {
    StartAsReturningPlayer();
    // Queues the event and steps three frames so that a listener, if there is one, has had its
    // chance to react.
    const auto requireUpdate = [this] {
        QXKitEvent event;
        event.type = QXKitEvent::Type::TrackUpdateRequired;
        QXKitBehaviour::Queue(event);
        Step(3);
    };
    Screens().StartListenToOTAUpdates();
    Screens().StartListenToOTAUpdates();
    // One stop ends the listening although it was started twice, so starts are not counted.
    // CanShowMessageBox being true then means that no prompt is up.
    Screens().StopListeningToOTAUpdates();
    requireUpdate();
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox());

    Substitute(ScreenEnums::PHYSICAL_PLAY_SELECTION);
    Screens().StartListenToOTAUpdates();
    Screens().StartListenToOTAUpdates();
    requireUpdate();
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr("Update needed"));
    // Two starts must not leave a second prompt behind the answered one, and a further event
    // raises none either.
    requireUpdate();
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox());
}

} // namespace
} // namespace Testing
