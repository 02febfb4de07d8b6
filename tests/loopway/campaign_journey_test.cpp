/*
 * Plays the track-set races from the home screen to the rewards, with presses and taps on one side
 * and simulated toys on the other. SetUp gives the player a record, links the portal and attaches
 * the booster; a test then opens an event's challenges, enters the LOOPWAY screen and moves cars,
 * pieces and pump through Toys(). Time passes only in steps and waits, so the gap between two toy
 * actions becomes the lap time or pump rate that a challenge judges. Results are read from the
 * texts on screen, the track manager and the player and calls kept by Server().
 */
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/message_box/ui_message_box.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

#include "booster_sound.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;
using enum CareerRaceChallenges;

/// The track-set campaign by presses, over the simulated portal, track set and booster, for a player with three scanned
/// cars who has finished the first event.
class CampaignJourneyTest : public WithTheBoosterHeard<JourneyTest> {
protected:
    // Set in the constructor because googletest builds the fixture before it calls SetUp, and
    // JourneyTest::SetUp comes first there.
    CampaignJourneyTest() { config.starterToyCars = true; }

    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }

    // The record is edited before the player starts, so the session begins with these challenges
    // already done. The portal is linked before the booster is attached, and the second that
    // follows gives the app time to take the booster in.
    void SetUp() override {
        JourneyTest::SetUp();
        Server().EditPlayer([this](Sandbox::PlayerState& player) {
            player.loopwayChallenges["P_C1_E1_R1"] = {LapCount, PumpCountSolo, CarCountLapCount};
            player.loopwayChallenges["P_C1_E1_R2"] = {LapCount, HighRPMSolo, PumpCountSolo};
            // Without this entry the third race is still to be played. LastRaceOfTheFirstEventTest
            // then wins its challenges in this same order: launches, low revs, launches.
            if (firstEventWon)
                player.loopwayChallenges["P_C1_E1_R3"] = {CarCountLapCount, LowRPMSolo, LapCount};
        });
        StartAsReturningPlayer();
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
        Toys().trackSet.SetBoosterAttached(true);
        StepSeconds(1);
        car = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    }

    // The pieces go on one after another with no step between them, and the app gets 2.5 seconds
    // for the whole batch. A test that needs to see the track between two pieces has to call this
    // twice or add a piece itself.
    void Build(std::initializer_list<Sandbox::TrackSet::PieceType> pieces) {
        for (const auto piece : pieces)
            Toys().trackSet.AddPiece(Side::Ahead, Piece{piece});
        StepSeconds(2.5);
    }
    /// Laps of the car, this many seconds apart; the first pass only starts one.
    void Laps(int passes, double seconds) {
        for (int pass = 0; pass < passes; ++pass) {
            Toys().portal.DriveThrough(car, 2);
            StepSeconds(seconds);
        }
    }
    // The wait outlasts the countdown, so that passes and pumps made afterwards fall inside the
    // running attempt.
    void ReadyAndCountDown() {
        Press("ReadyButton", 10);
        StepSeconds(2.7);
    }
    /// From home to the challenges of the first event, which the player's own cars may play without a choice.
    void OpenTheFirstEventsChallenges() { OpenTheChallengesOf("P_C1_E1"); }
    void OpenTheChallengesOf(const std::string& event) {
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayLoopwayButton");
        WaitForScreen(PHYSICAL_EVENT_SELECT);
        WaitUntilSettled();
        // The card is found by the event's displayed name, which is why the list has to settle
        // before it is looked up.
        Press(CardReading("eventCard", EventData(event).Name()));
        WaitForScreen(PHYSICAL_EVENT_CHALLENGES);
    }
    // Fits the first event, where the press leads straight to the race. For P_C1_E2 the same press
    // opens PHYSICAL_CAR_SELECT, so those tests press physicalPlay themselves.
    void PlayTheChallenges() {
        Press("challengesPlay");
        WaitForScreen(LOOPWAY, 60);
        WaitUntilSettled();
    }

    /// The pieces of the race's designed track that are drawn pale, as still to be laid.
    static int ExamplePiecesShown() {
        // Counts the children by their own active flag. It needs a living manager that has a
        // CompleteTrackParent child, so call it only while the race is loaded.
        int shown = 0;
        const Ref<SceneObject> examples =
            Loopway::LoopwayManagerBehaviour::Instance()->GetObject().FindChild("CompleteTrackParent");
        for (const Ref<SceneObject>& piece : examples->Children())
            shown += piece->ActiveSelf() ? 1 : 0;
        return shown;
    }

    Sandbox::CarTag car;
    // SetUp reads this, so a derived fixture has to change it in its constructor; in a test body
    // it would be too late.
    bool firstEventWon = true;
};

