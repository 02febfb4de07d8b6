/*
 * Walks the track-set campaign from the hub through the event list, the challenges, the portal
 * prompt and the choice of cars, with a simulated game server and toy bench behind it. The helpers
 * build on one another: a win is written to the server first, the game then starts as that player,
 * and presses lead on from home. Tests that loop over cases end each round with a restart or a
 * return home, so the next begins from a known place. Results are read from the screen, the global
 * blackboard, the general save and the server's record of calls.
 */
#include "app/core/keys.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/screen_sequence.h"
#include "backend/save/general_save.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/scroll_view.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/pre_game_screen_data.h"
#include "frontend_fixture.h"
#include "gamedata/careers/chapter_data.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Fault = Sandbox::WebStandIn::Fault;

/// The first event, played without a choice of cars, and a later one, which asks for them.
struct EventPlay {
    // The event's id in the catalogue, the same string that the general save keeps once the event
    // is remembered.
    const char* event;
    // Decides what follows the portal prompt: true leads to the choice of cars, false leads
    // straight into the race and leaves the prompt's sequence empty.
    bool choosesCars;
};
// The second event can be played because PlayToThePortalPrompt first marks the three races of
// P_C1_E1 as won.
constexpr EventPlay FirstAndLaterEvent[] = {{"P_C1_E1", false}, {"P_C1_E2", true}};

class PhysicalEventsTest : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    // The key-value store through which the screens pass on the selected event and race, the
    // list's scroll position and the event just won. Tests also write to it, to set up what an
    // earlier screen would have left.
    static DataManager& Blackboard() { return DataManager::global(); }

    // Expects the game to be on its way to the home screen. The last wait lets the list come to
    // rest, so that callers can press cards and read positions at once.
    void OpenEvents() {
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayLoopwayButton");
        WaitForScreen(PHYSICAL_EVENT_SELECT);
        WaitUntilSettled();
    }

    /// The first event's races all won, so that the second is open.
    static void FinishFirstEvent() {
        using enum CareerRaceChallenges;
        // This changes the server's player and not the running game, so callers do it before they
        // start as a returning player. Three challenges in each of three races make 3 x 3 = 9
        // flags, the number the first test looks for.
        Server().EditPlayer([](Sandbox::PlayerState& player) {
            player.loopwayChallenges["P_C1_E1_R1"] = {LapCount, PumpCountSolo, CarCountLapCount};
            player.loopwayChallenges["P_C1_E1_R2"] = {LapCount, HighRPMSolo, PumpCountSolo};
            player.loopwayChallenges["P_C1_E1_R3"] = {CarCountLapCount, LowRPMSolo, LapCount};
        });
    }

    /// Once the catalogue is known; the game learns of it at its next start.
    static void GiveToyCar() { Server().GiveCar(Catalogue().Cars.begin()->first, "04A1B2C3D4E5F6"); }

    // The card is found by the name it shows, not by its id, so the list must be open and the id
    // must be in the catalogue.
    void PressEvent(const char* id) { Press(CardReading("eventCard", EventData(id).Name())); }

    /// A returning player who has won the first event plays `event` as far as the prompt to link the portal.
    void PlayToThePortalPrompt(const char* event) {
        FinishFirstEvent();
        StartAsReturningPlayer();
        // Put in place before a press can lead to the race: the tests check that the game enters
        // this context and go no further.
        StandInFor(MetaStateContextType::Loopway);
        OpenEvents();
        PressEvent(event);
        WaitForScreen(PHYSICAL_EVENT_CHALLENGES);
        Press("challengesPlay");
        WaitForScreen(CONNECT_LOOPWAY);
    }

    /// The toy cars listed that the player has scanned; the others are shown to be found.
    int ScannedCards() const {
        int scanned = 0;
        for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
            const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
            // A car of the wrong kind is reported here without ending the count.
            EXPECT_TRUE(car.IsPhysical());
            // The comparison adds 1 or 0, so one scanned car beside two still to be found gives 1.
            scanned += car.State() == CarData::CarState::Scanned;
        }
        return scanned;
    }

    void ConnectPortal() {
        // Asks the connection manager for the sandbox portal directly instead of pressing through
        // the interface. The link comes up over later steps, so the game has to be stepped until
        // it is reported.
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
    }

    /// Opens the car choice as the step of a sequence that starts the mini-game, if one is given, and ends on the
    /// hub.
    void OpenCarSelect(std::optional<MiniGames> game) {
        const ScreenSequence sequence = NewSequence();
        // Where play leads once the car choice is done; tests wait for this screen to know that
        // the sequence stepped on.
        sequence->sequenceEndScreen = PHYSICAL_PLAY_SELECTION;
        const auto data = std::make_shared<PreLoopwayCarSelectTransitionData>();
        data->MiniGame = game;
        // The data belongs to one screen of the sequence and has to be there before that screen
        // opens with it.
        sequence->SetData(PHYSICAL_CAR_SELECT, data);
        OpenScreen(PHYSICAL_CAR_SELECT, sequence);
        WaitUntilSettled();
    }
};

