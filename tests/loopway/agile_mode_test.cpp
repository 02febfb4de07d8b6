/*
 * Plays agile mode end to end against a simulated portal, track set, booster and server, and
 * checks what the player sees and what the server is told. Each test places a toy car and enters
 * the mode from the hub before it touches the track. Laying pieces drives the Build phase, a pass
 * of the player's own car through the portal starts Play, and a further piece returns to Build.
 * Every change needs stepped time before its result can be read from the screen, the challenge
 * manager or the server's recorded calls.
 */
#include "app/core/application_behaviour.h"
#include "app/core/util.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/message_box/ui_message_box.h"
#include "backend/save/general_save.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/agile/agile_cta.h"
#include "loopway/agile/agile_mode_screen.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/pieces/loopway_piece_behaviour.h"
#include "platform/encoding.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/screen_rects.h"
#include "support/screen_snapshot.h"

#include "booster_sound.h"
#include "toy_mode_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;
using Loopway::AgileChallengeManager;

/// Agile mode by presses, over the simulated portal, track set and booster.
class AgileModeTest : public WithTheBoosterHeard<ToyModeTest> {
protected:
    void EnterAgileMode() { EnterFromTheHub("PlayAgileModeButton", AGILEMODE, 60); }

    // The five pieces close into a ring with the portal filling the place of one straight: two
    // straights lie between the curves on the far side, one straight and the portal on the near
    // side.
    void BuildRing() {
        for (const Piece piece : {Piece{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}})
            Toys().trackSet.AddPiece(Side::Ahead, piece);
        StepSeconds(3);
    }

    // Each pass is followed by its wait, so the seconds given are also the time of a lap. A first
    // pass only opens a lap: six passes make five laps, as the stalled-server test counts them.
    void Laps(int passes, double seconds) {
        for (int pass = 0; pass < passes; ++pass) {
            Toys().portal.DriveThrough(tag, 3);
            StepSeconds(seconds);
        }
    }

    /// Where the built track stands in the window, in pixels from the lower left, as the track's camera shows it.
    static Rect TrackOnScreen() {
        const auto track = Loopway::LoopwayManagerBehaviour::Instance();
        // Both corners start inside out so that the first point seen replaces them. It has to be
        // lowest() for the high corner, since a float's min() is its smallest positive value and
        // would beat negative coordinates. Without a placed piece the rect stays inside out, so
        // callers build a track first.
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Loopway::ILoopwayPiece* piece : track->CurrentPieces().Pieces()) {
            // Only pieces that are placed objects in the scene have corners to project; other
            // implementations of the interface are passed over.
            if (const auto* placed = dynamic_cast<const Loopway::LoopwayPieceBehaviour*>(piece)) {
                for (const Vec3& corner : placed->AreaCorners()) {
                    const Vec2 seen(track->ViewCamera()->WorldToScreenPoint(corner));
                    low = glm::min(low, seen);
                    high = glm::max(high, seen);
                }
            }
        }
        return {low, high - low};
    }

    /// How much of the window the built track spans, across or down, whichever is more.
    static float TrackShareOfWindow() {
        // The division is made per axis: a track of 300 by 100 pixels in a window of 1000 by 500
        // gives 0.3 and 0.2, and 0.3 is returned.
        const Vec2 share = TrackOnScreen().size / Input::ScreenSize();
        return std::max(share.x, share.y);
    }

    /// The panels among these that the track reaches under.
    std::vector<std::string> PanelsOverTheTrack(std::initializer_list<const char*> panels) const {
        const Rect track = TrackOnScreen();
        std::vector<std::string> over;
        for (const char* name : panels) {
            // A panel that is not visible is skipped, so an empty result says that nothing shown
            // covers the track, not that every named panel is up.
            const Ref<SceneObject> panel = FindVisible(name);
            if (panel && Overlap(ScreenRectOf(panel), track))
                over.emplace_back(name);
        }
        // The window's edge is reported like a panel, so a caller that expects an empty list also
        // demands that the whole track is inside the window.
        const Rect window{{0, 0}, Input::ScreenSize()};
        if (track.min.x < 0 || track.min.y < 0 || track.Max().x > window.Max().x || track.Max().y > window.Max().y)
            over.emplace_back("the window's edge");
        return over;
    }

    /// How much of the control of that name on agile mode's screen the player sees, in hundredths.
    int OpacitySeen(std::string_view name) const {
        const Ref<SceneObject> screen = FindVisible("AgileModeScreen");
        if (!screen)
            return 0;
        // The slash in front of the name makes the match cover a whole path element: "AgileCard0"
        // matches "Panel/AgileCard0" but not "Panel/BigAgileCard0". The first match in the
        // snapshot decides, and a control that is not found counts as 0, the same as one fully
        // faded.
        for (const SeenItem& item : SnapshotOf(*screen)) {
            if (item.path == name || item.path.ends_with("/" + std::string(name)))
                return item.opacity;
        }
        return 0;
    }

    // Null while there is no track manager, so callers assert the result before they use it.
    static Ref<AgileChallengeManager> Manager() {
        const auto manager = Loopway::LoopwayManagerBehaviour::Instance();
        return manager ? Nimbra::Util::GetFirstComponentInScene<AgileChallengeManager>("MetaState_AgileMode", 8)
                       : nullptr;
    }

    /// The mini-games whose starts and ends reached the server, in order, such as "start AgileBuildMode".
    static std::vector<std::string> Phases() {
        // Only the start calls are gathered here; tests that care about the ends read the
        // MiniGameEnd calls themselves.
        std::vector<std::string> phases;
        for (const auto& call : Server().Calls(BackendEvents::MiniGameStart))
            phases.push_back("start " + call.at("miniGame").get<std::string>());
        return phases;
    }
};

