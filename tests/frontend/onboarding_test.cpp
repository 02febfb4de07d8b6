/*
 * Drives the introductory steps through their pages, from opening to the screen each leads on to.
 * Most tests hand a step a screen sequence, whose next entry is where dismissing it goes, with the
 * credits as a recognisable end. The other state they share is the FTUE manager's, which holds for
 * each slot how often it was shown and whether the player asked not to see it again. Tests record
 * showings by hand before opening a step when they need its toggle on offer.
 */
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/screen_sequence.h"
#include "backend/backend_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend/context/pre_game_screen_data.h"
#include "frontend/onboarding/slide_show_transition_data.h"
#include "frontend_fixture.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {
using enum ScreenEnums;
using Slot = FTUEManager::FTUE_Screen;

class OnboardingTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        StartAsReturningPlayer();
    }

    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }

    /// A sequence that ends on the credits, which these screens do not lead to by themselves.
    static ScreenSequence EndingOnCredits() {
        ScreenSequence sequence = NewSequence();
        sequence->sequenceEndScreen = CREDITS;
        return sequence;
    }

    /// Presses the arrows once for each page after the first, checking that each press turns one page, with the
    /// band behind the pages drifting half as far, and that they are gone on the last.
    void TurnPagesByTheArrows(int pages) {
        // The scroller must stand on the first page, since the expected positions count from
        // there: with three pages, one press gives 0.5 and the next 1.
        const Ref<ScrollView> scroller = WaitFor("scroller")->GetComponent<ScrollView>();
        const auto x = [this](std::string_view name) { return WaitFor(name)->GetRect().AnchoredPosition().x; };
        for (int page = 1; page < pages; ++page) {
            // Both positions are read anew before each press, so the half-speed check covers that
            // page's turn alone: a row moving 800 to the left must take the band 400 with it.
            const float rowFrom = x("pageRow"), bandFrom = x("drift");
            Press("scrollArrows");
            // The slide takes time, and the positions below hold only once it has come to rest.
            StepSeconds(1);
            EXPECT_NEAR(scroller->NormalisedPosition().x, static_cast<float>(page) / (pages - 1), 0.01f) << page;
            // Without a real movement of the row, the check on the band would pass with both
            // standing still.
            ASSERT_LT(x("pageRow"), rowFrom - 100) << page;
            EXPECT_NEAR(x("drift") - bandFrom, (x("pageRow") - rowFrom) / 2, 1) << page;
        }
        EXPECT_FALSE(FindVisible("scrollArrows"));
    }

    // Jumps to a position without pressing or sliding: 0 is the first page, 1 the last and 0.5 the
    // middle one of three. The two frames let the screen react to it before the caller looks.
    void ShowPages(std::string_view scroller, float position) {
        WaitFor(scroller)->GetComponent<ScrollView>()->SetHorizontalPosition(position);
        Step(2);
    }

    /// A showdown between the foxes and the sharks that ends after `length`, or has ended for a negative one.
    static void StartShowdown(std::chrono::hours length) {
        // The showdown arrives as a server update would, through the backend manager, and a later
        // call replaces the end time of an earlier one. The end is reckoned from the server's
        // time, so -1 hour lies in the past whatever the local clock says.
        ServerStateUpdate update;
        update.showdownUpdate.update = ServerUpdates::Full;
        update.showdownUpdate.endTime =
            ToUnixMilliseconds(BackendManager::Instance()->ServerTime() + std::chrono::duration_cast<TimeSpan>(length));
        update.showdownUpdate.teams = {{.team = ShowdownTeams::Foxes}, {.team = ShowdownTeams::Sharks}};
        BackendManager::Instance()->OnStateUpdate(update);
    }

    // The toggle must already be on offer, which depends on the slot's earlier showings and, on
    // steps with pages, can need the last page first.
    void TickDontShowAgain() {
        Press("dontShowAgain");
        Step();
    }
};