TEST_F(PhysicalEventsTest, AnEventOpensItsChallengesAndBackReturnsToTheList) {
    FinishFirstEvent();
    StartAsReturningPlayer();
    OpenEvents();
    Shot("physical_events");
    // The three won races hold three flags each.
    EXPECT_EQ(EventData("P_C1_E1").Chapter().FlagCount(), 9);
    // A chapter is reached through one of its events, so one event from each of the three chapters
    // is enough to add up the total in the header.
    int total = 0;
    for (const char* event : {"P_C1_E1", "P_C2_E1", "P_C3_E1"})
        total += EventData(event).Chapter().TotalFlags();
    EXPECT_EQ(TextOf("physicalFlags"), Format("9/{0}", total));

    // Taken before the press, so that the list's own position is at hand to compare with the
    // stored one.
    const Ref<ScrollView> chapters = WaitFor("physicalChapters")->GetComponent<ScrollView>();
    PressEvent("P_C1_E2");
    // Read straight after the press, before the next screen is waited for: the press itself must
    // have stored where the list stood.
    EXPECT_EQ(Blackboard().Get(Keys::PHYSEVENT_SCROLLERPOS), chapters->NormalisedPosition().x);
    WaitForScreen(PHYSICAL_EVENT_CHALLENGES);
    WaitUntilSettled();
    Shot("physical_event_challenges");
    EXPECT_EQ(Blackboard().TryGet(Keys::SELECTED_EVENT), "P_C1_E2");
    // None of the second event's races is won, so its first is the one selected.
    EXPECT_EQ(Blackboard().TryGet(Keys::SELECTED_RACE), "P_C1_E2_R1");
    EXPECT_EQ(TextOf("physicalEventName"), EventData("P_C1_E2").Name());
    std::vector<std::string> challenges;
    for (const char* card : {"challenge1/challengeText", "challenge2/challengeText", "challenge3/challengeText"})
        challenges.push_back(TextOf(card));
    // The three texts must match, but which card shows which is left open.
    EXPECT_THAT(challenges,
                testing::UnorderedElementsAre("Clear 3 loops with 1 car within 60 seconds",
                                              "Drive 3 laps in under 2 seconds each", "Pump the booster 5 times"));
    EXPECT_TRUE(CanPress(WaitFor("challengesPlay")));

    PressBack();
    WaitForScreen(PHYSICAL_EVENT_SELECT);
}

TEST_F(PhysicalEventsTest, ChaptersOfferPageDotsOnlyWhileTheyScroll) {
    // Reads how far the view can scroll: above 0 when the content is wider than the view, and 0
    // when it fits.
    const auto travel = [this](const char* chapters) {
        return ValueAs<double>(WaitFor(chapters)->GetPeer()->Get("travelX"));
    };
    StartAsReturningPlayer();
    OpenEvents();
    ASSERT_GT(travel("physicalChapters"), 0);
    EXPECT_GT(FindAllVisible("pageDot").size(), 1u) << "the track set's chapters scroll";

    // The city's list lies on another branch of the menus, so the way there goes back through the
    // hub to home.
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    PressBack();
    WaitForScreen(HOME);
    OpenEventList("Vastway City");
    ASSERT_EQ(travel("chapters"), 0) << "the city's two chapters fit";
    EXPECT_TRUE(FindAllVisible("pageDot").empty());
}