// One long visit, whose steps lean on each other: the claim needs the endurance laps, the skill
// run needs the refreshed challenge, and the closing counts of starts, ends and coins cover
// everything done before.
TEST_F(AgileModeTest, BuildPlayClaimWinTheSkillChallengeAndBuildAgain) {
    StartWithAToyCar();
    // Coins and visits are noted before the mode opens, because the end of the test compares
    // against them rather than against fixed totals.
    const int softBefore = Server().Player().currencies[RewardKey(Currencies::Soft)];
    const int visits = ApplicationBehaviour::GeneralSave()->NumberOfAgileModePlayed();
    EnterAgileMode();
    const Ref<Loopway::AgileCTA> prompt = FindVisible("AgileCallToAction")->GetComponent<Loopway::AgileCTA>();
    StepSeconds(1);
    EXPECT_EQ(prompt->CurrentFlow(), Loopway::AgileCTA::Flow::TrackCTA) << "the booster is in: build a track";
    Shot("agile_build_empty");
    // What to do next stays in view beside the open bench, whose hands do it.
    ExpectClearOfTheOpenBench({"AgilePrompt"}, "agile_build_empty");
    BuildRing();
    EXPECT_EQ(prompt->CurrentFlow(), Loopway::AgileCTA::Flow::LaunchCTA) << "a ring is built: launch a car";
    Shot("agile_build");
    // Adding five pieces stays within a single Build: one start has been sent, not one for each
    // piece.
    EXPECT_EQ(Server().Calls(BackendEvents::MiniGameStart).size(), 1u);
    EXPECT_GT(TrackShareOfWindow(), 0.27f) << "the track being built is seen up close";
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "HowToBuild", "AgilePrompt", "DashBoard"}), testing::IsEmpty());

    // A scanned car's lap switches to Play and deals the challenges.
    Laps(1, 1.2);
    StepSeconds(1);
    const Ref<AgileChallengeManager> manager = Manager();
    ASSERT_TRUE(manager);
    // Asserted rather than expected, since the lines below read the challenges in these slots
    // directly.
    for (int slot = 0; slot < AgileChallengeManager::ACTIVE_AGILE_CHALLENGES; ++slot)
        ASSERT_TRUE(manager->IsChallengeActive(slot)) << slot;
    EXPECT_EQ(Phases(), (std::vector<std::string>{"start AgileBuildMode", "start AgilePlayMode"}));
    EXPECT_EQ(manager->Challenge(0)->X_Selection, Loopway::Challenge_X_Selection::Laps) << "a ring offers laps";
    Shot("agile_play");
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "EnduranceChallengePannel", "AgileLeaderboard", "DashBoard"}),
                testing::IsEmpty())
        << "in Play the track stands back from the panels";
    // The challenges and the board both stay in view beside the open bench at either edge.
    ExpectClearOfTheOpenBench({"EnduranceChallengePannel", "AgileLeaderboard"}, "agile_play");

    EXPECT_EQ(prompt->CurrentFlow(), Loopway::AgileCTA::Flow::End);
    // The first press closes the panel and the second opens it again, so the board is back in view
    // for the later checks that the track keeps clear of it.
    Press("LeaderboardPanelTab");
    StepSeconds(0.5);
    Press("LeaderboardPanelTab");
    StepSeconds(0.5);
    std::vector<std::string> clicks;
    for (const auto& record : Service<Sandbox::AnalyticsSink>().Records("buttonclicked"))
        clicks.push_back(*record.Find("buttonname"));
    // A superset check, because other buttons pressed on the way are recorded too; the order of
    // the two clicks is not tested.
    EXPECT_THAT(clicks, testing::IsSupersetOf({"Agile Leaderboard Panel close", "Agile Leaderboard Panel Open"}));

    // Endurance laps count at once.
    Laps(12, 1.2);
    // Which of the two endurance challenges finishes first depends on what was dealt, so either
    // slot will do. The next line can then take slot 2 whenever slot 1 is not done.
    ASSERT_TRUE(manager->Challenge(1)->IsCompleted() || manager->Challenge(2)->IsCompleted());
    const int claimed = manager->Challenge(1)->IsCompleted() ? 1 : 2;
    // The id is copied before the press, since the claim puts another challenge in the same slot.
    // If both cards are done, the first claim button found is taken to be that of slot 1, in line
    // with the choice above.
    const std::string claimedId = manager->Challenge(claimed)->UniqueId;
    Shot("agile_endurance_done");
    Press(FindAllVisible("AgileClaim").front());
    StepSeconds(2);
    ASSERT_TRUE(manager->IsChallengeActive(claimed));
    EXPECT_NE(manager->Challenge(claimed)->UniqueId, claimedId) << "a claimed card deals a new challenge";

    // A new skill challenge is dealt on request.
    const std::string offeredId = manager->Challenge(0)->UniqueId;
    Press(FindAllVisible("AgileRefresh").front());
    StepSeconds(2);
    ASSERT_TRUE(manager->IsChallengeActive(0));
    EXPECT_NE(manager->Challenge(0)->UniqueId, offeredId);

    // The skill challenge: start, count down, drive.
    const int target = manager->Challenge(0)->TargetCount;
    // The open bench steps aside for the countdown and for the word on the run, and comes back for the run.
    OpenTheBench();
    Press("AgileSkillStart");
    ExpectTheBenchAsideFor("AgileCountdown", "agile_countdown");
    Shot("agile_countdown");
    WaitUntilGone("AgileCountdown", 10);
    ExpectTheBenchBack();
    // Slot 0 holds the skill challenge, which is what the unchecked cast relies on; the endurance
    // challenges sit in slots 1 and 2.
    ASSERT_TRUE(static_cast<Loopway::AgileChallengeSkill*>(manager->Challenge(0))->ChallengeStarted());
    // The run's card stays up and counts down what is left, with the laps done so far.
    const Ref<SceneObject> runCard = FindVisible("AgileBigSkill");
    ASSERT_TRUE(runCard) << "the skill challenge's card stands in view while it runs";
    const int secondsAtStart = std::stoi(TextOf("AgileSkillSecondsLeft"));
    // The car's lap from its last pass before the start runs on, so the first pass may complete a lap, as the drawn
    // challenge's rules allow; the second one does.
    Laps(2, 1.2);
    EXPECT_TRUE(FindVisible("AgileBigSkill"));
    // Two laps of 1.2 seconds take 2.4 seconds, enough for a display of whole seconds to have
    // dropped.
    EXPECT_LT(std::stoi(TextOf("AgileSkillSecondsLeft")), secondsAtStart);
    // The count is read, not assumed, as it may be 1 or 2 here. With 2 done of a target of 5 the
    // card reads "2 / 5", and three more passes are driven below to win.
    const int done = manager->Challenge(0)->CurrentCount();
    EXPECT_GE(done, 1);
    EXPECT_EQ(TextOf("AgileBigSkill/AgileProgress"), fmt::format("{} / {}", done, target));
    Shot("agile_skill_running");
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "AgileBigSkill", "AgileLeaderboard"}), testing::IsEmpty())
        << "the run's card takes the challenge cards' place beside the track";
    // It stays in view beside the bench at either edge, as the challenge cards do.
    Service<Sandbox::ToyBench>().Toggle();
    ExpectClearOfTheOpenBench({"AgileBigSkill"}, "agile_skill_running");
    OpenTheBench();
    Laps(target - done, 1.2);
    ExpectTheBenchAsideFor("AgileInterstitial", "agile_skill_won", 5);
    Shot("agile_skill_won");
    EXPECT_TRUE(manager->Challenge(0)->IsCompleted());
    WaitUntilGone("AgileInterstitial", 10);
    ExpectTheBenchBack();
    Service<Sandbox::ToyBench>().Toggle();
    StepSeconds(1);
    Shot("agile_after_skill");
    EXPECT_FALSE(FindVisible("AgileBigSkill"));
    // Finding the cards is not enough: each must have returned to full opacity, which a card still
    // fading in would not have.
    for (const char* card : {"AgileCard0", "AgileCard1", "AgileCard2"})
        EXPECT_EQ(OpacitySeen(card), 100) << card << ": the challenge cards come back after the run";

    // A new piece goes back to Build and ends Play with the coins.
    Toys().trackSet.AddPiece(Side::Behind, Piece{Track12Inch});
    StepSeconds(3);
    const auto ends = Server().Calls(BackendEvents::MiniGameEnd);
    // The ends come in the order of the phases, the first Build and then Play. The second Build is
    // still running and gets its end only when the mode is left.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].at("rewards").empty()) << "Build earns nothing";
    EXPECT_GT(ends[1].at("rewards").at("Soft").get<int>(), 0);
    // The bound is kept loose because the length of the skill run depends on the target dealt. The
    // thirteen passes made before that run are enough to exceed it.
    EXPECT_GT(ends[1].at("playerStats").at("PlayerTotalLapsAgilePlayModeP").get<float>(), 10);
    EXPECT_EQ(Phases().back(), "start AgileBuildMode");
    // The track is still standing, so the prompt returns to launching a car and not to building a
    // track.
    EXPECT_EQ(prompt->CurrentFlow(), Loopway::AgileCTA::Flow::LaunchCTA) << "building again, the prompts come back";
    EXPECT_EQ(prompt->ShownState(), Loopway::AgileCTA::AnimState::Launch);
    EXPECT_TRUE(FindVisible("AgilePrompt"));
    Shot("agile_build_again");

    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION, 60);
    EXPECT_EQ(Server().Calls(BackendEvents::MiniGameEnd).size(), 3u) << "leaving ends the Build";
    EXPECT_GT(Server().Player().currencies[RewardKey(Currencies::Soft)], softBefore);
    // The whole visit counts once, although it held two Builds and a Play.
    EXPECT_EQ(ApplicationBehaviour::GeneralSave()->NumberOfAgileModePlayed(), visits + 1);
}

