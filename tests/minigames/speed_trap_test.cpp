/*
 * Visits the speed trap as a player does, from the home screen by presses, and drives toy cars
 * through a sandbox portal past it. OpenSpeedTrap walks the menus, Drive makes a pass and Board
 * finds the leaderboard that the passes end up on. The tests follow a round from its first pass to
 * the report that goes to the game server on leaving, and break it up with a lost portal, a
 * stranger's car or the toy bench. Simulated time matters here, as the lap times are measured from
 * the seconds that the tests step.
 */
#include "app/ui/message_box/ui_message_box.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/speedtrap/speedtrap_leaderboard.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// The speed trap, reached by presses from home with the portal connected and three scanned cars.
class SpeedTrapTest : public JourneyTest {
protected:
    SpeedTrapTest() { config.starterToyCars = true; }

    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnectedNow(); });
        for (const auto& [apn, car] : Catalogue().Cars | std::views::take(3))
            cars.push_back(Sandbox::CarTag::Of(apn));
    }

    // A missing connection manager reads as not connected, so the check can be polled at moments
    // when the manager is not there.
    static bool IsPortalConnectedNow() {
        const auto connections = QXKitBehaviour::Instance()->GetPortalConnectionManager();
        return connections && connections->IsConnected();
    }

    // Each press waits for its own screen, since it names a control that belongs there. The last
    // wait lets a test drive a car as soon as the method returns.
    void OpenSpeedTrap() {
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayRacewayButton");
        WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
        WaitUntilSettled();
        Press("SkipButton");
        WaitForScreen(RACEWAY_MENU);
        Press("RacewaySpeederButton");
        WaitForScreen(PHYSICAL_CAR_SELECT);
        Press("physicalPlay");
        WaitForScreen(SPEEDTRAP);
        WaitUntilSettled();
    }

    // Looks the board up afresh through the screen on show, so it can be called again after a
    // prompt has covered the speed trap.
    Ref<SpeedtrapLeaderboard> Board() {
        return WaitForScreen(SPEEDTRAP)->BaseView()->GetObject().GetComponentInChildren<SpeedtrapLeaderboard>();
    }
    // The half second lets the pass reach the board. It also counts toward the lap times, so
    // changing it shifts the time that the first test expects.
    void Drive(const Sandbox::CarTag& car, float metresPerSecond) {
        Service<Sandbox::Toys>().portal.DriveThrough(car, metresPerSecond);
        StepSeconds(0.5);
    }

    std::vector<Sandbox::CarTag> cars;
};

TEST_F(SpeedTrapTest, TwoCarsRaceForTheBestSpeedAndLeavingReportsTheVisit) {
    OpenSpeedTrap();
    const Ref<SpeedtrapLeaderboard> board = Board();
    EXPECT_EQ(board->Contestants().size(), 3u) << "every scanned car has its row before it drives";
    Press("SpeedTrapStart");
    EXPECT_FALSE(CanPress(WaitFor("SpeedTrapReset"))) << "until a car has passed";
    Shot("speed_trap_empty");

    const std::string first = cars[0].PortalUid();
    const std::string second = cars[1].PortalUid();
    Drive(cars[0], 2);
    EXPECT_EQ(board->Row(first)->Position, 1);
    EXPECT_EQ(TextOf("SpeedTrapRows/lapTime"), "-") << "a first pass has no lap";
    StepSeconds(2);
    Drive(cars[1], 3);
    EXPECT_EQ(board->Row(second)->Position, 1) << "the faster car overtakes";
    EXPECT_EQ(board->Row(first)->Position, 2);
    StepSeconds(1);
    // The first car's lap adds up to 4 seconds: 0.5 inside its own drive, 2 of waiting, 0.5 inside
    // the second car's drive and 1 more of waiting.
    Drive(cars[0], 1);
    EXPECT_NEAR(board->GetCurrentCarLastLapTime(), 4, 0.1) << "the time since its last pass";
    StepSeconds(1);
    Shot("speed_trap_two_cars");
    // The board stays in view beside the open bench, at either edge, and so do the dials and the button below it.
    ExpectClearOfTheOpenBench({"SpeedTrapRows/position", "SpeedTrapRows/speed", "SpeedTrapRows/laps",
                               "SpeedTrapRows/lapTime", "SpeedDial", "LapTimeDial", "SpeedTrapReset"},
                              "speed_trap");

    // A reset ends the round but not the visit: the board goes back to 0 laps, while the totals
    // reported on leaving still hold the passes made before it.
    Press("SpeedTrapReset");
    EXPECT_EQ(board->GetLapsDone(), 0);
    EXPECT_FALSE(FindVisible("SpeedTrapCar")) << "a new round shows no car until one passes";
    EXPECT_FALSE(CanPress(WaitFor("SpeedTrapReset"))) << "nothing to reset yet";
    Drive(cars[0], 2.5f);
    EXPECT_TRUE(CanPress(WaitFor("SpeedTrapReset")));
    PressBack();
    WaitForScreen(RACEWAY_MENU);

    const auto ends = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 1u);
    // The report files its stats under the inventory's instance identifier and not under the one
    // the portal reads, so the first car has to be translated.
    const auto firstId = PlayerInventory::GetPhysicalCarFromUID(first).value().InstanceID();
    const auto& stats = ends[0]["carStats"];
    // The first car passed at 2 and 1 metres a second before the reset and at 2.5 after it.
    EXPECT_EQ(stats[firstId]["SpeedWayP"], 3) << "passes before and after the reset";
    // The fastest of the three passes counts, the one at 2.5, and the product comes to about 80.0.
    // The last factor turns miles an hour into metres a second.
    EXPECT_NEAR(stats[firstId]["SpeedTrapSpeedP"].get<float>(), 2.5f * 71.58208f * 0.44704f, 0.01);
    // Three cars had a row on the board, but only the two that drove are reported.
    EXPECT_EQ(stats.size(), 2u);
    EXPECT_TRUE(ends[0]["playerStats"].empty());
    const auto speeder = Service<Sandbox::AnalyticsSink>().Records("speedergame");
    ASSERT_EQ(speeder.size(), 1u);
    EXPECT_EQ(speeder[0].at("carsUsed"), "2");
}