TEST_F(OnboardingTest, OffersToStayAwayOnlyAfterItsNumberOfShowings) {
    struct Case {
        ScreenEnums screen;
        Slot slot;
        int showingsBeforeTheToggle;
    };
    for (const Case& row : {Case{FTUE_LEGAL, Slot::Legals, 4}, Case{FTUE_HOWTOBOOSTCAR, Slot::HowToBoost, 4},
                            Case{FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS, Slot::PortalConnectToClassicTrackHoops, 1},
                            Case{FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK, Slot::PortalConnectToClassicTrack, 1}}) {
        SCOPED_TRACE(EnumName(row.screen));
        // Opening the step counts as a showing too. For 4, the loop records three, the first
        // opening is the fourth and has no toggle, and the second is the fifth and has it. For 1,
        // the loop records none.
        for (int showing = 1; showing < row.showingsBeforeTheToggle; ++showing)
            Ftue().NumberOfTimesShown(row.slot);
        OpenScreen(row.screen, EndingOnCredits());
        EXPECT_FALSE(FindVisible("dontShowAgain"));
        // Leaving for the credits makes the next opening a showing of its own.
        OpenScreen(CREDITS);
        OpenScreen(row.screen, EndingOnCredits());
        EXPECT_TRUE(FindVisible("dontShowAgain"));
        Shot(EnumName(row.screen));
    }
}

TEST_F(OnboardingTest, TheConnectStepsShowTheWayOnOnlyOnTheirLastPageAndTheirArrowsTurnToIt) {
    for (const ScreenEnums step : {FTUE_PORTAL_CONNECT_TO_CLASSICTRACK, FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS,
                                   FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK}) {
        SCOPED_TRACE(EnumName(step));
        OpenScreen(step, EndingOnCredits());
        EXPECT_FALSE(FindVisible("dismiss"));
        TurnPagesByTheArrows(3);
        Press("dismiss");
        WaitForScreen(CREDITS);
    }
    // Nothing above ticks the toggle, so dismissing a step must not by itself keep it away.
    EXPECT_FALSE(Ftue().DontShowMeAgain(Slot::PortalConnectToClassicTrack)) << "the toggle was not offered";
}

TEST_F(OnboardingTest, TheReactorSequenceShowsTheReactorPages) {
    const ScreenSequence sequence = EndingOnCredits();
    const auto reactor = std::make_shared<ConnectTutorialTransitionData>();
    reactor->_reactorMode = true;
    // The data is filed in the sequence under the screen it is meant for, and the step picks it
    // out of the sequence it is opened with. Without it, the reactor mode would not reach the
    // step.
    sequence->SetData(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_REACTOR, reactor);
    OpenScreen(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_REACTOR, sequence);
    EXPECT_TRUE(FindVisible("reactor"));
    EXPECT_FALSE(FindVisible("plain"));
    Shot("connect_reactor");
}

TEST_F(OnboardingTest, DismissingTheBoosterStepForGoodAlsoLeavesOutTheTrackStep) {
    // The booster step and the track step share this slot. One showing recorded here puts the
    // toggle on offer at the opening below, and the answer given on one step then holds for both.
    Ftue().NumberOfTimesShown(Slot::PortalConnectToClassicTrack);
    const ScreenSequence sequence = EndingOnCredits();
    sequence->Push(FTUE_LEGAL);
    OpenScreen(FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK, sequence);
    ShowPages("scroller", 1);
    TickDontShowAgain();
    Press("dismiss");
    WaitForScreen(FTUE_LEGAL);
    EXPECT_TRUE(Ftue().DontShowMeAgain(Slot::PortalConnectToClassicTrack));

    // The track step is asked for by name, yet nothing is added, because the shared slot is now
    // marked.
    std::vector<ScreenEnums> stack;
    Ftue().AddFTUEScreensToStack(stack, FTUE_PORTAL_CONNECT_TO_CLASSICTRACK);
    EXPECT_TRUE(stack.empty());
    // The safety step has two pages: the first press turns to the second, and the next, once the
    // slide is over, moves on to the end of the sequence.
    Press("dismiss");
    StepSeconds(1);
    Press("dismiss");
    WaitForScreen(CREDITS);
}

