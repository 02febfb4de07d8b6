#include "app/ui/message_box/ui_message_box.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/qt/scripted_input.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "minigames/raillex/raillex_lap_mode_meta_state_context.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// The lap race with the player's own toy cars on a connected portal.
class LapRaceTest : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static std::string Uid(const Sandbox::CarTag& car) { return Upper(Platform::ToHex(car.uid)); }
    static std::string Upper(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }

    /// Two copies of one model and one of another are the player's; a third copy is not.
    void SetUp() override {
        JourneyTest::SetUp();
        const auto cars = Catalogue().Cars.begin();
        a = Sandbox::CarTag::Of(cars->first, 0);
        b = Sandbox::CarTag::Of(std::next(cars)->first, 0);
        c = Sandbox::CarTag::Of(cars->first, 1);
        stranger = Sandbox::CarTag::Of(cars->first, 2);
    }

    void EnterLapMode() {
        for (const Sandbox::CarTag& car : {a, b, c})
            Service<Sandbox::GameServer>().GiveCar(car.apn, Uid(car));
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", IsPortalConnected, 10);
        EnterContext(MetaStateContextType::RaillexLapMode);
        WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
        WaitUntilSettled();
    }

    /// Holds the control down for the time given, then lets it go.
    void Hold(std::string_view control, double seconds) {
        const Vec2 centre = ScreenRectOf(WaitFor(control)).Center();
        ScriptedInput::SendMouse(ScriptedInput::MouseAction::Press, centre);
        StepSeconds(seconds);
        ScriptedInput::SendMouse(ScriptedInput::MouseAction::Release, centre);
        Step(2);
    }

    void StartRace(int laps) {
        Press("RaceButton");
        CountDown(laps);
    }

    void CountDown(int laps) {
        WaitForScreen(RAILLEX_LAPMODE_SCREEN);
        WaitUntilSettled();
        // Until GO, the portal's reports count for nothing.
        StepUntil("the count", [&] { return TextOf("countdownText") == "2"; });
        Shot("lap_race_countdown");
        Toys().portal.DriveThrough(a, 2);
        WaitUntilGone("countdown", 10);
        EXPECT_EQ(TextOf("lapHeader"), Format("Race to {0} laps", laps));
    }

    void Pass(const Sandbox::CarTag& car, float metresPerSecond = 2) {
        StepSeconds(1.5);
        Toys().portal.DriveThrough(car, metresPerSecond);
        Step(4);
    }

    std::vector<std::string> Column(std::string_view name) const {
        std::vector<std::string> texts;
        std::vector<Ref<SceneObject>> rows = FindAllVisible(name);
        std::ranges::sort(rows, {}, [](const auto& row) { return -ScreenRectOf(row).Center().y; });
        for (const Ref<SceneObject>& row : rows)
            texts.push_back(row->GetComponent<Text>()->GetText());
        return texts;
    }

    static bool Playing(std::string_view path) { return Service<SoundSystem>().IsPlaying(path); }

    Sandbox::CarTag a, b, c, stranger;
};

TEST_F(LapRaceTest, HoldingMinusRepeatsFasterUntilTheLeastLapsAndPlusThenMinusStepOnce) {
    EnterLapMode();
    Shot("lap_setup");
    EXPECT_EQ(TextOf("lapCount"), "20");
    // One step at once, the next 0.2 s on, then one every 0.1 s: by 0.65 s, six.
    Hold("DecreaseButton", 0.65);
    EXPECT_EQ(TextOf("lapCount"), "14");
    Hold("DecreaseButton", 2.5);
    EXPECT_EQ(TextOf("lapCount"), "3");
    EXPECT_FALSE(FindVisible("DecreaseButton"));
    EXPECT_TRUE(FindVisible("DecreaseDisabled"));
    // A short press is one step, and so is a click that is over before a frame has seen the button held.
    Hold("IncreaseButton", 0.05);
    EXPECT_EQ(TextOf("lapCount"), "4");
    Hold("DecreaseButton", 0.05);
    EXPECT_EQ(TextOf("lapCount"), "3");
    Press("IncreaseButton");
    EXPECT_EQ(TextOf("lapCount"), "4");
    Press("IncreaseButton");
    Press("DecreaseButton");
    EXPECT_EQ(TextOf("lapCount"), "4");
}

TEST_F(LapRaceTest, EveryPressOfMinusStepsOnceAlsoWhenAFrameTakesSeveral) {
    EnterLapMode();
    const Vec2 minus = ScreenRectOf(WaitFor("DecreaseButton")).Center();
    // On a phone under load one frame may take more than one press: three clicks within it.
    for (int click = 0; click < 3; ++click)
        ScriptedInput::SendClick(minus);
    Step(2);
    EXPECT_EQ(TextOf("lapCount"), "17");
    // A press let go and the next begun within one frame: the next takes its own step at once.
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Press, minus);
    Step();
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Release, minus);
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Press, minus);
    Step();
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Release, minus);
    Step(2);
    EXPECT_EQ(TextOf("lapCount"), "15");
}

