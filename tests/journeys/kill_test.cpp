/*
 * Kills the game during or shortly after a player's step and compares the next start with what the
 * server had recorded. A table of named steps is combined with several frame counts, and one test
 * body runs them all: it brings a returning player to a known state, begins the step, lets the
 * frames pass and drops the game. Two snapshots frame the kill: the local choices are read before
 * it, the server's progress after it and before the next start. After that start, both are read
 * again and must match, the choices only where enough frames had passed.
 */
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/backend_fixture.h"
#include "backend/save/save_game_manager.h"
#include "backend/server/debug_command.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/store/store_manager.h"
#include "sandbox/billing/billing.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toys.h"
#include "support/holdings.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// What the player has chosen or been through that the game keeps in its save store.
struct Choices {
    std::vector<bool> screensDismissed;
    std::vector<bool> tooltipsSeen;
    bool ageGiven = false;
    bool pickedCity = false;
    bool cityPathEnded = false;
    bool prologueComplete = false;
    int garageSort = 0;
    std::string lastPhysicalEvent;

    // Defaulted, so a field added to the struct is compared without further work; the vectors
    // compare by length and then element by element.
    bool operator==(const Choices&) const = default;

    // Reads the running game's managers, so call it only while a game is up: in the test, once
    // before the kill and once after the next start has settled.
    static Choices InGame() {
        const FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        const GeneralSave& general = *ApplicationBehaviour::GeneralSave();
        // Designated initialisers must follow the order in which the fields are declared. The two
        // vectors are left out here, start empty and are filled by the loops below.
        Choices choices{.ageGiven = ftue.GetAgeSubmitted(),
                        .pickedCity = ftue.DidPlayerPickCityFTUE(),
                        .cityPathEnded = ftue.HasCityFTUEBeenForcedOff(),
                        .prologueComplete = ftue.IsPrologueRaceComplete(),
                        .garageSort = general.GarageCarSortOrder(),
                        .lastPhysicalEvent = general.LastPlayedPhysicalEventId()};
        // The bound is inclusive and names an enumerator: a screen numbered after it would be
        // neither saved in the snapshot nor compared.
        for (int screen = 0; screen <= static_cast<int>(FTUEManager::FTUE_Screen::PortalConnectToClassicTrackReactor);
             ++screen)
            choices.screensDismissed.push_back(ftue.DontShowMeAgain(static_cast<FTUEManager::FTUE_Screen>(screen)));
        // Here the bound is a count, so the last index read is one below it.
        for (int tooltip = 0; tooltip < FTUEManager::MaxTooltipsCount; ++tooltip)
            choices.tooltipsSeen.push_back(ftue.HasTooltipBeenSeen(tooltip));
        return choices;
    }
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to print both sides
// when a comparison of choices fails. Flags are listed by index, so a difference shows which
// screen or tooltip changed.
void PrintTo(const Choices& choices, std::ostream* out) {
    *out << "age " << choices.ageGiven << ", city " << choices.pickedCity << ", city path ended "
         << choices.cityPathEnded << ", prologue " << choices.prologueComplete << ", garage sort " << choices.garageSort
         << ", physical event \"" << choices.lastPhysicalEvent << "\", screens dismissed";
    for (size_t screen = 0; screen < choices.screensDismissed.size(); ++screen)
        *out << (choices.screensDismissed[screen] ? " " + std::to_string(screen) : "");
    *out << ", tooltips unseen";
    // Prints the indices of the tooltips not yet seen, the reverse of the screens above, where the
    // dismissed ones are listed.
    for (size_t tooltip = 0; tooltip < choices.tooltipsSeen.size(); ++tooltip)
        *out << (choices.tooltipsSeen[tooltip] ? "" : " " + std::to_string(tooltip));
}

/// What the server keeps of the player's progress, leaving out the marks of a session and of a race under way.
Platform::Json Progress() {
    // The parse makes a separate copy, so the erasures below leave the server's own state as it
    // is.
    Platform::Json state = Platform::Json::parse(Service<Sandbox::GameServer>().Player().Serialize());
    state.erase("save");
    // These sections can change through a mere start or an interrupted race. If they stayed in,
    // the comparison across the restart could fail although no progress was lost or granted twice.
    for (const char* section : {"latestSave", "raceInProgress", "miniGameInProgress"})
        state["sections"].erase(section);
    return state;
}

// Declared ahead because Moment holds a pointer to a member function of this class, while the
// class itself takes Moment as part of its parameter.
class KillTest;

/// Something a player does, which the game is killed in the middle of or soon after.
struct Moment {
    const char* name;
    /// Starts the step; the frames before the kill are counted from there.
    void (KillTest::*begin)();
};

// The steps are public because the table below takes their addresses from outside the class; the
// helpers they share can stay protected.
class KillTest : public BackendTest, public testing::WithParamInterface<std::tuple<Moment, int>> {
public:
    void SortTheGarage() {
        OpenScreen(GARAGE_CAR_SELECT);
        const Ref<Dropdown> sort = WaitFor("sortDropdown")->GetComponent<Dropdown>();
        // Picks 1 if the order is 4 and 4 otherwise, so the value set always differs from the
        // current one and there is a new choice to keep.
        sort->SetValue(sort->GetValue() == 4 ? 1 : 4);
    }