TEST_F(OnboardingTest, ContinueOnTheSafetyAndBoostStepsShowsTheirSecondPageBeforeMovingOn) {
    for (const ScreenEnums step : {FTUE_LEGAL, FTUE_HOWTOBOOSTCAR}) {
        SCOPED_TRACE(EnumName(step));
        OpenScreen(step, EndingOnCredits());
        const Ref<ScrollView> scroller = WaitFor("scroller")->GetComponent<ScrollView>();
        EXPECT_NEAR(scroller->NormalisedPosition().x, 0, 0.01f);
        // The same button serves both pages: at position 0 it turns the page, at 1 it leaves the
        // step.
        Press("dismiss");
        StepSeconds(1);
        EXPECT_TRUE(IsOnScreen(step)) << "Continue left from the first page";
        EXPECT_NEAR(scroller->NormalisedPosition().x, 1, 0.01f);
        Shot(std::string(EnumName(step)) + "_second_page");
        Press("dismiss");
        WaitForScreen(CREDITS);

        // A second Continue while the page still slides goes on from the page it slides to.
        OpenScreen(step, EndingOnCredits());
        const Ref<ScrollView> sliding = WaitFor("scroller")->GetComponent<ScrollView>();
        Press("dismiss");
        Step(3);
        // The second press must fall in the middle of the slide to test anything, so the position
        // has to have left 0 without having reached 1.
        ASSERT_GT(sliding->NormalisedPosition().x, 0.01f);
        ASSERT_LT(sliding->NormalisedPosition().x, 0.99f) << "the page turned within three frames";
        Press("dismiss");
        WaitForScreen(CREDITS);
    }
}

TEST_F(OnboardingTest, TwoContinuesWhileTheSafetyOrBoostStepComesInAreBothMadeOnceItTakesThem) {
    for (const ScreenEnums step : {FTUE_LEGAL, FTUE_HOWTOBOOSTCAR}) {
        SCOPED_TRACE(EnumName(step));
        // The previous round's change to the credits has to be over, or the new transition would
        // begin in the middle of it.
        WaitUntilSettled();
        // The transition is started directly and the button looked up while the step is still
        // coming in, before it takes presses.
        FrontendMetaStateContext::Current()->TransitionScreen(Screens().GetCurrentTopScreen().Get(),
                                                              UIActions::SetScreen, step, EndingOnCredits());
        const Ref<SceneObject> dismiss = WaitFor("dismiss");
        ASSERT_FALSE(CanPress(dismiss)) << "the step took presses at once: the presses below test nothing";
        // The clicks go to a point on the screen, as a finger's would, since the button cannot be
        // pressed yet. Both have to be kept for later: the first turns to the second page and the
        // second leaves, so reaching the credits shows that neither was lost.
        const Vec2 at = dismiss->GetRect().ScreenRect().Center();
        Engine::ScriptedInput::SendClick(at);
        Step();
        Engine::ScriptedInput::SendClick(at);
        Step();
        ASSERT_FALSE(IsOnScreen(step)) << "the step took presses before the second: it tests nothing";
        WaitForScreen(CREDITS, 5);
    }
}

TEST_F(OnboardingTest, ThePlaySelectionLeadsToTheConnectStepOfWhatThePlayerHas) {
    const ScreenSequence sequence = EndingOnCredits();
    OpenScreen(FTUE_PORTAL_PLAY_SELECTION, sequence);
    Shot("play_selection");
    Press("booster");
    WaitForScreen(FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK);
    Shot("booster_connect");
    // The very same sequence is handed on, not a new one, so whatever is queued in it still
    // follows the connect step.
    EXPECT_EQ(Screens().GetCurrentTopScreen()->GetUITransitionData(), sequence);

    OpenScreen(FTUE_PORTAL_PLAY_SELECTION, sequence);
    Press("portal");
    WaitForScreen(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK);
}

TEST_F(OnboardingTest, ThePortalScanLeadsTheScannedCarOnToTheNextStep) {
    const ScreenSequence sequence = EndingOnCredits();
    // The pushed step becomes the destination of the scan, with the sequence as its data, so a
    // scanned car carries on where the sequence would.
    sequence->Push(FTUE_LEGAL);
    OpenScreen(FTUE_PORTAL_SCAN_CAR, sequence);
    Shot("portal_scan");
    const auto& scans = FrontendMetaStateContext::Current()->FrontendScanFunctions();
    EXPECT_EQ(scans->DestinationScreenAfterScan, FTUE_LEGAL);
    EXPECT_EQ(scans->DestinationScreenTransitionData, sequence);
    EXPECT_TRUE(FindVisible("loading")) << "the player has no toy car yet";

    PressBack();
    WaitUntilSettled();
    // Going back has to clear the destination, or a car scanned later elsewhere would still lead
    // to the safety step.
    EXPECT_FALSE(scans->DestinationScreenAfterScan);
}