// The listening itself is done by the fixture's base, which needs the mode's screen up and the
// booster at rest before its first pump.
TEST_F(AgileModeTest, TheBoosterIsHeardItsEngineFollowingTheRevsAndEachPumpTheHarderTheStrongerThePush) {
    StartWithAToyCar();
    EnterAgileMode();
    ExpectTheBoosterHeard();
}

TEST_F(AgileModeTest, ThePromptsCarRunsItsPictureHopsAndTheLaunchPromptsDialSpinsUpNumberByNumber) {
    StartWithAToyCar();
    EnterAgileMode();
    StepSeconds(0.5);
    ASSERT_TRUE(FindVisible("AgilePrompt"));

    // The car runs along the lane, from its start to its end, then waits there before it runs again.
    const Ref<SceneObject> car = FindVisible("PromptCar");
    ASSERT_TRUE(car);
    // The car's position is sampled for 240 frames, and the bounds below ask that it comes near
    // both ends of the lane within them.
    std::vector<float> runs;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        runs.push_back(car->GetRect().AnchoredPosition().x);
    }
    EXPECT_LT(std::ranges::min(runs), 20.f);
    EXPECT_GT(std::ranges::max(runs), 540.f);
    // The lambda swaps each position into last and compares the one it replaces, so it counts the
    // frames that moved forward. Positions 0, 5, 9, 0 count two: the first is compared with
    // itself, and the jump back to the start is no advance.
    const auto forward =
        std::ranges::count_if(runs, [&, last = runs.front()](float x) mutable { return std::exchange(last, x) < x; });
    EXPECT_GT(forward, 120) << "most of the time it moves on";

    // Every few seconds the picture hops.
    const Ref<Animator> hop = FindVisible("PromptIcon")->GetComponent<Animator>();
    StepUntil("the picture's hop", [&] { return hop->CurrentState().name == "Attract"; }, 6);
    // Waiting for the idle state in between is needed, or the wait for the next hop would be met
    // at once by the hop still playing.
    StepUntil("the hop's end", [&] { return hop->CurrentState().name == "Idle"; }, 1);
    StepUntil("the next hop", [&] { return hop->CurrentState().name == "Attract"; }, 6);

    // Once a track is built, the dial of the launch prompt spins up one number at a time.
    EXPECT_FALSE(FindVisible("PromptDial"));
    BuildRing();
    ASSERT_TRUE(FindVisible("PromptDial"));
    // Sorting makes the check independent of which of the three labels carries which number while
    // the dial turns, so only the set of values matters.
    const auto numbers = [this] {
        std::vector<int> shown;
        for (const char* name : {"DialValue0", "DialValue1", "DialValue2"})
            shown.push_back(std::stoi(FindVisible(name)->GetComponent<Text>()->GetText()));
        std::ranges::sort(shown);
        return shown;
    };
    const int before = numbers().back();
    // Checked on every frame, so that a label changing a frame too early or too late would show up
    // as a gap or a repeat.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const std::vector<int> shown = numbers();
        ASSERT_EQ(shown[1], shown[0] + 1) << "no number is left out";
        ASSERT_EQ(shown[2], shown[1] + 1);
    }
    // Sixty frames at eight to a number are seven and a half steps, so seven or eight are seen
    // depending on where the count began; the tolerance accepts six to eight.
    EXPECT_NEAR(numbers().back() - before, 7, 1) << "a number every eight frames";
    Shot("agile_launch_prompt");
}