TEST_F(SpeedTrapTest, APortalLinkedAgainFromItsPromptLeavesTheRoundAsItStoodAndBackStillLeaves) {
    OpenSpeedTrap();
    Drive(cars[0], 2);
    LinkThePortalAgainFromItsPrompt();
    // The link and the screen are both awaited, since either may be back before the other.
    StepUntil("the speed trap again", [this] { return IsPortalConnectedNow() && IsOnScreen(SPEEDTRAP); }, 60);
    WaitUntilSettled();
    EXPECT_EQ(Board()->GetLapsDone(), 1) << "the round goes on where it stood";

    PressBack();
    WaitForScreen(RACEWAY_MENU, 30);
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

TEST_F(SpeedTrapTest, AForeignCarIsTurnedAwayAndAYesLeavesWithoutAskingAgain) {
    OpenSpeedTrap();
    // The second argument makes another copy of a model that the player has, with an identifier
    // that is not in the player's inventory.
    Drive(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first, 2), 2);
    EXPECT_THAT(WaitForMessageBox(), testing::HasSubstr(Localise(Strings("MESSAGEBOX_CarNotOwned"))));
    EXPECT_EQ(Board()->GetLapsDone(), 0);
    AnswerMessageBox(MessageBoxButton::Yes);
    // Another stranger's car passing while the screen closes asks nothing more.
    Service<Sandbox::Toys>().portal.DriveThrough(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first, 3), 2);
    WaitForScreen(RACEWAY_MENU);
    WaitUntilSettled();
    // A message box can be shown only while no other is up, so this proves that the second
    // stranger raised none.
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "asked again after the player chose to leave";
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

TEST_F(SpeedTrapTest, APortalLostAndLinkedAgainLeavesTheRoundGoingAndBackStillLeaves) {
    OpenSpeedTrap();
    Drive(cars[0], 2);
    // Without power the link stays down until the test switches the portal on again, so the prompt
    // cannot go away before its button has been read.
    Service<Sandbox::Toys>().portal.SetPowered(false);
    WaitForScreen(CONNECT_LOOPWAY);
    EXPECT_EQ(TextOf("PesterBackButton"), Localise(Strings("LOOPWAY_ConnectLeave"))) << "it leads out of the mode";
    Service<Sandbox::Toys>().portal.SetPowered(true);
    Press("ConnectPortalButton");
    WaitForScreen(SPEEDTRAP, 20);
    WaitUntilSettled();
    EXPECT_EQ(Board()->GetLapsDone(), 1) << "the round goes on where it was";
    PressBack();
    WaitForScreen(RACEWAY_MENU);
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

TEST_F(SpeedTrapTest, TheBenchStepsAsideForTheBoxThatItsOwnDriveThroughRaisesAndComesBackAfterTheAnswer) {
    OpenSpeedTrap();
    PressF1();
    // The bench's second copy of the first model is a stranger's car.
    Press("copy");
    Press("driveThrough");
    EXPECT_THAT(WaitForMessageBox(), testing::HasSubstr(Localise(Strings("MESSAGEBOX_CarNotOwned"))));
    // The bench would lie over the box that its own button raised, so it has to be closed while
    // the box waits for an answer.
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen());
    Press("MessageBox/No", 5);
    StepUntil("the box to close", [] { return UIMessageBox::CanShowMessageBox(); });
    EXPECT_TRUE(Service<Sandbox::ToyBench>().IsOpen()) << "the hands come back once the box is answered";
    // The bench counts as open while it is still sliding, so the next press has to wait until its
    // button can be reached.
    StepUntil("the bench to slide back in", [this] { return CanPress(FindVisible("driveThrough")); }, 1);

    // Put away by hand while the box is up, the bench stays away after the answer.
    Press("driveThrough");
    WaitForMessageBox();
    // The bench has stepped aside for the box, so the first press brings it in and the second puts
    // it away by the player's own hand.
    PressF1();
    PressF1();
    Press("MessageBox/No", 5);
    StepUntil("the box to close", [] { return UIMessageBox::CanShowMessageBox(); });
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen());
    WaitForScreen(SPEEDTRAP);
}

} // namespace
} // namespace Testing