/// The same player before the last race of the first event.
class LastRaceOfTheFirstEventTest : public CampaignJourneyTest {
protected:
    LastRaceOfTheFirstEventTest() { firstEventWon = false; }
};

// Plays P_C1_E2_R1 through its three challenges in turn: loops, average time and pumps. The second
// is failed once before it is won, so three wins and one failure make the four LoopwayEnd calls
// counted at the end.
TEST_F(CampaignJourneyTest, BuildTheTrackPlayFailRetryAndWinEveryChallengeOfARace) {
    OpenTheChallengesOf("P_C1_E2");
    Press("challengesPlay");
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Press("physicalPlay");
    WaitFor("LoopwayInfo", 30);
    StepSeconds(0.3);
    Shot("loopway_loading");
    WaitForScreen(LOOPWAY, 60);
    WaitUntilSettled();

    Build({Track12Inch, BankedCurve, Loop});
    EXPECT_TRUE(WaitFor("WrongPiece")) << "a loop where a straight belongs";
    Shot("loopway_wrong_piece");
    // Only the loop comes off; the straight and the bank stay. The next batch completes the
    // design: straight, bank, straight, loop, bank.
    Toys().trackSet.RemoveLastPiece(Side::Ahead);
    Build({Track12Inch, Loop, BankedCurve});
    WaitUntilGone("WrongPiece");
    WaitFor("PressToPlay", 10);
    Shot("loopway_built");
    Click(Input::ScreenSize() * 0.5f);

    // The loops: four passes make three laps, each with the track's loop.
    WaitFor("ChallengeCard");
    Shot("loopway_challenge_card");
    // The open bench steps aside for the countdown, the laps' failure and each challenge's end, and comes back for
    // the laps.
    OpenTheBench();
    // Written out instead of calling ReadyAndCountDown, because the bench has to be checked while
    // the countdown is still on screen.
    Press("ReadyButton", 10);
    ExpectTheBenchAsideFor("CountdownText", "loopway_countdown");
    StepSeconds(2.4);
    ExpectTheBenchBack(1);
    Laps(4, 1.5);
    ExpectTheBenchAsideFor("ChallengeComplete", "loopway_challenge_complete", 5);
    Shot("loopway_challenge_complete");

    // The average time: slow laps fail, a retry with quick ones wins.
    ReadyAndCountDown();
    // Five passes make four laps of about 2.3 seconds each. All are alike, so the average is the
    // same whichever of them count, and likewise for the 1.5 seconds of the retry.
    Laps(5, 2.3);
    ExpectTheBenchAsideFor("RetryText", "loopway_retry", 5);
    EXPECT_EQ(TextOf("RetryText"), Localise(Strings("LW_FAIL_LowAvgTime")));
    Shot("loopway_retry");
    // A retry starts from this button and not from ReadyButton, so the countdown wait is repeated
    // here.
    Press("StartChallenge");
    StepSeconds(2.7);
    Laps(5, 1.5);
    WaitFor("ChallengeComplete", 5);
    ExpectTheBenchBack();
    // The bench has been open since the first challenge, so this toggle closes it before the
    // pumps.
    Service<Sandbox::ToyBench>().Toggle();

    // The pumps. The goal and the pumps counted stay in view beside the open bench at either edge.
    ReadyAndCountDown();
    for (int pump = 0; pump < 5; ++pump) {
        Toys().trackSet.PumpBooster();
        StepSeconds(0.6);
        // Looked at after the second of five pumps, while the attempt is still running and its
        // read-outs are in use.
        if (pump == 1)
            ExpectClearOfTheOpenBench({"ChallengeCard", "ChallengeCars", "ChallengeDisplays"}, "loopway_pumps");
    }
    WaitForScreen(GENERIC_REWARDS, 60);
    Shot("loopway_rewards");
    const auto done = Server().Player().loopwayChallenges.at("P_C1_E2_R1");
    EXPECT_THAT(done, testing::UnorderedElementsAre(LoopCount, LapCountAverageTime, PumpCountSolo));
    const auto ends = Server().Calls(BackendEvents::LoopwayEnd);
    EXPECT_EQ(ends.size(), 4u) << "every attempt ends with its request";
}