TEST_F(OnboardingTest, ThePhoneScanStepCanBeLeftOutAfterItsSecondShowing) {
    Ftue().NumberOfTimesShown(Slot::NfcCarScan);
    Ftue().NumberOfTimesShown(Slot::NfcCarScan);
    OpenScreen(FTUE_SCAN_WITH_DEVICE);
    Shot("phone_scan");
    TickDontShowAgain();
    // Dismissing this step starts the phone's scan instead of moving on. The choice is remembered
    // within two frames, while the screen stays open and its button goes.
    Press("dismiss");
    Step(2);
    EXPECT_TRUE(Ftue().DontShowMeAgain(Slot::NfcCarScan));
    WaitUntilSettled();
    EXPECT_TRUE(IsOnScreen(FTUE_SCAN_WITH_DEVICE)) << "the screen takes input again once the scan request is done";
    EXPECT_FALSE(FindVisible("dismiss"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("Waiting for a car at the back of your phone"))
        << "the phone listens, and the screen says so";
    Shot("phone_scan_waiting");
}

TEST_F(OnboardingTest, AMiniGamesSlideShowShowsItsGameAndStartsThePlayWhenContinued) {
    struct Case {
        ScreenEnums game;
        Slot slot;
        const char* slides;
    };
    for (const Case& row :
         {Case{FTUE_SLINGSHOT, Slot::Slingshot, "slingshotSlides"}, Case{FTUE_HOOPS, Slot::Hoops, "hoopsSlides"},
          Case{FTUE_REACTOR, Slot::Reactor, "reactorSlides"}}) {
        SCOPED_TRACE(EnumName(row.game));
        // The toggle is offered from the second showing on.
        Ftue().NumberOfTimesShown(row.slot);
        int plays = 0;
        const auto data = std::make_shared<FTUESlideShowTransitionData>();
        data->ScreenId = row.game;
        // The callback is what starts the play; counting its calls shows that one dismissal starts
        // it once.
        data->Complete = [&plays] { ++plays; };
        OpenScreen(FTUE_SLIDE_SHOW, data);
        EXPECT_TRUE(FindVisible(row.slides));
        // The three sets share one screen, so a sum of 1 shows that the other two games' slides
        // are hidden.
        EXPECT_EQ(FindAllVisible("slingshotSlides").size() + FindAllVisible("hoopsSlides").size() +
                      FindAllVisible("reactorSlides").size(),
                  1u);
        EXPECT_FALSE(FindVisible("dismiss"));
        Shot(std::string("slide_show_") + row.slides);
        TurnPagesByTheArrows(3);
        TickDontShowAgain();
        Press("dismiss");
        Step(2);
        EXPECT_EQ(plays, 1);
        EXPECT_TRUE(Ftue().DontShowMeAgain(row.slot));
    }
}

TEST_F(OnboardingTest, ASlideShowOpenedWithoutItsGameNeitherRemembersNorStartsAnything) {
    Ftue().NumberOfTimesShown(Slot::Slingshot);
    // Opened without data, the screen falls back to the slingshot's slides. That must not count as
    // the slingshot being chosen: its slot stays unmarked despite the tick, and with no callback
    // to run the screen stays where it is.
    OpenScreen(FTUE_SLIDE_SHOW);
    EXPECT_TRUE(FindVisible("slingshotSlides"));
    ShowPages("scroller", 1);
    TickDontShowAgain();
    Press("dismiss");
    Step(2);
    EXPECT_FALSE(Ftue().DontShowMeAgain(Slot::Slingshot));
    EXPECT_TRUE(IsOnScreen(FTUE_SLIDE_SHOW));
}

TEST_F(OnboardingTest, TheSlingshotStepsLeadToTheSlingshotOnTheLastStepOrOnceThePortalConnects) {
    StandInFor(SLINGSHOT);
    OpenScreen(HOWTOSLINGSHOT);
    Shot("how_to_slingshot");
    EXPECT_FALSE(FindVisible("dismiss"));
    TurnPagesByTheArrows(3);
    Press("dismiss");
    WaitForScreen(SLINGSHOT);

    // This time no page is turned and nothing is pressed: the portal's connection alone has to
    // lead on.
    OpenScreen(HOWTOSLINGSHOT);
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    WaitForScreen(SLINGSHOT);
}

TEST_F(OnboardingTest, TheShowdownIntroductionShowsOnceAndGoesOnToTheTeamChoice) {
    StartShowdown(std::chrono::hours(72));
    // Creating the sequence is what marks the introduction as shown, before any screen opens. The
    // first sequence therefore still holds it, while a second one made right after begins with the
    // team choice.
    const ScreenSequence first = NimbraSequentialsHelper::CreateShowdownTeamSequence();
    EXPECT_TRUE(Ftue().DontShowMeAgain(Slot::ShowdownEvent));
    EXPECT_EQ(NimbraSequentialsHelper::CreateShowdownTeamSequence()->Pop(), SHOWDOWN_TEAM_SELECT);

    // Popping takes the introduction off the sequence, which leaves the team choice as the next
    // screen once it is dismissed.
    OpenScreen(first->Pop(), first);
    WaitForScreen(FTUE_SHOWDOWN_EVENT);
    StepSeconds(0.5);
    Shot("showdown_intro");
    EXPECT_EQ(TextOf("showdownName"), "FOXES VS SHARKS");
    EXPECT_THAT(VisibleTexts(), testing::Contains("FOXES")) << "no team is chosen, so the first team shows";
    EXPECT_FALSE(FindVisible("dontShowAgain"));
    EXPECT_FALSE(FindVisible("dismiss")) << "the way on waits for the last page";
    ShowPages("scroller", 0.5f);
    Shot("showdown_intro_points");
    EXPECT_TRUE(FindVisible("showdownIntroReward"));
    EXPECT_FALSE(FindVisible("dismiss"));
    // Back to the first page, from which the arrows' positions are counted.
    ShowPages("scroller", 0);
    TurnPagesByTheArrows(3);
    Press("dismiss");
    WaitForScreen(SHOWDOWN_TEAM_SELECT);
}

TEST_F(OnboardingTest, ADragLetGoBetweenTwoPagesComesToRestOnTheOneItWasHeadingFor) {
    StartShowdown(std::chrono::hours(72));
    OpenScreen(FTUE_SHOWDOWN_EVENT, NimbraSequentialsHelper::CreateShowdownTeamSequence());
    WaitForScreen(FTUE_SHOWDOWN_EVENT);
    const Ref<ScrollView> scroller = WaitFor("scroller")->GetComponent<ScrollView>();
    const Rect view = scroller->GetRect().ScreenRect();
    struct Case {
        float pages;
        int frames;
        float restsAt;
    };
    // From the middle page: a short slow drag falls back to it, a long one or a quick flick turns to the last.
    for (const Case& row : {Case{0.2f, 40, 0.5f}, Case{0.6f, 40, 1}, Case{0.3f, 4, 1}}) {
        // Distance and speed both decide. At 40 frames, 0.2 of a page is short of half and falls
        // back, while 0.6 is past it and turns. The 0.3 drag is short of half too, but covers
        // 0.075 of a page a frame against 0.015 for the long one, and so turns as a flick.
        SCOPED_TRACE(testing::Message() << row.pages << " of a page in " << row.frames << " frames");
        // Each case starts from the middle page again, since the one before may have ended on the
        // last.
        ShowPages("scroller", 0.5f);
        // Starting 0.3 of the width right of the centre keeps even the longest drag inside the
        // view: it runs from 80% of the width to 20%.
        const Vec2 from = view.Center() + Vec2(view.size.x * 0.3f, 0);
        Drag(from, from - Vec2(view.size.x * row.pages, 0), row.frames);
        StepSeconds(1.5);
        EXPECT_NEAR(scroller->NormalisedPosition().x, row.restsAt, 0.01f);
        // The way on shows on the last page alone, so it must be there exactly when the drag came
        // to rest at 1.
        EXPECT_EQ(static_cast<bool>(FindVisible("dismiss")), row.restsAt == 1);
    }
}

TEST_F(OnboardingTest, TheShowdownIntroductionGoesHomeWhenTheShowdownEnds) {
    StartShowdown(std::chrono::hours(72));
    OpenScreen(FTUE_SHOWDOWN_EVENT, NimbraSequentialsHelper::CreateShowdownTeamSequence());
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(FTUE_SHOWDOWN_EVENT));
    // The same showdown is sent again with an end an hour ago, and the open introduction has to
    // leave for home without a press.
    StartShowdown(std::chrono::hours(-1));
    WaitForScreen(HOME);
    EXPECT_FALSE(Contexts().GetCurrentContext()->PopFlowStack()) << "the way back leads nowhere now";
}

} // namespace
} // namespace Testing