TEST_F(PhysicalEventsTest, TheListOpensAtItsStartWithTheRoomBeforeTheFirstChapterInView) {
    StartAsReturningPlayer();
    OpenEvents();
    // Gives a scroll on opening the time to play out, so that the position read is the one at
    // rest.
    StepSeconds(2);
    Shot("physical_events_start");
    const Ref<ScrollView> chapters = WaitFor("physicalChapters")->GetComponent<ScrollView>();
    // If the chapters fitted, position 0 would prove nothing, so the test ends here in that case.
    ASSERT_GT(chapters->Content().Size().x, chapters->GetRect().Size().x);
    EXPECT_EQ(chapters->NormalisedPosition().x, 0);
}

TEST_F(PhysicalEventsTest, TheListOpensWhereItWasLeftOrElseAtTheChapterPlayedLast) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // This event lies in the second chapter, and bringing that chapter into view takes the list to
    // its far end. Hence the 1 expected below when the stored 0 is passed over, while a stored
    // 0.37 is used as it is.
    ApplicationBehaviour::GeneralSave()->SetLastPlayedPhysicalEventId("P_C2_E1");
    struct Case {
        float stored;
        float expected;
    };
    // The list's very start counts as no position.
    for (const Case& row : {Case{0.37f, 0.37f}, Case{0, 1}}) {
        SCOPED_TRACE(row.stored);
        Blackboard().Set(Keys::PHYSEVENT_SCROLLERPOS, row.stored);
        OpenScreen(PHYSICAL_EVENT_SELECT);
        StepSeconds(2);
        EXPECT_NEAR(WaitFor("physicalChapters")->GetComponent<ScrollView>()->NormalisedPosition().x, row.expected,
                    0.01f);
        // Leaves the list, so that the next round opens it again with its own stored position.
        OpenScreen(HOME);
    }
}

TEST_F(PhysicalEventsTest, AWonEventIsCelebratedOnceAndASingleCharacterIsNot) {
    for (const std::string won : {"Shakedown", "S"}) {
        SCOPED_TRACE(won);
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        Blackboard().Set(Keys::LAST_RACE_OF_PHYSICAL_EVENT_WON, won);
        OpenScreen(PHYSICAL_EVENT_SELECT);
        // A few steps are enough for the interstitial to come up, and it is looked for while it
        // would still show.
        Step(5);
        // "Shakedown" has 9 characters and is celebrated; "S" has 1 and is not.
        EXPECT_EQ(FindVisible("interstitial") != nullptr, won.size() > 1);
        // The key goes in both cases, also when nothing was shown, so a later visit does not find
        // the same win again.
        EXPECT_FALSE(Blackboard().ContainsKey(Keys::LAST_RACE_OF_PHYSICAL_EVENT_WON));
        Restart();
    }
}

TEST_F(PhysicalEventsTest, PlayLeadsThroughThePortalAndTheCarsAndRemembersTheEventUnlessItIsTheFirst) {
    // The first-time event goes first: the other is remembered from then on.
    for (const EventPlay& row : FirstAndLaterEvent) {
        SCOPED_TRACE(row.event);
        PlayToThePortalPrompt(row.event);
        // The cast gives access to the steps that are to follow the prompt. It yields null if the
        // prompt was opened with another kind of data, which the assertion catches before the
        // sequence is used.
        const auto sequence = std::dynamic_pointer_cast<NimbraSequentialScreenTransitionData>(
            Screens().GetCurrentTopScreen()->GetUITransitionData());
        ASSERT_TRUE(sequence);
        // For P_C1_E1 nothing is left to do after the prompt; for P_C1_E2 the choice of cars is
        // still to come.
        EXPECT_EQ(sequence->IsEmpty(), !row.choosesCars);
        EXPECT_EQ(ApplicationBehaviour::GeneralSave()->LastPlayedPhysicalEventId(), row.choosesCars ? row.event : "");
        // The first-time event leaves no way back to its challenges; the portal's prompt leads back to the hub.
        const std::vector<NimbraFlowTransitionData>& flow = Contexts().GetCurrentContext()->FlowStack();
        ASSERT_FALSE(flow.empty());
        EXPECT_EQ(flow.back().Identifier,
                  EnumName(row.choosesCars ? PHYSICAL_EVENT_CHALLENGES : PHYSICAL_EVENT_SELECT));
        PressBack();
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Restart();
    }
}