TEST_F(AgileModeTest, EachPieceFlashesAsItJoinsTheOpenEndStaysLitAndATakenPieceSinksAway) {
    StartWithAToyCar();
    EnterAgileMode();
    // Gathers the placed agile pieces afresh on each call, because pieces join and leave during
    // the test and an older list would hold pointers to pieces already taken out.
    const auto pieces = [] {
        std::vector<const Loopway::AgileLoopwayPieceBehaviour*> agile;
        for (const Loopway::ILoopwayPiece* piece :
             Loopway::LoopwayManagerBehaviour::Instance()->CurrentPieces().Pieces())
            if (const auto* placed = dynamic_cast<const Loopway::AgileLoopwayPieceBehaviour*>(piece))
                agile.push_back(placed);
        return agile;
    };
    // Looks for the circuit one level below the piece's children, and the first one found decides.
    // A piece without that circuit reads as unlit.
    const auto lit = [](const Loopway::AgileLoopwayPieceBehaviour* piece, std::string_view end) {
        for (const Ref<SceneObject>& child : piece->GetObject().Children()) {
            if (const Ref<SceneObject> circuit = child->FindChild(end))
                return circuit->ActiveSelf();
        }
        return false;
    };
    Toys().trackSet.AddPiece(Side::Ahead, Piece{Track12Inch});
    StepUntil("the piece", [&] { return pieces().size() == 1; }, 3);
    Step(2);
    EXPECT_TRUE(lit(pieces()[0], "CircuitA")) << "the open end of the line ahead";
    EXPECT_FALSE(lit(pieces()[0], "CircuitB")) << "the end that joins the portal";
    Toys().trackSet.AddPiece(Side::Behind, Piece{Track6Inch});
    StepUntil("the piece behind", [&] { return pieces().size() == 2; }, 3);
    Step(2);
    // The order of the list is not relied upon. One of the two pieces is behind the portal, so if
    // it is not the first it is the second. Its lit end is the opposite one: ahead of the portal
    // CircuitA is open, behind it CircuitB.
    const auto* behind =
        pieces()[0]->StreamType() == Loopway::LoopwayStreamType::BehindPortal ? pieces()[0] : pieces()[1];
    EXPECT_TRUE(lit(behind, "CircuitB"));
    EXPECT_FALSE(lit(behind, "CircuitA"));
    Shot("agile_pieces");

    // Taken out, the piece shrinks away before it goes.
    const Ref<SceneObject> taken(&behind->GetObject());
    Toys().trackSet.RemoveLastPiece(Side::Behind);
    StepUntil("the piece taken out", [&] { return pieces().size() == 1; }, 3);
    // The piece has left the track's list by now but its object lives on while it shrinks; six
    // frames in, it must be caught between the two sizes.
    Step(6);
    ASSERT_TRUE(taken);
    EXPECT_LT(taken->LocalScale().x, 0.9f);
    EXPECT_GT(taken->LocalScale().x, 0.05f);
    StepSeconds(0.5);
    EXPECT_FALSE(taken) << "gone once it has sunk";
}

