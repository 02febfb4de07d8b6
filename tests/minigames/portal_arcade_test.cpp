/*
 * Drives the portal arcade from the home screen through whole visits of hoops, the marathon and
 * the reactor, with button presses and simulated cars passing the portal, and checks what comes
 * out at each end. The fixture connects the portal, collects three car tags and walks the menus to
 * the play screen. A test then sends cars through at chosen speeds, steps time, and reads the live
 * game component beside the text on the screen. On the way out it looks at what the sandbox server
 * and the analytics sink received. Time moves only as the steps run, so waits and launches must
 * come in the order written.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "audio/audio_manager.h"
#include "audio/audio_manager_sound.h"
#include "backend/server/requests.h"
#include "carview/factory/car_factory.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/cameras/camera.h"
#include "engine/physics/physics.h"
#include "engine/qt/qt_peer.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_utils.h"
#include "minigames/marathon/marathon_manager.h"
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"
#include "minigames/reactor/reactor_game_logic.h"
#include "minigames/slingshot/game_mode_basketball.h"
#include "minigames/slingshot/game_mode_jumps.h"
#include "minigames/slingshot/slingshot_car.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

#include <QObject>
#include <QVariantMap>
#include <regex>

namespace Testing {
namespace {

using enum ScreenEnums;

/// The portal arcade, reached by presses from home with the portal connected and three scanned cars.
class PortalArcadeTest : public JourneyTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp, where the base
    // fixture's set-up takes place.
    PortalArcadeTest() { config.starterToyCars = true; }

    // The tags come from the first three catalogue entries. The tests pick cars with an index of 0
    // to 2 or launch % 3, so the catalogue must hold at least three.
    void SetUp() override {
        JourneyTest::SetUp();
        StartWithThePortal();
        for (const auto& [apn, car] : Catalogue().Cars | std::views::take(3))
            cars.push_back(Sandbox::CarTag::Of(apn));
    }

    // Kept apart from SetUp because a restart ends the session: a test or a derived fixture that
    // restarts the app calls this again to get back to a connected portal.
    void StartWithThePortal() {
        StartAsReturningPlayer();
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); });
    }

    // Must be called with the app on its way to home or already there, since it first waits for
    // that screen. Either menu screen counts as arrival.
    void OpenArcade() {
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayArcadeButton");
        StepUntil("the arcade menu",
                  [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES) || IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES); });
        WaitUntilSettled();
    }

    // The arrows show while pages remain, so their absence marks the last page, where "dismiss" is
    // pressed. The second after each press lets the page turn before the arrows are looked for
    // again; without it one page could take two presses.
    void TurnPagesAndGoOn() {
        while (FindVisible("scrollArrows")) {
            Press("scrollArrows");
            StepSeconds(1);
        }
        Press("dismiss");
    }

    /// From the menu through the pre-game screens to the first play, through the tutorials that show.
    void StartGame(std::string_view button, ScreenEnums slides) {
        OpenArcade();
        PlayFromTheMenu(button, slides);
    }

    // Split from StartGame for callers that already stand on the menu and did not come from home.
    // The slides argument is the game's own how-to screen, which may or may not appear.
    void PlayFromTheMenu(std::string_view button, ScreenEnums slides) {
        Press(button);
        // This condition acts as well as tests: it is run again as time steps, and clears
        // connection how-to pages whenever they come up, so it works with or without them.
        StepUntil("the car choice", [this] {
            const auto screens = ApplicationBehaviour::ScreenManager();
            const std::string& top = screens->CurrentSetScreen();
            // The page is the current screen but has drawn neither of its controls yet. Waiting
            // another step keeps TurnPagesAndGoOn from finding no arrows and pressing a "dismiss"
            // that is not there.
            if (top.starts_with("FTUE_PORTAL") && screens->CanDoAction(UIActions::SetScreen) &&
                FindVisible("dismiss") == nullptr && FindVisible("scrollArrows") == nullptr)
                return false;
            if (top.starts_with("FTUE_PORTAL") && screens->CanDoAction(UIActions::SetScreen))
                TurnPagesAndGoOn();
            return IsOnScreen(PHYSICAL_CAR_SELECT);
        });
        Press("physicalPlay");
        WaitForScreen(PORTAL_ARCADE_INTRO, 60);
        // A game whose slides are not shown goes straight to SLINGSHOT, so either screen ends the
        // wait and the slides are paged through only if they came.
        StepUntil("the play", [&] { return IsOnScreen(slides) || IsOnScreen(SLINGSHOT); }, 30);
        if (IsOnScreen(slides)) {
            WaitUntilSettled();
            TurnPagesAndGoOn();
        }
        WaitForScreen(SLINGSHOT);
        WaitUntilSettled();
    }

    void StartHoops() { StartGame("HoopsButton", FTUE_HOOPS); }

    static Ref<GameModeBasketball> Hoops() { return FindComponent<GameModeBasketball>(); }

    // Steps a fixed time and does not wait for the landing, so the car may still be flying on
    // return. A test that wants it in the air passes a short time, as the debug figures test does
    // with 0.8.
    void Drive(const Sandbox::CarTag& car, float metresPerSecond, double seconds = 2) {
        Service<Sandbox::Toys>().portal.DriveThrough(car, metresPerSecond);
        StepSeconds(seconds);
    }

    /// Starts the marathon and clears its first playspace with fast launches, up to the rings' playspace; null when
    /// the marathon has not started.
    Ref<MarathonManager> PlayTheMarathonToItsRings() {
        StartGame("SlingshotButton", FTUE_SLINGSHOT);
        const Ref<MarathonManager> marathon = FindComponent<MarathonManager>();
        if (!marathon)
            return nullptr;
        // The challenges and their current set are each tested before use, as the marathon can
        // exist before its first playspace does.
        StepUntil("the first playspace", [&] { return marathon->Challenges() && marathon->Challenges()->Set(); }, 10);
        // Speeds cycle through 2.6, 2.8 and 3.0 with cars 0, 1 and 2. The loop stops at the first
        // cleared playspace, and the cap of 12 ends it if the crates will not fall.
        for (int launches = 0; marathon->ObjectivesCount() == 0 && launches < 12; ++launches)
            Drive(cars[launches % 3], 2.6f + 0.2f * static_cast<float>(launches % 3), 2.5);
        StepUntil(
            "the rings' playspace",
            [&] { return marathon->Challenges()->Set() && marathon->Challenges()->Set()->Name() == "MarathonHoops"; },
            10);
        return marathon;
    }

    /// How far the car flew, by the distance that it reports when it goes.
    float FlightOf(const Sandbox::CarTag& car, float metresPerSecond) {
        // Call this with no car in the air: an earlier car would satisfy the wait for the launch
        // at once, and its distance could be taken for this one's.
        float furthest = 0;
        Service<Sandbox::Toys>().portal.DriveThrough(car, metresPerSecond);
        // Without this wait the loop below would see no active car, end immediately and return 0.
        StepUntil("the launch", [] { return Hoops()->ActiveCarCount() > 0; }, 10);
        while (Hoops()->ActiveCarCount() > 0) {
            // The figure is sampled each frame and the largest kept, so the result does not depend
            // on what the statistics hold once the car is gone.
            furthest = std::max(furthest, Hoops()->LaunchGetStats()._furthestDistance);
            Step();
        }
        return furthest;
    }

    /// As a developer presses shift with D.
    void ToggleDebugStats() {
        // Shift goes down before D and comes up after it, so D is never seen alone. The steps
        // between let the game see the keys held, and the steps at the end let it see them
        // released, so that a second call counts as a new press.
        HoldKey(Key::Shift, true);
        HoldKey(Key::D, true);
        Step(2);
        HoldKey(Key::D, false);
        HoldKey(Key::Shift, false);
        Step(2);
    }

    /// The near hoops are worth 100, the high one 250 and the far one 500, each labelled where the camera sees it.
    void ExpectEachHoopShowsItsPoints() {
        // The texts are gathered first and compared without order, so the test does not depend on
        // the order in which the labels are found.
        std::vector<std::string> points;
        for (const Ref<SceneObject>& label : FindAllVisible("HoopPoints")) {
            points.push_back(label->GetComponent<Text>()->GetText());
            // Viewport coordinates run from 0 to 1 across the picture, and a positive z is in
            // front of the camera. The bounds keep each label a twentieth of the picture away from
            // its edges.
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(label->Position());
            EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
                << "the label " << points.back() << " stands at " << seen.x << ", " << seen.y;
        }
        EXPECT_THAT(points, testing::UnorderedElementsAre("100", "100", "250", "500"));
    }

    // Launches nothing and lets the game's clock run down. The two further seconds pass before
    // callers read the outro or press its buttons.
    void PlayOut() {
        StepUntil("the outro", [this] { return IsOnScreen(PORTAL_ARCADE_OUTRO); }, 120);
        WaitUntilSettled();
        StepSeconds(2);
    }

    // Filled by SetUp with three tags, and kept across a restart within a test.
    std::vector<Sandbox::CarTag> cars;
};

// Two plays make one visit. Points add up over the visit while the high score is that of the
// better play, and the server hears of both in a single report on leaving.
TEST_F(PortalArcadeTest, HoopsPlaysFromTheMenuThroughAReplayToTheRewardsAndBack) {
    StartHoops();
    EXPECT_TRUE(Physics::AutoSimulation()) << "the arcade runs the physics";
    Shot("hoops_waiting");
    ExpectEachHoopShowsItsPoints();
    EXPECT_EQ(Hoops()->Timer(), 45) << "the clock waits for the first launch";
    EXPECT_TRUE(FindVisible("waitingForLaunch")) << "the screen says what to do";
    // Launches 0 to 5 go at 2.0, 2.4, 2.8, 2.0, 2.4 and 2.8, so each car always has the same speed
    // and cars[2] has the fastest. The speed check near the end relies on that.
    for (int launch = 0; launch < 6; ++launch)
        Drive(cars[launch % 3], 2.0f + 0.4f * static_cast<float>(launch % 3));
    Shot("hoops_playing");
    ExpectClearOfTheOpenBench({"pointsPanel", "timerPanel"}, "hoops");
    EXPECT_FALSE(FindVisible("waitingForLaunch"));
    EXPECT_GT(Hoops()->Score(), 0) << "cars thrown at the hoops score";
    EXPECT_NE(Hoops()->Timer(), 45) << "the clock runs from the first launch";
    PlayOut();
    Shot("hoops_outro");
    // Read after the first play and before the replay, so it is that play's score and can be taken
    // from the visit's total later.
    const int firstPlay = Hoops()->HighestScore;
    // Two bands are passed, each paying its coins, and the outro names the next one.
    ASSERT_GE(firstPlay, 1500);
    // The score must lie from 1500 to 2999 for the exact reward text below to apply. The reactor
    // test expects 100 coins for the first 500 points; with the same bands here, the second pays
    // 250, which makes the 350.
    ASSERT_LT(firstPlay, 3000);
    EXPECT_EQ(TextOf("reward"), "350 coins are yours when you leave.\n3000 points in all earn 500 more.");
    EXPECT_EQ(LinesOf("reward").size(), 2u) << "a line for each";

    Press("PlayAgainButton");
    WaitForScreen(LOADING_SCREEN);
    WaitForScreen(PORTAL_ARCADE_INTRO, 30);
    WaitForScreen(SLINGSHOT, 30);
    EXPECT_FALSE(IsOnScreen(FTUE_HOOPS)) << "a replay shows no slide show";
    EXPECT_TRUE(FindVisible("waitingForLaunch")) << "a new play waits for its first launch";
    ExpectEachHoopShowsItsPoints();
    // One launch, slower than this car's 2.8 in the first play, so the replay can show that a
    // car's best speed is not overwritten by a later one.
    Drive(cars[2], 2.2f);
    // The bench steps aside for the outro, and for the rewards after it.
    OpenTheBench();
    PlayOut();
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen());
    Press("NextButton");
    StepUntilWithTheBenchAside("the rewards", [this] { return IsOnScreen(GENERIC_REWARDS); }, 60);
    ExpectTheBenchAsideFor("GenericRewardsScreen/title", "hoops_rewards");
    EXPECT_FALSE(Physics::AutoSimulation()) << "the rest of the game runs without physics";

    // The report is sent on leaving, not at each outro, so this is read only after NextButton has
    // led to the rewards.
    const auto ends = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 1u) << "one report for the whole visit";
    EXPECT_GE(ends[0]["score"].get<int>(), firstPlay);
    // The replay's score is the total less the first play, and the high score is the larger of the
    // two. With a first play of 2000 and a total of 2300, the replay made 300 and the high score
    // stays 2000.
    EXPECT_EQ(ends[0]["highScore"].get<int>(), firstPlay >= ends[0]["score"].get<int>() - firstPlay
                                                   ? firstPlay
                                                   : ends[0]["score"].get<int>() - firstPlay);
    EXPECT_GT(ends[0]["playerStats"]["PlayerHoopsScoredP"].get<float>(), 0);
    // The car statistics are keyed by the inventory's instance ID, so the tag's portal UID is
    // looked up first. The car must be in the inventory for value() to hold one.
    const std::string third = PlayerInventory::GetPhysicalCarFromUID(cars[2].PortalUid()).value().InstanceID();
    // The two factors multiply to about 32, so the best launch of 2.8 is expected as about 89.6.
    // Had the replay's 2.2 replaced it, the figure would be about 70.4.
    EXPECT_NEAR(ends[0]["carStats"][third]["TopSpeedP"].get<float>(), 2.8f * 71.58208f * 0.44704f, 0.01f)
        << "a slower launch in the replay keeps the car's best";
    // Unlike the server's report, analytics gets a record per play, hence two here for the one
    // visit.
    const auto games = Service<Sandbox::AnalyticsSink>().Records("portalgame");
    ASSERT_EQ(games.size(), 2u) << "a report of each play";
    EXPECT_EQ(games[0].at("completedmethod"), "Finished");
}

TEST_F(PortalArcadeTest, EveryGameOnTheMenuIsNamedAtOneSizeAndALongNameTakesTwoLines) {
    OpenArcade();
    Shot("arcade_menu");
    // Asks the Qt item for the pixel size of the font it resolved. A missing property converts to
    // an empty map and then to 0.
    const auto sizeOf = [this](std::string_view tile) {
        const QObject* name = QtObjectOf(FindVisible(fmt::format("{}/name", tile))->GetPeer());
        return name->property("fontInfo").toMap().value("pixelSize").toInt();
    };
    const int hoops = sizeOf("HoopsButton");
    // Guards the comparisons below: if the size could not be read, each tile would give 0 and they
    // would all agree.
    EXPECT_GT(hoops, 0);
    for (const std::string_view tile : {"SlingshotButton", "ReactorButton", "SpeederButton"})
        EXPECT_EQ(sizeOf(tile), hoops) << tile;
    EXPECT_EQ(LinesOf("SlingshotButton/name").size(), 2u);
}

TEST_F(PortalArcadeTest, TheHowToPagesOnTheWayInLeadBackToTheMenu) {
    OpenArcade();
    // The top bar's back button before the game, and the back key at the game's own how-to pages.
    Press("HoopsButton");
    WaitForScreen(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS);
    WaitUntilSettled();
    Press("back");
    // Leaving from the connection pages happens before a game has begun and adds no report, which
    // the count of one at the end depends on.
    StepUntil("the menu", [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES); }, 30);

    // The pages were left and not finished, so they are expected again on this second way in.
    Press("HoopsButton");
    WaitForScreen(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS);
    WaitUntilSettled();
    TurnPagesAndGoOn();
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Press("physicalPlay");
    WaitForScreen(FTUE_HOOPS, 90);
    WaitUntilSettled();
    PressBack();
    StepUntil("the menu", [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES); }, 60);
    // The one report belongs to the second way in, which was left at the game's own how-to pages
    // without a launch.
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd).size(), 1u)
        << "the visit is reported as any other";
}

TEST_F(PortalArcadeTest, ShiftWithDShowsTheLaunchFiguresOverHoopsAndHidesThemAgain) {
    StartHoops();
    EXPECT_FALSE(FindVisible("Debug Launch Counter")) << "the figures are hidden in normal play";
    ToggleDebugStats();
    // Read before the first launch, while the clock stands, so the row shows a word and not
    // seconds.
    EXPECT_EQ(TextOf("Debug Timer/value"), "Waiting");
    EXPECT_EQ(TextOf("Debug Score/value"), "0");
    EXPECT_EQ(TextOf("Debug Launch Counter/value"), "0");
    EXPECT_EQ(TextOf("Debug Active Cars/title"), "Active Cars");
    EXPECT_FALSE(FindVisible("Debug Active Cars/value")) << "no car has flown yet";

    // The short time keeps the car in flight, so that the active count is 1 and the distance row
    // has a value.
    Drive(cars[0], 2.4f, 0.8);
    Shot("hoops_debug_stats");
    EXPECT_EQ(TextOf("Debug Launch Counter/value"), "1");
    EXPECT_EQ(TextOf("Debug Active Cars/value"), "1");
    // This row rounds to the nearest whole number. At the rate of the later test's 114.5 for 1.6,
    // a launch at 2.4 gives about 171.8 and reads 172.
    EXPECT_EQ(TextOf("Debug Speed/value"), fmt::format("{:.0f}", 2.4f * LoopwayUtils::SpeedConversion));
    EXPECT_GT(std::stof(TextOf("Debug Distance/value")), 0);
    const std::string timer = TextOf("Debug Timer/value");
    // The clock starts at 45 and has run for under a second, so the text must be forty-something
    // seconds with two decimals, such as 44.25s.
    EXPECT_TRUE(std::regex_match(timer, std::regex(R"(4\d\.\d\ds)"))) << timer;
    EXPECT_EQ(TextOf("Debug Score/value"), std::to_string(Hoops()->Score()));

    ToggleDebugStats();
    EXPECT_FALSE(FindVisible("Debug Launch Counter"));
}

// Follows one marathon from its untouched clock through a cleared playspace to the one on which
// time runs out. It launches by itself, without the shared helper, because it checks the waiting
// state before the first car goes.
TEST_F(PortalArcadeTest, TheMarathonClearsPlayspacesAgainstItsClockAndReportsEachOne) {
    StartGame("SlingshotButton", FTUE_SLINGSHOT);
    const Ref<MarathonManager> marathon = FindComponent<MarathonManager>();
    ASSERT_TRUE(marathon);
    StepUntil("the first playspace", [&] { return marathon->Challenges() && marathon->Challenges()->Set(); }, 10);
    EXPECT_EQ(marathon->Challenges()->Set()->Name(), "MarathonCrates");
    // Time has to pass here, or a clock that was already running could still read 60 on the next
    // line.
    StepSeconds(3);
    EXPECT_EQ(marathon->Timer(), 60) << "the clock waits for the first launch";
    Shot("marathon_waiting");
    ToggleDebugStats();
    EXPECT_EQ(TextOf("Debug Challenge/value"), "1/3") << "the first playspace of three";
    EXPECT_EQ(TextOf("Debug #1 Boxes/value"), "0/6");
    EXPECT_EQ(TextOf("Debug #2 Distance/value"), "0/60");
    EXPECT_EQ(TextOf("Debug Timer/value"), "Waiting");

    // Fast drive-bys fly far and topple both towers of crates.
    int launches = 0;
    for (; marathon->ObjectivesCount() == 0 && launches < 12; ++launches)
        Drive(cars[launches % 3], 2.6f + 0.2f * static_cast<float>(launches % 3), 2.5);
    ASSERT_EQ(marathon->ObjectivesCount(), 1) << "after " << launches << " launches";
    EXPECT_GE(marathon->Score(), 500) << "the playspace's reward and its challenges' points";
    EXPECT_LT(marathon->Timer(), 80) << "the clock ran";
    // Launching has used up some of the 60 seconds, so a reading above 60 is possible only if the
    // seconds added for the playspace outweigh those spent.
    EXPECT_GT(marathon->Timer(), 60) << "with the seconds of the cleared playspace added";
    // The set can be empty while playspaces change, so it is tested before its name is read.
    StepUntil(
        "the next playspace",
        [&] { return marathon->Challenges()->Set() && marathon->Challenges()->Set()->Name() == "MarathonHoops"; }, 10);
    EXPECT_TRUE(marathon->TimerWaiting()) << "the clock stands until the next launch";
    // Gives the debug rows time to be rebuilt for the new playspace before they are read.
    Step(2);
    EXPECT_EQ(TextOf("Debug Challenge/value"), "2/3");
    EXPECT_EQ(TextOf("Debug #1 Hoops/title"), "#1 Hoops") << "the rows of the last playspace are gone";
    EXPECT_FALSE(FindVisible("Debug #1 Boxes"));
    Drive(cars[0], 2.0f);
    Shot("marathon_hoops");
    ToggleDebugStats();
    EXPECT_FALSE(marathon->TimerWaiting());

    // The bench, open at the left edge to drive the cars through, steps aside for the score, and comes back on the
    // menu.
    OpenTheBench(true);
    StepUntil("the outro", [this] { return IsOnScreen(PORTAL_ARCADE_OUTRO); }, 200);
    ExpectTheBenchAsideFor("score", "marathon_outro");
    WaitUntilSettled();
    StepSeconds(2);
    Shot("marathon_outro");
    Press("NextButton");
    StepUntil(
        "the way back",
        [this] {
            return IsOnScreen(GENERIC_REWARDS) || IsOnScreen(PORTAL_ARCADE_GAME_MODES) ||
                   IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES);
        },
        60);
    // The bench returns on the menu but stays aside while rewards are shown, so its return is
    // checked only when the visit led straight to the menu.
    if (!IsOnScreen(GENERIC_REWARDS))
        ExpectTheBenchBack();
    const auto challenges = Service<Sandbox::AnalyticsSink>().Records("slingshotchallenge");
    ASSERT_EQ(challenges.size(), 2u) << "the cleared playspace, then the one that the clock ended";
    EXPECT_EQ(challenges[0].at("challengeid"), "MarathonCrates");
    EXPECT_EQ(challenges[0].at("completedbool"), "1");
    EXPECT_EQ(challenges[1].at("completedbool"), "0");
    const auto games = Service<Sandbox::AnalyticsSink>().Records("portalgame");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].at("gamemode"), "Slingshot");
    EXPECT_EQ(games[0].at("completedmethod"), "Finished");
    const auto ends = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 1u);
    // The marathon may be gone with its scene by now. In that case the score is compared with
    // itself and the line has nothing to hold it against.
    EXPECT_EQ(ends[0]["score"].get<int>(), marathon ? marathon->CumulativeScore : ends[0]["score"].get<int>());
    EXPECT_GT(ends[0]["playerStats"]["PlayerMarathonChallengesP"].get<float>(), 0);
    EXPECT_GT(ends[0]["playerStats"]["PlayerTimeEarnedMarathonP"].get<float>(), 0);
}

// The rings' playspace has a fan between its second and third rings, made anew with the playspace: the first car
// that comes down into its air is thrown up once, within the fan's ranges, and the next car falls through it.
TEST_F(PortalArcadeTest, TheMarathonsFanThrowsTheFirstCarIntoItsAirUpOnce) {
    const Ref<MarathonManager> marathon = PlayTheMarathonToItsRings();
    ASSERT_TRUE(marathon);
    const Ref<SlingshotTrigger> fan = marathon->Challenges()->Set()->GetComponentInChildren<SlingshotTrigger>();
    ASSERT_TRUE(fan) << "the playspace has its fan";
    // The fan must be unspent at the start, as its flag changes with the first car and the flights
    // below tell a push by that change.
    EXPECT_FALSE(fan->Triggered());
    const SlingshotTrigger::TriggerForce& push = fan->_applyAForce;

    // Whether the car came into the fan's air, the largest rise of its upward speed in one frame there (off the floor),
    // and its speeds around the frame of the fan's push.
    const Vec3 air = fan->GetObject().Position();
    // The air's half size, and the car's: it flies nose first along -x.
    const Vec3 reach = Vec3(1.5f, 1.7f, 1.5f) + Vec3(1.6f, 0.9f, 0.8f);
    // The two speeds start equal at zero and stay so until a push is recorded, which lets the loop
    // below use their equality as its sign that nothing is stored yet.
    struct Flight {
        bool inTheAir = false;
        float upward = 0;
        Vec3 before{0}, after{0};
    };
    // Sends one car through and follows its body frame by frame, for up to 150 frames or until the
    // body is gone. What it returns covers this flight alone.
    const auto fly = [&](const Sandbox::CarTag& car, float metresPerSecond) {
        Flight flight;
        Service<Sandbox::Toys>().portal.DriveThrough(car, metresPerSecond);
        StepUntil("the launch", [&] { return marathon->ActiveCarCount() > 0 && marathon->LaunchGetLastCarLaunched(); });
        const Ref<Rigidbody> body = marathon->LaunchGetLastCarLaunched()->RigidBody();
        // Remembers whether an earlier car spent the fan, so that a flag already set is not taken
        // for a push on this car.
        const bool spentBefore = fan->Triggered();
        for (int frame = 0; frame < 150 && body; ++frame) {
            // The velocity is taken on both sides of a single step, so the difference is what that
            // one frame did to the car. The body can vanish during the step and is tested again
            // before it is read.
            const Vec3 before = body->Velocity();
            Step();
            if (!body)
                break;
            const Vec3 after = body->Velocity();
            // Holds in the first frame in which the flag is set. Once differing speeds are stored,
            // later frames no longer match and leave them as they are.
            if (!spentBefore && fan->Triggered() && flight.before == flight.after)
                flight.before = before, flight.after = after;
            const Vec3 at = body->GetObject().Position();
            // Two boxes overlap when their centres are closer on each axis than the sum of their
            // half sizes, here 3.1, 2.6 and 2.3. Frames near the floor are passed over too, since
            // a bounce there would look like a throw.
            const Vec3 off = glm::abs(at - air);
            if (off.x > reach.x || off.y > reach.y || off.z > reach.z || at.y < 0.3f)
                continue;
            flight.inTheAir = true;
            flight.upward = std::max(flight.upward, after.y - before.y);
        }
        return flight;
    };
    const Flight first = fly(cars[0], 2.0f);
    ASSERT_TRUE(first.inTheAir && fan->Triggered()) << "the first car came down into the fan's air";
    // The push less the drag's share of the car's speed, with a frame's fall and the air's friction besides.
    const Vec3 change = first.after - first.before;
    // Gravity acts in the same frame as the push, so the measured change can be lower than the
    // push by one frame's fall.
    const auto frameFall = static_cast<float>(9.81 * frameSeconds);
    // With a force of 10, a range of -1 to 1, drag percentages of 0 and 21 and a speed of -20,
    // least is 9 + 4 = 13 and most is 11. A negative speed can thus swap the two, which is why the
    // checks take their min and max. One is taken off the largest drag percentage, so that value
    // itself is not counted as reachable. The 0.3 allows for friction.
    const auto within = [&](float got, float force, float low, float high, float speed) {
        const float least = force + low - speed * std::max(push._maxDragPercent - 1, 0) / 100.0f;
        const float most = force + high - speed * push._minDragPercent / 100.0f;
        EXPECT_GE(got, std::min(least, most) - frameFall - 0.3f);
        EXPECT_LE(got, std::max(least, most) + 0.3f);
    };
    within(change.x, push._force.x, push._minX, push._maxX, first.before.x);
    within(change.y, push._force.y, push._minY, push._maxY, first.before.y);
    within(change.z, push._force.z, push._minZ, push._maxZ, first.before.z);
    Shot("marathon_fan");

    // Of the cars that follow, those that come through the air fall through it.
    int throughTheAir = 0;
    // The speeds lie around the 2.0 that brought the first car into the air. Some of these cars
    // may miss it; they are skipped, and the count after the loop makes sure that at least one was
    // really tested.
    for (const float speed : {1.8f, 1.9f, 2.0f, 2.1f, 2.2f}) {
        const Flight next = fly(cars[1], speed);
        if (!next.inTheAir)
            continue;
        ++throughTheAir;
        // A push would raise the car by roughly the force plus the low end of its range, so a rise
        // that stays 2 below that did not come from the fan.
        EXPECT_LT(next.upward, push._force.y + push._minY - 2) << "the spent fan threw a car at " << speed;
    }
    EXPECT_GT(throughTheAir, 0) << "no later car came through the fan's air";
}

// The launch speed on the screen reads as the rings' speed challenge counts it, in whole miles an hour cut down: a
// launch of 114.5 mph shows 114, as the challenge's row does, and not 115.
TEST_F(PortalArcadeTest, TheMarathonsLaunchSpeedReadsAsItsSpeedChallengeCountsIt) {
    const Ref<MarathonManager> marathon = PlayTheMarathonToItsRings();
    ASSERT_TRUE(marathon);
    const Ref<ChallengeSpeed> speed = marathon->Challenges()->Set()->GetComponentInChildren<ChallengeSpeed>();
    ASSERT_TRUE(speed);

    const float metresPerSecond = 1.6f;
    const float mph = metresPerSecond * LoopwayUtils::SpeedConversion;
    // Rounding and cutting down give different numbers only when the fraction is at least a half.
    // With a smaller one the checks below would pass either way.
    ASSERT_GE(mph - std::floor(mph), 0.5f) << "a launch whose speed rounds up";
    Drive(cars[0], metresPerSecond);
    // The cast drops the fraction, so 114.5 becomes 114.
    const int whole = static_cast<int>(mph);
    EXPECT_EQ(speed->GetProgress(), fmt::format("{}/180", whole));
    EXPECT_EQ(TextOf("speedPanel/value"), fmt::format("{} mph", whole));
}

TEST_F(PortalArcadeTest, TheReactorDrainsToItsEndThroughTheEmptyScreenAndTheMusicComesBack) {
    StartGame("ReactorButton", FTUE_REACTOR);
    const Ref<ReactorGameLogic> reactor = FindComponent<ReactorGameLogic>();
    ASSERT_TRUE(reactor);
    EXPECT_FALSE(FindVisible("timerPanel")) << "the reactor keeps no clock";
    EXPECT_TRUE(FindVisible("reactorPanel"));
    // These launches build up charge and points. The debug row below expects exactly four.
    for (int launch = 0; launch < 4; ++launch)
        Drive(cars[launch % 3], 2);
    Shot("reactor_playing");
    ExpectClearOfTheOpenBench({"pointsPanel", "reactorPanel"}, "reactor");
    EXPECT_GT(reactor->Score(), 0);
    ToggleDebugStats();
    EXPECT_EQ(TextOf("Debug Launch Counter/value"), "4");
    EXPECT_EQ(TextOf("Debug Reactor Value/title"), "Reactor Value");
    EXPECT_FALSE(FindVisible("Debug Reactor Value/value")) << "the reactor leaves its own rows empty";
    ToggleDebugStats();
    // Taken before ten seconds without a launch, so that a lower reading afterwards can only come
    // from the drain.
    const float charged = reactor->ReactorValue();
    OpenTheBench();
    StepSeconds(10);
    EXPECT_LT(reactor->ReactorValue(), charged) << "the charge drains";
    StepUntil("the end", [this] { return IsOnScreen(SLINGSHOT_EMPTY); }, 240);
    WaitForScreen(PORTAL_ARCADE_OUTRO, 30);
    ExpectTheBenchAsideFor("score", "reactor_outro");
    WaitUntilSettled();
    StepSeconds(2);
    Shot("reactor_outro");
    // Brought back over the outro and put away again, the bench stays as the player put it.
    Service<Sandbox::ToyBench>().Toggle();
    StepSeconds(1);
    EXPECT_TRUE(Service<Sandbox::ToyBench>().IsOpen());
    Service<Sandbox::ToyBench>().Toggle();
    StepSeconds(0.5);
    // The reward text below is the one for a visit that has passed no band, so it applies only
    // under 500 points.
    ASSERT_LT(reactor->Score(), 500) << "below the first band";
    EXPECT_EQ(TextOf("reward"), "No coins yet: 500 points over this visit's plays earn 100.");
    ExpectNoWordAlone("reward");
    Press("NextButton");
    StepUntil(
        "the way back",
        [this] {
            return IsOnScreen(GENERIC_REWARDS) || IsOnScreen(PORTAL_ARCADE_GAME_MODES) ||
                   IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES);
        },
        60);
    StepSeconds(1);
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen()) << "put away over the outro";
    // Checked a second after leaving the outro. One playing sound of the music category is enough,
    // whichever track it is.
    const auto& sounds = AudioManager::instance()->GetActiveSounds();
    EXPECT_TRUE(std::ranges::any_of(sounds, [](const auto& sound) {
        return sound->AudioCategory == AudioManagerSound::Category::Music && sound->IsPlaying();
    })) << "the music is back";
    const auto games = Service<Sandbox::AnalyticsSink>().Records("portalgame");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].at("gamemode"), "Reactor");
    EXPECT_EQ(games[0].at("completedmethod"), "Finished");
}

TEST_F(PortalArcadeTest, BackLeavesOnceAndARefusedReportAnnouncesNoCoins) {
    StartHoops();
    for (int launch = 0; launch < 6; ++launch)
        Drive(cars[launch % 3], 2.0f + 0.4f * static_cast<float>(launch % 3));
    // Without a band passed no coins would be due, and the empty reward list at the end would
    // prove nothing about the refusal.
    ASSERT_GE(Hoops()->Score(), 500) << "enough for the first band";
    // The refusal has to be in place before leaving, as that is when the report goes out.
    Service<Sandbox::GameServer>().Disrupt(BackendEvents::MiniGameEnd, Sandbox::WebStandIn::Fault::Refuse);
    // Two presses with no step between them stand for an impatient player. The single analytics
    // record below shows that the play ended once.
    PressBack();
    PressBack();
    StepUntil(
        "the menu", [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES) || IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES); },
        60);
    EXPECT_TRUE(PlayerInventory::PendingNotifications().Rewards.empty()) << "the server granted nothing";
    const auto games = Service<Sandbox::AnalyticsSink>().Records("portalgame");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].at("completedmethod"), "Back");
}

TEST_F(PortalArcadeTest, AFasterDriveByFliesFurtherAndTheSameSeedScoresTheSame) {
    StartHoops();
    const float slow = FlightOf(cars[0], 1.5f);
    const float fast = FlightOf(cars[0], 3.0f);
    // The fast launch must win by more than 5 metres, so a small variation in flight cannot decide
    // the result.
    EXPECT_GT(fast, slow + 5) << slow << " m, then " << fast << " m";

    // Five launches at 1.8, 2.1, 2.4, 2.7 and 3.0. The total and the per-hoop scores are returned
    // as a pair, so two visits compare equal only if both match.
    const auto play = [this] {
        for (int launch = 0; launch < 5; ++launch)
            Drive(cars[launch % 3], 1.8f + 0.3f * static_cast<float>(launch));
        return std::pair(Hoops()->Score(), Hoops()->HoopsScoreArray());
    };
    const auto first = play();
    KillAndRestart();
    StartWithThePortal();
    StartHoops();
    // The two measuring flights are repeated because the first visit had them before its play:
    // they add to the score and are part of the sequence that is compared.
    FlightOf(cars[0], 1.5f);
    FlightOf(cars[0], 3.0f);
    // The screens before play differ between the visits, and with them what else drew from the random source, so the
    // flights differ a little; the points that they score do not.
    EXPECT_EQ(play(), first) << "the same seed and drive-bys";
}

TEST_F(PortalArcadeTest, APortalThatDropsMidPlayReturnsToThePhysicalPlayMenuAndTheNextVisitWorks) {
    StartHoops();
    Drive(cars[0], 2);
    // The link is out for three seconds, long enough for the prompt to come up in the middle of
    // the play.
    Service<Sandbox::Toys>().portal.DropLink(std::chrono::seconds(3));
    WaitForScreen(CONNECT_LOOPWAY, 30);
    WaitUntilSettled();
    Shot("hoops_portal_lost");
    Press("PesterBackButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION, 60);
    EXPECT_FALSE(Physics::AutoSimulation());
    // As a player would press the portal button again until the portal, back in reach, answers.
    StepUntil("the portal again", [] {
        if (!IsPortalConnected())
            QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        return IsPortalConnected();
    });

    // OpenArcade is no use here because it waits for home, and the way back ended on the physical
    // play screen.
    Press("PlayArcadeButton");
    StepUntil("the arcade menu",
              [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES) || IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES); });
    WaitUntilSettled();
    PlayFromTheMenu("HoopsButton", FTUE_HOOPS);
    Drive(cars[1], 2.4f);
    // The visit is a new play, so its counter holds this launch alone and not the one before the
    // link dropped.
    EXPECT_EQ(Hoops()->LaunchGetStats()._launchCounter, 1);
}

TEST_F(PortalArcadeTest, APortalLinkedAgainMidPlayGoesOnWithThePlayAndBackStillLeaves) {
    StartHoops();
    Drive(cars[0], 2);
    LinkThePortalAgainFromItsPrompt();
    StepUntil("the play again", [this] { return IsPortalConnected() && IsOnScreen(SLINGSHOT); }, 60);
    WaitUntilSettled();
    Drive(cars[1], 2.4f);
    // Here the count includes the launch before the link was lost, in contrast to the test above,
    // where leaving began a new play.
    EXPECT_EQ(Hoops()->LaunchGetStats()._launchCounter, 2) << "the play goes on where it stood";

    PressBack();
    StepUntil(
        "the menu", [this] { return IsOnScreen(PORTAL_ARCADE_GAME_MODES) || IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES); },
        60);
    const auto games = Service<Sandbox::AnalyticsSink>().Records("portalgame");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].at("completedmethod"), "Back");
}

/// A returning player who passed over the content download, so that only the cars that come with the game have their
/// models, and who holds a toy and a digital car of a model that comes only with the download.
class PortalArcadeWithoutDownloadsTest : public PortalArcadeTest {
protected:
    static constexpr int64_t DownloadedCar = 1101783082;

    PortalArcadeWithoutDownloadsTest() { skipsContentDownload = true; }

    // The cars are given on the server once the base set-up has a session. The restart then brings
    // the app up again with them in its inventory, and the portal must be connected anew. The
    // grant with a portal UID is the toy, the one without is the digital car.
    void SetUp() override {
        PortalArcadeTest::SetUp();
        Service<Sandbox::GameServer>().GiveCar(DownloadedCar, Sandbox::CarTag::Of(DownloadedCar).PortalUid());
        Service<Sandbox::GameServer>().GiveCar(DownloadedCar);
        Restart();
        StartWithThePortal();
    }
};

TEST_F(PortalArcadeWithoutDownloadsTest, ACarWithoutItsModelIsToldAndTheStarterCarsPlayOn) {
    // The test means something only while this car's model is really missing, so that is settled
    // first.
    ASSERT_FALSE(App().CarFactory()->AreAllCarAssetsAvailable(DownloadedCar));
    StartHoops();
    Service<Sandbox::Toys>().portal.DriveThrough(Sandbox::CarTag::Of(DownloadedCar), 2.2f);
    WaitForMessageBox();
    Shot("hoops_car_unavailable");
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr("Not available yet"));
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(SLINGSHOT)) << "the play goes on";
    // The refused car is not counted as a launch, so the three starter cars below bring the
    // counter to exactly 3.
    EXPECT_EQ(Hoops()->LaunchGetStats()._launchCounter, 0);

    // The toys that come with the game have their models without the download.
    for (const Sandbox::CarTag& car : cars)
        Drive(car, 2.4f);
    EXPECT_EQ(Hoops()->LaunchGetStats()._launchCounter, 3);
    EXPECT_GT(Hoops()->Score(), 0);
    PlayOut();
    Press("NextButton");
    StepUntil(
        "the way back",
        [this] {
            return IsOnScreen(GENERIC_REWARDS) || IsOnScreen(PORTAL_ARCADE_GAME_MODES) ||
                   IsOnScreen(OLD_PORTAL_ARCADE_GAME_MODES);
        },
        60);
}

TEST_F(PortalArcadeWithoutDownloadsTest, TheReactorEndsWithoutTheGarageCarWhenItsModelIsMissing) {
    // Asks for digital instances only, because the toy of the same model is in the inventory too
    // and would make the result ambiguous.
    const std::vector<CarData> digital = PlayerInventory::GetAllCarData(
        {.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}, .Apn = DownloadedCar});
    ASSERT_EQ(digital.size(), 1u);
    // Must be set before the game starts, as it makes the car without a model the garage's choice
    // by its instance ID.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, digital.front().InstanceID());
    StartGame("ReactorButton", FTUE_REACTOR);
    // Nothing is launched, so the end shows the car chosen in the garage.
    StepUntil("the end", [this] { return IsOnScreen(SLINGSHOT_EMPTY); }, 240);
    // Reaching the outro is the check: the end sequence has to finish although the car it would
    // show has no model.
    WaitForScreen(PORTAL_ARCADE_OUTRO, 30);
}

} // namespace
} // namespace Testing