TEST_F(PhysicalEventsTest, AnEventOffersItsFirstRaceNotYetWonAndItsFirstOnceAllAreWon) {
    using enum CareerRaceChallenges;
    // A race counts as won here once the server lists its three challenges for the player.
    const std::map<std::string, std::vector<CareerRaceChallenges>> all = {
        {"P_C1_E1_R1", {LapCount, PumpCountSolo, CarCountLapCount}},
        {"P_C1_E1_R2", {LapCount, HighRPMSolo, PumpCountSolo}},
        {"P_C1_E1_R3", {CarCountLapCount, LowRPMSolo, LapCount}}};
    const struct {
        std::vector<const char*> won;
        const char* offered;
    } cases[] = {{{}, "P_C1_E1_R1"},
                 {{"P_C1_E1_R1"}, "P_C1_E1_R2"},
                 {{"P_C1_E1_R1", "P_C1_E1_R2"}, "P_C1_E1_R3"},
                 {{"P_C1_E1_R1", "P_C1_E1_R2", "P_C1_E1_R3"}, "P_C1_E1_R1"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.offered);
        // Each row holds the wins of the row before it and adds to them. Wins that the server
        // still has from an earlier round are therefore written again with the same values and do
        // not disturb the next case.
        Server().EditPlayer([&](Sandbox::PlayerState& player) {
            for (const char* race : row.won)
                player.loopwayChallenges[race] = all.at(race);
        });
        StartAsReturningPlayer();
        OpenEvents();
        PressEvent("P_C1_E1");
        WaitForScreen(PHYSICAL_EVENT_CHALLENGES);
        // With R1 won the offer is R2, with R1 and R2 won it is R3, and with the three won it goes
        // round to R1 again.
        EXPECT_EQ(Blackboard().TryGet(Keys::SELECTED_RACE), row.offered);
        Restart();
    }
}

TEST_F(PhysicalEventsTest, LinkingThePortalOnItsPromptGoesOnToTheCarsOrStraightOntoTheTrack) {
    for (const EventPlay& row : FirstAndLaterEvent) {
        SCOPED_TRACE(row.event);
        PlayToThePortalPrompt(row.event);
        WaitUntilSettled();
        // Nothing is pressed after this: the prompt has to notice the link and move on by itself.
        ConnectPortal();
        if (row.choosesCars)
            WaitForScreen(PHYSICAL_CAR_SELECT);
        else
            StepUntil("the track-set race", [&] { return Contexts().IsCurrentContext(MetaStateContextType::Loopway); });
        Restart();
    }
}

TEST_F(PhysicalEventsTest, InAWideWindowTheEventsTheirChallengesAndThePortalPromptUseItsWidth) {
    config.settings.window.width = 2400;
    config.settings.window.height = 1080;
    // The size is set first and the game started again after it, so that it comes up in the wide
    // window.
    KillAndRestart();
    FinishFirstEvent();
    StartAsReturningPlayer();
    StandInFor(MetaStateContextType::Loopway);
    OpenEvents();
    EXPECT_GT(ScreenRectOf(FindVisible("physicalChapters")).Max().x, 2300) << "the chapters run across the window";

    PressEvent("P_C1_E2");
    WaitForScreen(PHYSICAL_EVENT_CHALLENGES);
    WaitUntilSettled();
    const Rect first = ScreenRectOf(FindVisible("challenge1")), last = ScreenRectOf(FindVisible("challenge3"));
    // Compares the margin on the left with the one on the right. A row from 400 to 2000 leaves 400
    // on both sides of a window 2400 wide; a difference of 2 is let through.
    EXPECT_NEAR(first.min.x, 2400 - last.Max().x, 2) << "the challenges stand in the middle";

    Press("challengesPlay");
    WaitForScreen(CONNECT_LOOPWAY);
    WaitUntilSettled();
    Shot("connect_loopway_wide");
    const Rect prompt = ScreenRectOf(FindVisible("ConnectLayout"));
    EXPECT_NEAR(prompt.min.x, 2400 - prompt.Max().x, 2) << "the portal and its buttons stand in the middle";
}