TEST_F(CampaignJourneyTest, TheBoosterIsHeardAndAFinishedTrackCelebratesOnceEachTimeItIsFinished) {
    OpenTheChallengesOf("P_C1_E2");
    Press("challengesPlay");
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Press("physicalPlay");
    WaitForScreen(LOOPWAY, 60);
    WaitUntilSettled();
    ExpectTheBoosterHeard();

    const auto celebrating = [] {
        std::vector<std::string> states;
        for (const char* name : {"CelebrationRings", "CelebrationConfetti"}) {
            const Ref<SceneObject> object = SceneObject::Find(name);
            const Ref<Animator> animator = object ? object->GetComponent<Animator>() : nullptr;
            states.push_back(animator ? animator->CurrentState().name : "<none>");
        }
        return states;
    };
    const auto finished = [] { return Loopway::LoopwayManagerBehaviour::Instance()->IsTrackFinished(); };
    using testing::ElementsAre;
    // Four of the five pieces. The bank that completes the design is added on its own below, so
    // that the moment of finishing can be caught.
    Build({Track12Inch, BankedCurve, Track12Inch, Loop});
    EXPECT_FALSE(finished());
    EXPECT_THAT(celebrating(), ElementsAre("Idle", "Idle")) << "not while the track is still being built";
    Toys().trackSet.AddPiece(Side::Ahead, Piece{BankedCurve});
    StepUntil("the track finished", finished, 5);
    // Two frames let both animators leave Idle after the manager has called the track finished.
    Step(2);
    EXPECT_THAT(celebrating(), ElementsAre("Play", "Play"));
    StepSeconds(1);
    Shot("loopway_celebration");
    // With the second above, about 4.5 seconds have passed since the finish, by which time both
    // effects have to be back in Idle.
    StepSeconds(3.5);
    EXPECT_THAT(celebrating(), ElementsAre("Idle", "Idle")) << "it plays once";

    // Broken and finished again, the track celebrates again.
    Toys().trackSet.RemoveLastPiece(Side::Ahead);
    // The manager has to notice the gap before the bank goes back on. Otherwise IsTrackFinished
    // might stay true throughout, and there would be no second finish to celebrate.
    StepUntil("the track broken", [&] { return !finished(); }, 5);
    StepSeconds(0.5);
    Toys().trackSet.AddPiece(Side::Ahead, Piece{BankedCurve});
    StepUntil("the track finished again", finished, 5);
    Step(2);
    EXPECT_THAT(celebrating(), ElementsAre("Play", "Play"));
}