TEST_F(LapRaceTest, ThreeLapsOfTwoCarsWithTwoChangesOfLeadThenPlayAgainKeepsTheLapsAndQuitLeavesForTheMenu) {
    EnterLapMode();
    Hold("DecreaseButton", 2.5);
    StartRace(3);
    EXPECT_TRUE(FindVisible("callToAction"));
    Shot("lap_race_waiting");

    Pass(a);
    Pass(b);
    EXPECT_EQ(Column("rowName").size(), 2u);
    EXPECT_EQ(Column("rowPlace"), (std::vector<std::string>{"1ST", "2ND"}));
    EXPECT_EQ(TextOf("lapTime"), "0.00");
    Pass(a);
    Pass(b);
    EXPECT_FALSE(Playing("event:/Loopway/IR_Finish"));
    EXPECT_TRUE(Playing("event:/Loopway/Race Progress"));
    // B reaches two laps first and takes the lead.
    Pass(b, 3);
    EXPECT_TRUE(Playing("event:/Loopway/IR_Finish"));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("passSpeed/Value"), "215");
    Shot("lap_race_overtake");
    Service<Sandbox::ToyBench>().Toggle();
    StepSeconds(0.5);
    Shot("lap_race_bench");
    // The standings end short of the open bench, which stands over the speed panel; it moves to the left edge, where
    // it leaves the speed panel in view.
    for (const char* shown : {"rowPlace", "rowName", "rowLaps"}) {
        for (const Ref<SceneObject>& text : FindAllVisible(shown))
            EXPECT_FALSE(Overlap(ScreenRectOf(WaitFor("ToyBenchPanel")), ScreenRectOf(text))) << shown;
    }
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"2", "1"}));
    EXPECT_TRUE(Overlap(ScreenRectOf(WaitFor("ToyBenchPanel")), ScreenRectOf(WaitFor("passSpeed"))));
    Press("BenchSideButton");
    StepSeconds(0.5);
    Shot("lap_race_bench_left");
    EXPECT_FALSE(Overlap(ScreenRectOf(WaitFor("ToyBenchPanel")), ScreenRectOf(WaitFor("passSpeed"))));
    // Left open there, it steps aside for the winner, the results and the next race's countdown, and comes back for
    // the setup and the race.
    const std::vector<std::string> names = Column("rowName");
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"2", "1"}));
    Pass(a);
    StepSeconds(0.3);
    EXPECT_EQ(Column("rowName"), names) << "A reached two laps later and stays behind";
    Pass(a);
    // A finishes first and leads again: the winner line, and the race may be ended.
    EXPECT_TRUE(Playing("event:/VO/VO_E_66"));
    StepSeconds(0.3);
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(Column("rowName"), (std::vector<std::string>{names[1], names[0]}));
    WaitFor("EndRaceButton");
    Shot("lap_race_finished");
    Press("EndRaceButton");
    ExpectTheBenchAsideFor("winnerName", "lap_race_winner");
    StepSeconds(1);
    Shot("lap_race_winner");
    StepUntilWithTheBenchAside("the results", [this] { return IsOnScreen(RAILLEX_LAPMODERESULTS); });
    WaitUntilSettled();
    ExpectTheBenchAsideFor("resultSpeed", "lap_results");
    Shot("lap_results");
    EXPECT_EQ(Column("resultPlace"), (std::vector<std::string>{"1ST", "2ND"}));
    EXPECT_EQ(Column("resultLaps"), (std::vector<std::string>{"3/3", "2/3"}));
    EXPECT_EQ(Column("resultSpeed")[1], "215mph");

    const auto ends = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back()["playerStats"], Platform::Json::parse(R"({"PlayerRaceModeCompletedP": 1})"));
    EXPECT_EQ(ends.back()["carStats"].size(), 2u);

    Press("PlayAgainButton");
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
    ExpectTheBenchBack();
    WaitUntilSettled();
    EXPECT_EQ(TextOf("lapCount"), "3");
    Press("RaceButton");
    ExpectTheBenchAsideFor("countdown", "lap_race_countdown");
    CountDown(3);
    ExpectTheBenchBack();
    // One car alone ends the race as it finishes.
    for (int pass = 0; pass < 4; ++pass)
        Pass(c);
    WaitForScreen(RAILLEX_LAPMODERESULTS);
    WaitUntilSettled();
    EXPECT_EQ(Column("resultLaps"), (std::vector<std::string>{"3/3"}));
    Press("QuitButton");
    WaitForScreen(RACEWAY_MENU);
}