TEST_F(AgileModeTest, TheWholeKitLaidAsOneRingStandsClearOfThePanelsInBuildAndInPlay) {
    StartWithAToyCar();
    EnterAgileMode();
    const Piece straight{Track12Inch}, curve{BankedCurve};
    Toys().trackSet.Lay(
        {straight, Piece{Loop}, straight, straight, curve, straight, straight, straight, straight, straight, curve});
    StepSeconds(4);
    // Eleven pieces are laid and the portal counts as one more. The assertion makes sure the whole
    // layout has been read before its place on the screen is judged.
    ASSERT_EQ(Loopway::LoopwayManagerBehaviour::Instance()->TrackTotalPieces(), 12);
    Shot("agile_build_full_kit");
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "HowToBuild", "AgilePrompt", "DashBoard"}), testing::IsEmpty());
    EXPECT_GT(TrackShareOfWindow(), 0.27f) << "the track being built is seen up close";

    Laps(1, 1.2);
    StepSeconds(3);
    Shot("agile_play_full_kit");
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "EnduranceChallengePannel", "AgileLeaderboard", "DashBoard",
                                    "ChallengePanelTab", "LeaderboardPanelTab"}),
                testing::IsEmpty());

    // With both side panels closed, the track takes the room they leave.
    const float between = TrackOnScreen().size.x;
    Press("ChallengePanelTab");
    Press("LeaderboardPanelTab");
    StepSeconds(3);
    EXPECT_GT(TrackOnScreen().size.x, between * 1.2f);
    EXPECT_THAT(PanelsOverTheTrack({"AgileTitle", "DashBoard", "ChallengePanelTab", "LeaderboardPanelTab"}),
                testing::IsEmpty());
}