TEST_F(PhysicalEventsTest, PlayWaitsForEnoughScannedCarsAndAPortalScanUnlocksIt) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // Clears the selected event and race, so that what the car choice asks for does not hang on an
    // earlier selection.
    Blackboard().UnSet(Keys::SELECTED_EVENT);
    Blackboard().UnSet(Keys::SELECTED_RACE);
    OpenCarSelect(std::nullopt);
    Shot("physical_car_select_locked");
    EXPECT_FALSE(FindVisible("physicalPlay"));
    EXPECT_TRUE(FindVisible("physicalPlayLocked"));
    EXPECT_EQ(TextOf("scanToPlay"), "Scan 1 more to play");
    EXPECT_EQ(ScannedCards(), 0);

    // Without a portal the choice of cars asks for it, and steps aside once it is linked.
    EXPECT_TRUE(IsOnScreen(CONNECT_LOOPWAY));
    ConnectPortal();
    // The prompt lies over the car choice as a modal, so the car is put on the portal only once no
    // modal is left.
    StepUntil("the prompt to go", [&] { return !Screens().HasModals(); });
    WaitUntilSettled();
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first));
    WaitForScreen(CAR_SCANNED);
    WaitForScreen(CAR_CEREMONY_SCREEN);
    Press("next");
    // The ceremony leads back to the car choice, where the scan has raised the count from 0 to 1
    // and so opened play.
    WaitForScreen(PHYSICAL_CAR_SELECT);
    WaitFor("physicalPlay");
    Shot("physical_car_select");
    EXPECT_FALSE(FindVisible("scanToPlay"));
    EXPECT_EQ(ScannedCards(), 1);
}

TEST_F(PhysicalEventsTest, PlayStartsTheSequencesMiniGameOnlyWhenTheServerAgrees) {
    StartAsReturningPlayer();
    GiveToyCar();
    Restart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // Without a portal the choice of cars asks for it.
    ConnectPortal();
    // The campaign's sequence names no mini-game, and steps on without asking.
    OpenCarSelect(std::nullopt);
    Press("physicalPlay");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    // Checked before the mini-game part below, whose presses do make such calls.
    EXPECT_TRUE(Server().Calls(BackendEvents::MiniGameStart).empty());

    // Refuses a single call, so the first press below fails and the second goes through.
    Server().Disrupt(BackendEvents::MiniGameStart, Fault::Refuse, 1);
    OpenCarSelect(MiniGames::FreePlay);
    Press("physicalPlay");
    EXPECT_FALSE(AnswerMessageBox().empty());
    // After the refusal the play button has to come back, or the player could not try again.
    WaitFor("physicalPlay");
    EXPECT_TRUE(IsOnScreen(PHYSICAL_CAR_SELECT));

    Press("physicalPlay");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    const std::vector<Platform::Json> calls = Server().Calls(BackendEvents::MiniGameStart);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().at("miniGame"), "FreePlay");
    // The choice of cars keeps no way back to itself: back leads to where the sequence started.
    const std::optional<NimbraFlowTransitionData> back = Contexts().GetCurrentContext()->PopFlowStack();
    // Popping takes the entry off the stack that leads back, so it is done at the very end.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Identifier, EnumName(PHYSICAL_PLAY_SELECTION));
}

} // namespace
} // namespace Testing