TEST_F(CampaignJourneyTest, InTheFirstEventOwnCarsPlayAndAnEndThatFailsIsToldAndChangesNothing) {
    OpenTheFirstEventsChallenges();
    EXPECT_EQ(TextOf("challenge1/challengeText"), "Launch 3 times with 1 car") << "the track is a line";
    PlayTheChallenges();

    Toys().portal.PutCarOn(car);
    StepSeconds(1);
    // A message box can be shown only when none is up, so true here means that the car raised no
    // question.
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "the player's own car raises no box";
    Toys().portal.TakeCarOff();
    Build({Track12Inch, FinishLine});
    WaitFor("PressToPlay", 10);
    Click(Input::ScreenSize() * 0.5f);
    ReadyAndCountDown();

    // Armed before the launches, since the request goes out when the third one completes the
    // challenge. The soft currency is noted now for the same reason: it is compared after the
    // refused request.
    Server().Disrupt(BackendEvents::LoopwayEnd, Sandbox::WebStandIn::Fault::Refuse);
    const int soft = Server().Player().currencies[RewardKey(Currencies::Soft)];
    // Here the finish line ends each launch, so three passes are enough for three launches. Where
    // no line is crossed, the next pass ends the launch before it, and Laps(6, 1.5) is needed for
    // five.
    for (int launch = 0; launch < 3; ++launch) {
        Toys().portal.DriveThrough(car, 2);
        StepSeconds(1);
        Toys().trackSet.CrossFinishLine();
        StepSeconds(1);
        if (launch == 0) {
            // The read-out and the card that stands for any car count the first launch.
            EXPECT_EQ(TextOf("dLapCount/lapsLabel") + " " + TextOf("dLapCount/lapTens") + TextOf("dLapCount/lapOnes"),
                      "Launches 01");
            EXPECT_EQ(TextOf("ChallengeCard/line2/goal2"), "3 launches");
            EXPECT_EQ(TextOf("ChallengeCars/overlay/count"), "1 / 3");
        }
    }
    EXPECT_FALSE(WaitForMessageBox().empty()) << "the attempt's end could not be saved";
    Shot("loopway_end_failed");
    AnswerMessageBox();
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Soft)], soft);
}

TEST_F(CampaignJourneyTest, APortalSwitchedOffAndLinkedAgainShowsTheTrackThatIsLaidAndPlaysOnIt) {
    OpenTheFirstEventsChallenges();
    PlayTheChallenges();
    Build({Track12Inch, FinishLine});
    WaitFor("PressToPlay", 10);
    const auto manager = Loopway::LoopwayManagerBehaviour::Instance();
    // The portal counts as a piece: portal, straight and finish line make 3. This is an assertion
    // because the same count after the power cut would prove nothing if it were wrong here.
    ASSERT_EQ(manager->TrackTotalPieces(), 3);

    // The pieces are not touched while the power is off, so the track shown after linking again
    // has to come from what is still laid.
    Toys().portal.SetPowered(false);
    WaitForScreen(CONNECT_LOOPWAY);
    Toys().portal.SetPowered(true);
    Press("ConnectPortalButton");
    WaitForScreen(LOOPWAY, 20);
    StepSeconds(3);
    EXPECT_EQ(manager->TrackTotalPieces(), 3) << "the portal, the straight and the finish line";
    EXPECT_EQ(ExamplePiecesShown(), 0) << "every laid piece is drawn as built, none as the pale example";
    WaitFor("PressToPlay", 10);
    Click(Input::ScreenSize() * 0.5f);
    ReadyAndCountDown();
    Toys().portal.DriveThrough(car, 2);
    StepSeconds(1);
    Toys().trackSet.CrossFinishLine();
    StepSeconds(1);
    EXPECT_EQ(TextOf("dLapCount/lapTens") + TextOf("dLapCount/lapOnes"), "01") << "the launch to the finish counts";
    PressBack();
    StepUntil("the race to be left", [this] { return !IsOnScreen(LOOPWAY); }, 30);
}

TEST_F(CampaignJourneyTest, PressesOnTheToyBenchWorkTheToysAndNeverTapTheScreen) {
    OpenTheFirstEventsChallenges();
    PlayTheChallenges();
    PressF1();
    // Two pieces laid with the bench's own buttons bring up PressToPlay, as Build({Track12Inch,
    // FinishLine}) does in the other tests.
    Press("addAhead");
    Press("pieceNext");
    Press("addAhead");
    WaitFor("PressToPlay", 10);
    StepSeconds(4);
    // The prompt is waiting for a tap at this point. A bench press that also reached the screen
    // would start the race and put ChallengeCard in place of PressToPlay.
    for (const char* button : {"carNext", "pump", "faster"})
        Press(button);
    StepSeconds(1);
    EXPECT_TRUE(FindVisible("PressToPlay")) << "the hands on the toys started the race";
    EXPECT_FALSE(FindVisible("ChallengeCard"));
    // The second F1 closes the bench, so the click that follows lands on the screen itself.
    PressF1();
    StepSeconds(1);
    Click(Input::ScreenSize() * 0.5f);
    EXPECT_TRUE(WaitFor("ChallengeCard")) << "a tap on the screen starts it";
}