TEST_F(AgileModeTest, APlayBegunBeforeTheBuildStartIsAnsweredIsStillBracketedAndReported) {
    StartWithAToyCar();
    // Set before the mode is entered, so that the start of the Build is the call that meets the
    // stall.
    Server().Disrupt(BackendEvents::MiniGameStart, Sandbox::WebStandIn::Fault::Stall, 1);
    holdClock = false;
    EnterAgileMode();
    BuildRing();
    Laps(4, 1.2);
    ASSERT_TRUE(Manager() && Manager()->IsChallengeActive(1)) << "Play does not wait for the server";
    StepSeconds(55);
    holdClock = true;
    Laps(2, 1.2);
    Toys().trackSet.AddPiece(Side::Behind, Piece{Track12Inch});
    StepSeconds(3);

    const auto ends = Server().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 2u) << "the Build and the Play both end";
    EXPECT_TRUE(ends[0].at("playerStats").empty());
    // Six passes make five laps: the four driven while the start was unanswered count as well, and
    // the long pause before the last two loses none.
    EXPECT_EQ(ends[1].at("playerStats").at("PlayerTotalLapsAgilePlayModeP").get<float>(), 5);
    EXPECT_EQ(Phases().back(), "start AgileBuildMode");
}

TEST_F(AgileModeTest, CarsThatPassWhileTheModeClosesBeginNoPlayAndAskNothing) {
    StartWithAToyCar();
    EnterAgileMode();
    BuildRing();
    // A car with another id than the player's own brings up a question, and answering Yes leaves
    // the mode. The passes that follow are made before the wait for the next screen, so they fall
    // into the closing.
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 7), 3);
    AnswerMessageBox(MessageBoxButton::Yes);
    // The player's own car would start Play, another stranger's would ask again.
    Toys().portal.DriveThrough(tag, 3);
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 8), 3);
    WaitForScreen(PHYSICAL_PLAY_SELECTION, 60);
    // Everything is allowed to settle first, so that a late question or a late start of Play would
    // have shown itself before the checks.
    WaitUntilSettled();
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "asked after the player chose to leave";
    EXPECT_EQ(Phases(), std::vector<std::string>{"start AgileBuildMode"});
    EXPECT_EQ(Server().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

} // namespace
} // namespace Testing