    void ReadTheRefuelTip() {
        constexpr auto Tip = tooltip::ToolTipId::ToolTip_CarHubScreen_Juice;
        // The tip is marked unseen before the restart, so the game that opens the hub has to read
        // that mark back from what was kept.
        Ftue().SetTooltipSeen(static_cast<int>(Tip), false);
        EmptyTheTankAndRestart();
        OpenHub();
        WaitFor(EnumName(Tip));
        Press("refuel");
    }

    void Refuel() {
        EmptyTheTankAndRestart();
        OpenHub();
        // With an empty tank, pressing play leads to the offer of a refuel instead of a race, and
        // the free refuel is taken there.
        Press("hubPlay");
        Press("freeRefuel");
    }

    void Upgrade() {
        OpenScreen(GARAGE_CAR_SELECT);
        // The car is put on the blackboard before the transition, for the screens that follow to
        // pick up. The loading screen then gives way to the hub by itself, hence the wait for
        // GARAGE_HUB.
        DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, PlayerInventory::DigitalCarInstanceData().at(0).Id);
        Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                         GARAGE_CAR_LOADING);
        WaitForScreen(GARAGE_HUB);
        Press("upgrade");
    }

    void FinishARace() { RaceOnce(); }

    void ClaimAMission() {
        // Three finished races bring at least one mission to its goal; without one, the wait for a
        // claim button below would run out.
        for (int race = 0; race < 3; ++race)
            RaceOnce();
        OpenScreen(MISSIONS);
        WaitUntilSettled();
        StepUntil("a claim button", [&] { return !FindAllVisible("claim").empty(); });
        Press("claim");
    }

    void BuyCoins() {
        OpenStore();
        Press("TopBar/softCurrency");
        StepSeconds(0.5);
        Press("coins1/buy");
        // The billing sandbox gets its answer before the press that starts the purchase, so the
        // purchase does not wait for a reply.
        Service<Sandbox::Billing>().answers = {Sandbox::Billing::Answer::Buy};
        Press("packOverlay/buy");
    }

    void BuyADailyDeal() {
        Server().EditPlayer(
            [](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 100000; });
        // The balance was edited on the server, so the game is started again to load it before the
        // store is opened.
        Restart();
        StartAsNewPlayer();
        OpenStore();
        Press("daily0/buy");
        Press("blueprintOverlay/confirm");
    }

    void ClaimALevelReward() {
        Server().EditPlayer([](Sandbox::PlayerState& player) {
            // A level of 5 against a claimed mark of 3 leaves rewards to claim.
            player.stats[PlayerStats::PlayerLevel] = 5;
            player.stats[PlayerStats::PlayerLevelRewardClaimed] = 3;
        });
        Restart();
        StartAsNewPlayer();
        OpenScreen(DRIVER_LEVEL_PROFILE);
        // The button can be on screen before it takes presses, so the wait is for it to become
        // interactable.
        StepUntil("the claim",
                  [&] { return WaitFor("DriverProfileScreen/claim")->GetComponent<Button>()->Interactable(); });
        Press("DriverProfileScreen/claim");
    }

    /// The winning team's claim completes its prize car, which the car ceremony then puts in the garage.
    void ClaimAShowdownPrize() {
        RequestShowdownStart start;
        start.team = ShowdownTeams::Foxes;
        ASSERT_TRUE(Await(Backend().Send(start))->Succeeded());
        DebugCommand end;
        end.commandType = DebugCommands::EndShowdown;
        ASSERT_TRUE(Await(Backend().Send(end))->Succeeded());
        Restart();
        StartAsNewPlayer();
        PassTheNews();
        WaitForScreen(HOME);
        WaitUntilSettled();
        Press("showdownCard/claimButton");
    }

    void ScanANewCar() {
        OpenScreen(SETTINGS);
        WaitUntilSettled();
        FrontendMetaStateContext::Current()->EnableScanning(Screens().GetCurrentTopScreen());
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        // The car goes onto the portal only once the session stands and the screen has settled, so
        // that the scan is what the kill interrupts, not the connecting.
        StepUntil("the portal's session",
                  [] { return QXKitBehaviour::Instance()->GetPortalConnectionManager()->IsConnected(); });
        WaitUntilSettled();
        Service<Sandbox::Toys>().portal.PutCarOn(Sandbox::CarTag::Of(std::prev(Catalogue().Cars.end())->first));
    }