TEST_F(CampaignJourneyTest, LeavingForAStrangersCarAsksOnceEvenWhenAnotherDrivesByAsTheRaceCloses) {
    OpenTheFirstEventsChallenges();
    PlayTheChallenges();

    // The same apn as the player's car but another second argument: the same model with a tag that
    // is not the player's. The next stranger takes 8, so it is a different car again.
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(car.apn, 7), 2);
    AnswerMessageBox(MessageBoxButton::Yes);
    // The test takes no step of its own between the answer and this pass, so the second stranger
    // arrives while the race is still closing.
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(car.apn, 8), 2);
    WaitForScreen(PHYSICAL_EVENT_SELECT, 60);
    WaitUntilSettled();
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "asked again after the player chose to leave";
}

TEST_F(LastRaceOfTheFirstEventTest, AHandOnTheBenchsPumpHoldsTheLowRevsAndWinningTheRaceOpensTheNextEvent) {
    OpenTheFirstEventsChallenges();
    PlayTheChallenges();
    Build({Track12Inch, FinishLine});
    WaitFor("PressToPlay", 10);
    StepSeconds(4);
    Click(Input::ScreenSize() * 0.5f);
    WaitFor("ChallengeCard");

    // Five launches of one car.
    ReadyAndCountDown();
    Laps(6, 1.5);
    WaitFor("ChallengeComplete", 10);

    // Too many revs are told under the read-outs, clear of the goal's card, and clear of the open bench too.
    ReadyAndCountDown();
    // Five pumps with no step between them drive the revs up at once, which brings the warning.
    for (int pump = 0; pump < 5; ++pump)
        Toys().trackSet.PumpBooster();
    StepSeconds(1);
    const Ref<SceneObject> warning = WaitFor("RPMWarning");
    Shot("loopway_too_many_revs");
    EXPECT_FALSE(Overlap(ScreenRectOf(warning), ScreenRectOf(WaitFor("ChallengeCard"))));
    // The revs fall while the booster is left alone, so it is pumped again to keep the warning up
    // for the check beside the open bench.
    for (int pump = 0; pump < 5; ++pump)
        Toys().trackSet.PumpBooster();
    ExpectClearOfTheOpenBench({"ChallengeCard", "RPMWarning", "ChallengeDisplays"}, "loopway_too_many_revs");
    // The hold starts from a still booster, so the high revs above have no part in it.
    StepUntil("the booster run down", [] { return Loopway::LoopwayPortalOutput::Instance()->RPM == 0; }, 10);

    // The low revs: a push on the bench's pump about once a second, never quite in time, settles in the band.
    PressF1();
    // Even pushes are followed by 0.85 seconds and odd ones by 1.1, about 0.98 on average. The
    // loop stops as soon as the challenge is won, and eight pushes are the most it makes.
    for (int push = 0; push < 8 && !FindVisible("ChallengeComplete"); ++push) {
        Press("pump");
        StepSeconds(push % 2 ? 1.1 : 0.85);
    }
    EXPECT_TRUE(WaitFor("ChallengeComplete", 5)) << Loopway::LoopwayPortalOutput::Instance()->RPM;
    PressF1();

    // Five launches again, and the race is won.
    ReadyAndCountDown();
    Laps(6, 1.5);
    WaitForScreen(GENERIC_REWARDS, 60);
    Press("GenericRewardsScreen/next");
    WaitForScreen(PHYSICAL_EVENT_SELECT, 60);
    WaitUntilSettled();
    const auto next = CardReading("eventCard", EventData("P_C1_E2").Name());
    Shot("physical_events_next_open");
    Press(next);
    EXPECT_TRUE(WaitForScreen(PHYSICAL_EVENT_CHALLENGES)) << "the next event is open";
}

} // namespace
} // namespace Testing