TEST_F(LapRaceTest, ARaceThatStartsEndsOrIsPlayedAgainAsThePortalsPromptComesAndGoesStillGoesOn) {
    EnterLapMode();
    Hold("DecreaseButton", 2.5);
    std::map<std::string, int64_t> askedFor;
    Contexts().GetCurrentContext()->TransitionScreenEventData.Add(
        this, [&](UIActions, const std::string& screen, const auto&) { askedFor[screen] = Time::Frame(); });
    // Until the next screen is due, and then with the portal's prompt still coming in, as when the portal drops for
    // a moment.
    const auto promptComingInAfter = [&](int64_t frames) {
        ASSERT_GT(frames, 4);
        Step(static_cast<int>(frames) - 4);
        Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentScreen().Get(), UIActions::PushModal,
                                                         CONNECT_LOOPWAY);
        Step(4);
        ASSERT_FALSE(Screens().CanDoAction(UIActions::PushModal)) << "the prompt came in before the screen was due";
    };
    // Returns the frames of the press and of the last pass.
    const auto race = [&](std::optional<int64_t> raceDue, std::optional<int64_t> resultsDue) {
        Press("RaceButton");
        const int64_t pressed = Time::Frame();
        if (raceDue)
            promptComingInAfter(*raceDue);
        CountDown(3);
        for (int pass = 0; pass < 4; ++pass)
            Pass(c);
        const int64_t lastPass = Time::Frame();
        if (resultsDue)
            promptComingInAfter(*resultsDue);
        WaitForScreen(RAILLEX_LAPMODERESULTS, 20);
        return std::pair{pressed, lastPass};
    };

    // The first race shows how long after the press the race is asked for, and after the last pass the results.
    const auto [pressed, lastPass] = race(std::nullopt, std::nullopt);
    const int64_t raceDue = askedFor.at("RAILLEX_LAPMODE_SCREEN") - pressed;
    const int64_t resultsDue = askedFor.at("RAILLEX_LAPMODERESULTS") - lastPass;
    WaitUntilSettled();
    Press("PlayAgainButton");
    const int64_t again = Time::Frame();
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
    const int64_t setupDue = askedFor.at("RAILLEX_LAPMODE_LAPSETUP") - again;
    WaitUntilSettled();
    race(raceDue, resultsDue);
    WaitUntilSettled();
    Press("PlayAgainButton");
    promptComingInAfter(setupDue);
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP, 20);
}

TEST_F(LapRaceTest, FromTheRacewayMenuThroughTheCarChoiceIntoARaceAndBackOutOfItsSetup) {
    for (const Sandbox::CarTag& car : {a, b})
        Service<Sandbox::GameServer>().GiveCar(car.apn, Uid(car));
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("PhysicalPlayButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", IsPortalConnected, 10);
    Press("PlayRacewayButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    Press("SkipButton");
    WaitForScreen(RACEWAY_MENU);
    WaitUntilSettled();
    Press("RacewayRaceButton");
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Press("physicalPlay");
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
    const auto starts = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameStart);
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["miniGame"], "RaillexRace");
    WaitUntilSettled();
    StartRace(20);
    Pass(a);
    Pass(a);
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"1"}));

    // Back from the race returns to its setup, and back from there leaves the mode for the menu it came from.
    PressBack();
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
    WaitUntilSettled();
    PressBack();
    WaitForScreen(RACEWAY_MENU);
    EXPECT_FALSE(Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameEnd).empty());
}

TEST_F(LapRaceTest, AnUnownedCarAsksOnceAndAfterNoTheRaceGoesOnAndLaterPassesCount) {
    EnterLapMode();
    StartRace(20);
    Pass(stranger);
    EXPECT_THAT(WaitForMessageBox(), testing::HasSubstr("not in your collection"));
    Shot("lap_race_unowned");
    // While the question is up, passes change nothing and ask nothing further.
    Pass(a);
    Pass(stranger);
    EXPECT_TRUE(Column("rowName").empty());
    AnswerMessageBox(MessageBoxButton::No);
    EXPECT_TRUE(IsOnScreen(RAILLEX_LAPMODE_SCREEN));
    Pass(a);
    Pass(a);
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"1"}));
}

TEST_F(LapRaceTest, WhenAnotherBoxKeepsTheQuestionFromOpeningTheRaceIgnoresNothing) {
    EnterLapMode();
    StartRace(20);
    const auto other = UIMessageBox::Show(MessageBoxType::Ok, "Elsewhere", "Another question");
    Step(2);
    Pass(stranger);
    AnswerMessageBox(MessageBoxButton::Ok);
    Pass(a);
    Pass(a);
    EXPECT_EQ(Column("rowLaps"), (std::vector<std::string>{"1"}));
}

TEST_F(LapRaceTest, TheResultsNumberTheRowsShownAndACarWithoutATimedLapShowsADash) {
    EnterLapMode();
    Hold("DecreaseButton", 2.5);
    StartRace(3);
    // C only joins, standing ahead of B, which passes once; A finishes.
    Toys().portal.PutCarOn(c);
    Step(4);
    Toys().portal.TakeCarOff();
    for (int pass = 0; pass < 4; ++pass) {
        Pass(a);
        if (pass == 0)
            Pass(b);
    }
    Press(WaitFor("EndRaceButton"));
    WaitForScreen(RAILLEX_LAPMODERESULTS);
    WaitUntilSettled();
    EXPECT_EQ(Column("resultPlace"), (std::vector<std::string>{"1ST", "2ND"}));
    EXPECT_EQ(Column("resultBestLap")[1], "-");
    EXPECT_EQ(Column("resultLaps")[1], "0/3");
}

} // namespace
} // namespace Testing