protected:
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }

    /// A start after a showdown's end opens on its news, or on that of the next one, in front of home.
    void PassTheNews() {
        StepUntil("home or the news", [&] { return IsOnScreen(HOME) || IsOnScreen(ANNOUNCEMENTS); }, 60);
        while (IsOnScreen(ANNOUNCEMENTS)) {
            Press("continueButton");
            StepUntil("the next page or home", [&] { return IsOnScreen(HOME) || IsOnScreen(ANNOUNCEMENTS); });
            // Just after the press the old page may still be showing, which already satisfies the
            // wait above. Settling lets the change finish, so the loop's condition judges the page
            // that follows.
            WaitUntilSettled();
        }
    }

    void OpenStore() {
        OpenScreen(SHOP);
        StepUntil("the store's prices", [] { return ApplicationBehaviour::StoreManager()->IsAvailable(); });
        StepSeconds(0.5);
    }

    void OpenHub() {
        // The event, race and car must be on the blackboard before the screen opens, as the hub is
        // opened directly here and not by way of the event's own screens.
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::SELECTED_EVENT, std::string("D_C1_E1"));
        blackboard.Set(Keys::SELECTED_RACE, std::string("D_C1_E1_R1"));
        blackboard.Set(Keys::UI_RACE_GARAGE, true);
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, PlayerInventory::DigitalCarInstanceData().at(0).Id);
        OpenScreen(GARAGE_HUB);
        WaitUntilSettled();
    }

    void EmptyTheTankAndRestart() {
        Server().EditPlayer([](Sandbox::PlayerState& player) {
            player.ownedCars.at(0).fuel = 0;
            // An end time this far off keeps the tank from filling by the clock during the test,
            // and half the maximum leaves room to add to it without overflow.
            player.ownedCars.at(0).refuelEndTime = std::numeric_limits<int64_t>::max() / 2;
        });
        Restart();
        StartAsNewPlayer();
    }
};

// Each name becomes part of a test's name, so it may hold only letters, digits and underscores,
// and must be unique.
const Moment Moments[] = {
    {"SortingTheGarage", &KillTest::SortTheGarage},
    {"ReadingATip", &KillTest::ReadTheRefuelTip},
    {"Refuelling", &KillTest::Refuel},
    {"Upgrading", &KillTest::Upgrade},
    {"FinishingARace", &KillTest::FinishARace},
    {"ClaimingAMission", &KillTest::ClaimAMission},
    {"BuyingCoins", &KillTest::BuyCoins},
    {"BuyingADailyDeal", &KillTest::BuyADailyDeal},
    {"ClaimingALevelReward", &KillTest::ClaimALevelReward},
    {"ClaimingAShowdownPrizeCar", &KillTest::ClaimAShowdownPrize},
    {"ScanningANewCar", &KillTest::ScanANewCar},
};

/// The game is dropped without its quit steps at a moment of play; the next start reaches a home screen that takes
/// presses, with everything that the server holds and everything the player chose, and nothing granted twice.
TEST_P(KillTest, TheNextStartHasAllThatTheServerConfirmedOnceAndWhatThePlayerChose) {
    const auto& [moment, framesAfter] = GetParam();
    StartAsReturningPlayer();
    // A returning player's first steps are on the server already.
    Run(ApplicationBehaviour::SaveGameManager()->RequestSaveToServer({}));

    (this->*moment.begin)();
    // With a count of 0 the game is killed straight after the step's last press, before another
    // frame runs.
    Step(framesAfter);
    const Choices chosen = Choices::InGame();
    KillAndRestart();
    // A request under way at the kill may or may not have reached the server. The reference is
    // therefore what the server holds now, not what the player pressed, and it has to be read
    // before the next start can send anything.
    const Platform::Json confirmed = Progress();

    StartAsNewPlayer();
    PassTheNews();
    WaitForScreen(HOME, 60);
    WaitUntilSettled();
    EXPECT_TRUE(CanPress(WaitFor("DigitalPlayButton"))) << "home takes no press";
    EXPECT_EQ(Holdings::InGame(Holdings::OnServer()), Holdings::OnServer());
    // Catches a reward granted a second time by a request repeated at the start, as well as
    // progress overwritten by an older local save.
    EXPECT_EQ(Progress(), confirmed) << "the start changed what the server had confirmed";
    // A choice leaves at the end of its frame, and is on the server once the next frame has waited for it.
    if (framesAfter >= 2)
        EXPECT_EQ(Choices::InGame(), chosen);
}

// Eleven moments with three frame counts each make 33 tests.
INSTANTIATE_TEST_SUITE_P(Moments, KillTest, testing::Combine(testing::ValuesIn(Moments), testing::Values(0, 2, 60)),
                         [](const auto& info) {
                             // Gives names such as Refuelling_2Frames, by which a single case can
                             // be filtered.
                             return fmt::format("{}_{}Frames", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

} // namespace
} // namespace Testing
