/*
 * Plays the showdown screens from the team choice through activities, tiers and claims to the
 * final reward, and checks what is on screen against the client's showdown data and the calls
 * recorded by the sandbox server. The shared fixture opens the screens and reads tiers and cards
 * by object name; two fixtures derived from it vary the window's shape and leave out the content
 * download. Tests end a showdown by advancing the clock three days or by a debug command, and the
 * client learns of it through an answer from the server. Many steps press twice on purpose and
 * then count the calls, since a claim or a choice must reach the server once.
 */
#include "app/metastate/nimbra_sequentials_helper.h"
#include "backend/backend_fixture.h"
#include "backend/server/debug_command.h"
#include "carview/factory/car_factory.h"
#include "carview/showroom/garage.h"
#include "carview/showroom/showdown_3d_showroom_container.h"
#include "engine/cameras/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/showdowns/showdown_data.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/showdowns/showdown_activity_representation_view_behaviour.h"
#include "progression/showdowns/showdown_activity_tier_view_behaviour.h"
#include "progression/showdowns/showdown_progress_tracker_representation_view_behaviour.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using Sandbox::PlayerState;
using State = ShowdownManager::State;

/// The game's showdown screens against the sandbox, whose clock starts half a day into a showdown of the Foxes and
/// the Sharks.
class ShowdownScreensTest : public BackendTest {
protected:
    /// The player boots with these gems.
    void StartWithGems(int gems) {
        // The balance is set on the server before the start, so the game never shows the player an
        // older one.
        SetGems(gems);
        StartAsReturningPlayer();
    }

    static ShowdownManager& Showdowns() { return *PlayerInventory::ShowdownManager(); }
    // Tests call this afresh for each read, because the active showdown changes when the next one
    // takes over.
    static const ShowdownInstanceData& Active() { return Showdowns().ActiveShowdown(); }

    /// The way from the home screen's showdown card for a player without a team: the introduction the first time,
    /// the choice, then the overview.
    void OpenTeamChoiceFromHome() {
        WaitForScreen(ScreenEnums::HOME);
        WaitUntilSettled();
        Press("showdownCard/showdownButton");
        // Which of the two screens comes first depends on whether the player has seen the
        // introduction, so either ends the wait.
        StepUntil("the showdown's way in", [&] {
            return IsOnScreen(ScreenEnums::FTUE_SHOWDOWN_EVENT) || IsOnScreen(ScreenEnums::SHOWDOWN_TEAM_SELECT);
        });
        PassIntroduction();
    }

    /// The same sequence, opened from wherever the player is.
    void OpenTeamChoice() {
        // The first screen is taken off the sequence and opened with the rest of it, so that the
        // introduction can hand over to the team choice.
        const ScreenSequence sequence = NimbraSequentialsHelper::CreateShowdownTeamSequence();
        OpenScreen(sequence->Pop(), sequence);
        PassIntroduction();
    }

    // Does nothing when the team choice is already showing, so both ways in can call it without
    // knowing which screen came up.
    void PassIntroduction() {
        WaitUntilSettled();
        if (IsOnScreen(ScreenEnums::FTUE_SHOWDOWN_EVENT)) {
            Press(FindAllVisible("pageDot").back());
            Press("dismiss");
            WaitForScreen(ScreenEnums::SHOWDOWN_TEAM_SELECT);
            WaitUntilSettled();
        }
    }

    void OpenActivities() {
        OpenScreen(ScreenEnums::SHOWDOWN_ACTIVITIES);
        WaitUntilSettled();
    }

    // Changes the balance that the sandbox server holds; nothing is written to the client's own
    // inventory here.
    static void SetGems(int gems) {
        Server().EditPlayer([=](PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = gems; });
    }

    /// Which of a tier's overlays shows: "open", "buy" or "behind".
    std::string TierLook(std::string_view tier) const {
        // "open" is the answer when neither overlay is found, which is also the case for a tier
        // that is not on screen. The activities screen therefore has to be showing before the
        // result means anything.
        const std::string name(tier);
        if (FindVisible(name + "/locked"))
            return "buy";
        if (FindVisible(name + "/lockedBehind"))
            return "behind";
        return "open";
    }

    // Listed from the cheapest tier up, the order in which they are unlocked.
    std::vector<std::string> TierLooks() const {
        return {TierLook("bronze"), TierLook("silver"), TierLook("gold"), TierLook("platinum")};
    }

    /// Presses twice in one frame, as a quick double tap would.
    void DoublePress(std::string_view name) { DoublePress(WaitFor(name)); }
    void DoublePress(const Ref<SceneObject>& control) {
        // The second click goes to the control's position instead of through Press, so it does not
        // depend on the control still accepting a press by name. The control must not be null.
        Press(control);
        Click(control->GetRect().ScreenRect().Center());
    }

    // Gives an empty list for a tier that is not visible. Otherwise inactive cards are included,
    // and callers that want the shown ones must filter them.
    std::vector<Ref<ShowdownActivityRepresentationViewBehaviour>> Cards(std::string_view tier) const {
        const Ref<SceneObject> line = FindVisible(tier);
        return line ? line->GetComponent<ShowdownActivityTierViewBehaviour>()->ActivityCards()
                    : std::vector<Ref<ShowdownActivityRepresentationViewBehaviour>>{};
    }

    /// A part of the card in a tier's slot, when it shows.
    Ref<SceneObject> CardPart(std::string_view tier, size_t slot, std::string_view part) const {
        // A slot past the end gives null, just as a part that is not found does, so a test can
        // expect a part to be absent without checking the slot first.
        const auto cards = Cards(tier);
        if (slot >= cards.size())
            return nullptr;
        // Part names repeat from card to card, so the search stays below the one card and cannot
        // return a neighbour's part.
        for (const Ref<SceneObject>& object : cards[slot]->GetObject().Subtree(false)) {
            if (object->Name() == part)
                return object;
        }
        return nullptr;
    }

    /// The ids of the activities that a tier's shown cards hold, in slot order.
    std::vector<std::string> ShownActivities(std::string_view tier) const {
        std::vector<std::string> shown;
        // A place without an activity leaves its card inactive, and such a card is passed over
        // before its data is read.
        for (const auto& card : Cards(tier)) {
            if (card->GetObject().ActiveInHierarchy())
                shown.push_back(card->Data().ID());
        }
        return shown;
    }
};

TEST_F(ShowdownScreensTest, APlayerChoosesATeamAndWorksThroughTheActivitiesAndTheirTiers) {
    // Exactly the price of the silver tier, which is read as 10 further down, so the purchase
    // works without gems to spare.
    StartWithGems(10);
    OpenTeamChoiceFromHome();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"FOXES", "SHARKS"}));
    // The cast cuts off the fraction, so a score of 1234.9 is expected to show as 1234.
    EXPECT_EQ(TextOf("teamOne/points"), std::to_string(static_cast<int>(Active().TeamA.Score)));
    Shot("showdown_team_select");

    // Both presses land on the same team button, and the single ShowdownStart call below shows
    // that the second one joins nothing.
    DoublePress("team2");
    WaitForScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownStart).size(), 1);
    EXPECT_EQ(Active().ChosenTeam.Team, ShowdownTeams::Sharks);
    WaitUntilSettled();
    EXPECT_EQ(TextOf("leftTeam/name"), "FOXES");
    EXPECT_EQ(TextOf("rightTeam/name"), "SHARKS");
    StepSeconds(3);
    Shot("showdown_overview");

    Press("activities");
    WaitForScreen(ScreenEnums::SHOWDOWN_ACTIVITIES);
    WaitUntilSettled();
    // Bronze is open from the start, silver is the next for sale, and the two after it wait behind
    // it.
    EXPECT_THAT(TierLooks(), testing::ElementsAre("open", "buy", "behind", "behind"));
    EXPECT_EQ(TextOf("silver/price"), "10");
    EXPECT_EQ(TextOf("gold/priceBehind"), "20");
    // Establishes that nothing can be claimed yet, so the claim that appears after two races comes
    // from those races.
    EXPECT_FALSE(FindVisible("bronze/claim"));
    Shot("showdown_activities");

    RaceOnce();
    RaceOnce();
    WaitFor("bronze/claim");
    Shot("showdown_activity_claimable");
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    // The claim has to pay 200 coins and reach the server once, although it is pressed twice.
    DoublePress(CardPart("bronze", 0, "claim"));
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownActivityClaim).size(), 1);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins + 200);
    // The rewards may take more than one page, so "next" is pressed until the activities are back
    // instead of a fixed number of times.
    while (!IsOnScreen(ScreenEnums::SHOWDOWN_ACTIVITIES)) {
        Press("next");
        WaitUntilSettled();
    }
    EXPECT_TRUE(CardPart("bronze", 0, "claimed"));
    EXPECT_FALSE(CardPart("bronze", 0, "claim"));

    Press("silver/buy");
    // The data changes first and the overlay goes afterwards, so both are awaited before the looks
    // are compared.
    StepUntil("the unlock", [&] { return Active().LatestActivityTier == Tiers::Silver; });
    WaitUntilGone("silver/locked");
    // Each unlock moves the offer one tier along: gold goes from "behind" to "buy", and platinum
    // still waits.
    EXPECT_THAT(TierLooks(), testing::ElementsAre("open", "open", "buy", "behind"));
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownActivityTierUnlock).size(), 1);
    Shot("showdown_tier_unlocked");

    // The clock stands half a day into the showdown, and three more days take it past the end. The
    // request after it gives the server a chance to tell the client.
    clock->Advance(std::chrono::days(3));
    Await(Backend().Send(RequestSaveData{}));
    StepUntil("the end", [] { return Showdowns().GetShowdownState() == State::FinishedClaimable; }, 60);
    WaitFor("claimButton");
    Shot("showdown_over");
    const int coinsBefore = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    // Worked out before the claim, while the active showdown is still the one that ended. Either
    // team may have the higher score, so the test accepts both outcomes and checks the reward that
    // belongs to each.
    const bool won = Active().ChosenTeam.Score > Active().RivalTeam.Score;
    DoublePress("claimButton");
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownEnd).size(), 1);
    if (won)
        EXPECT_TRUE(PlayerInventory::DoesPlayerOwnCar(Active().ChosenTeam.WinnerRewards.begin()->first, false, true));
    else
        EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coinsBefore + 1000) << "the losers' reward";
    Shot("showdown_end_prize");
}

TEST_F(ShowdownScreensTest, TheTeamChoiceOfCarTeamsNamesThePrizeCarsAndAShowdownThatEndsSendsThePlayerHome) {
    StartAsReturningPlayer();
    // Moves on from the Foxes and the Sharks to the showdown after theirs, whose teams stand for
    // cars.
    clock->Advance(std::chrono::days(3));
    Await(Backend().Send(RequestSaveData{}));
    StepUntil("the showdown of two cars", [] { return Active().TeamA.Team == ShowdownTeams::Thunderhoof; }, 60);
    OpenTeamChoice();
    // Goes from the team to its prize, from there to the car's data, and puts the short model name
    // in capitals as the screen does. It needs a team whose prize exists.
    const auto carName = [](const ShowdownTeamInstanceData& team) {
        return ToUpper(CarData(ShowdownTeamData(team).Prize()->Type, CarInstanceType::Digital).ModelShortName());
    };
    EXPECT_EQ(TextOf("prizeCarOne"), carName(Active().TeamA));
    EXPECT_EQ(TextOf("prizeCarTwo"), carName(Active().TeamB));
    EXPECT_TRUE(FindVisible("teamOne/versus")) << "a car team has no mascot";
    EXPECT_FALSE(FindVisible("teamOne/silhouette"));
    EXPECT_TRUE(FindVisible("beamsA"));
    Shot("showdown_team_select_cars");

    // The showdown ends while its team choice is on screen, and the game has to go home without a
    // press from the player.
    DebugCommand end;
    end.commandType = DebugCommands::EndShowdown;
    ASSERT_TRUE(Await(Backend().Send(end))->Succeeded());
    WaitForScreen(ScreenEnums::HOME);
    // Being on the home screen is not enough: the team choice must also have left the flow stack,
    // or going back would open it again.
    EXPECT_THAT(FrontendMetaStateContext::Current()->FlowStack(),
                testing::Not(testing::Contains(testing::Field(&NimbraFlowTransitionData::Identifier,
                                                              EnumName(ScreenEnums::SHOWDOWN_TEAM_SELECT)))))
        << "no way back to a showdown that is over";
}

TEST_F(ShowdownScreensTest, ATierOpenedElsewhereOpensOnTheShownScreenAndOnlyTheNextOneIsForSale) {
    // One gem short of the 10 that the silver tier costs.
    StartWithGems(9);
    JoinShowdown(ShowdownTeams::Foxes);
    OpenActivities();
    ASSERT_THAT(TierLooks(), testing::ElementsAre("open", "buy", "behind", "behind"));
    Press("silver/buy");
    // Pressing buy brings up a message about gems, and cancelling it must leave the server without
    // an unlock request.
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Cancel), testing::HasSubstr(Localise("MsgBoxHeader_Hard")));
    EXPECT_TRUE(Server().Calls(BackendEvents::ShowdownActivityTierUnlock).empty()) << "too few gems to ask";

    SetGems(100);

    // The request names no tier, so each one opens the next in line. The expected looks therefore
    // shift by one place per round, until nothing is left to buy.
    for (const auto& expected : {std::vector<std::string>{"open", "open", "buy", "behind"},
                                 std::vector<std::string>{"open", "open", "open", "buy"},
                                 std::vector<std::string>{"open", "open", "open", "open"}}) {
        // Sent past the screen's own button, so the shown tiers can follow only by noticing the
        // changed data.
        ASSERT_TRUE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
        StepUntil("the tiers to follow", [&] { return TierLooks() == expected; });
    }
    EXPECT_TRUE(FindAllVisible("buy").empty());
}

TEST_F(ShowdownScreensTest, TheTiersFillTheScreenUnderTheShowdownAndTheirCardsShareTheirLines) {
    StartAsReturningPlayer();
    JoinShowdown(ShowdownTeams::Foxes);
    OpenActivities();
    const Rect screen = ScreenRectOf(FindVisible("ShowdownActivitiesScreen"));
    const Rect panel = ScreenRectOf(FindVisible("showdownPanel"));
    // Y grows upwards here, so min.y is a lower edge. The walk starts at the foot of the panel,
    // and each tier's top may not rise above the lower edge before it.
    float above = panel.min.y;
    for (const std::string tier : {"bronze", "silver", "gold", "platinum"}) {
        SCOPED_TRACE(tier);
        const Rect line = ScreenRectOf(FindVisible(tier));
        EXPECT_LE(line.Max().y, above) << "each tier stands under the one before";
        EXPECT_NEAR(line.min.x, panel.min.x, 1);
        EXPECT_NEAR(line.Max().x, panel.Max().x, 1) << "as wide as the showdown above";
        above = line.min.y;
    }
    EXPECT_LT(above - screen.min.y, 40) << "the last tier reaches the foot of the screen";

    // Found from left to right, so the last slot is the one that must touch the right end of the
    // line.
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("bronze/slot");
    ASSERT_FALSE(cards.empty());
    EXPECT_NEAR(ScreenRectOf(cards.back()).Max().x, ScreenRectOf(FindVisible("bronze")).Max().x, 1)
        << "the cards of a tier share its whole line";
    const Rect go = ScreenRectOf(FindVisible("bronze/slot/go"));
    // The texts and the bar of a card have to leave its button free, whatever their length.
    for (const std::string part : {"name", "description", "barHolder", "progress", "coins", "points"}) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(Overlap(ScreenRectOf(FindVisible("bronze/slot/" + part)), go));
    }
    EXPECT_FALSE(
        Overlap(ScreenRectOf(FindVisible("bronze/slot/coins")), ScreenRectOf(FindVisible("bronze/slot/points"))));
}

TEST_F(ShowdownScreensTest, EachTierShowsTheFourActivitiesAtItsPlacesAndOnlyThoseThatAShorterListHas) {
    // Pays for all three unlocks below, of which silver takes 10 and gold 20.
    StartWithGems(70);
    JoinShowdown(ShowdownTeams::Foxes);
    for (int tier = 0; tier < 3; ++tier)
        ASSERT_TRUE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
    OpenActivities();
    const std::vector<std::string> tiers = {"bronze", "silver", "gold", "platinum"};
    // Reads the expected ids from the showdown itself, so the test does not depend on which
    // activities were drawn. For silver, sent(4, 4) gives the ids at places 4 to 7.
    const auto sent = [](size_t first, size_t count) {
        std::vector<std::string> ids;
        for (size_t index = first; index < first + count; ++index)
            ids.push_back(Active().Activities.at(index).Id);
        return ids;
    };
    // The loops below read places 0 to 15, four for each of the four tiers.
    ASSERT_EQ(Active().Activities.size(), 16);
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
        SCOPED_TRACE(tiers[tier]);
        EXPECT_EQ(ShownActivities(tiers[tier]), sent(4 * tier, 4));
        const auto cards = Cards(tiers[tier]);
        // Starts at the second slot, since each card is compared with its left neighbour.
        for (size_t slot = 1; slot < cards.size(); ++slot) {
            EXPECT_GT(ScreenRectOf(cards[slot]->GetObject()).min.x, ScreenRectOf(cards[slot - 1]->GetObject()).Max().x)
                << "slot " << slot << " stands right of the one before";
        }
        // Four cards share this path and the lookup gives the text of the last, hence the 3 in the
        // index: for silver it is activity 4 * 1 + 3 = 7.
        EXPECT_EQ(TextOf(tiers[tier] + "/slot/description"),
                  ShowdownActivityData(Active().Activities.at(4 * tier + 3)).Description());
    }
    Shot("showdown_activities_all_tiers");

    // A server that leaves a place empty, sends only six, and puts an activity where its place says.
    ServerShowdownUpdate update = Await(Showdowns().RequestSync())->ServerStateUpdate->showdownUpdate;
    // Place 12 is the first of platinum, 4 * 3 + 0. The id is copied before the list is cut to
    // six, which removes that place.
    const std::string platinum = update.activities.at(12).id;
    update.activities.resize(6);
    // Place 1 is bronze's second and place 5 is silver's second. Bronze is left with places 0, 2
    // and 3, and silver with place 4 and the platinum activity.
    update.activities[1].id.clear();
    update.activities[5].id = platinum;
    const std::vector<std::string> kept = {update.activities[0].id, update.activities[2].id, update.activities[3].id};
    // Handed straight to the manager, so the server still has the full list and a later sync can
    // bring it back.
    Showdowns().FullUpdate(update);
    Step();
    Shot("showdown_activities_fewer");
    EXPECT_EQ(ShownActivities("bronze"), kept);
    // The activity shows in silver because of its place in the list, although its id came from
    // platinum.
    EXPECT_EQ(ShownActivities("silver"), (std::vector<std::string>{update.activities[4].id, platinum}));
    EXPECT_TRUE(ShownActivities("gold").empty());
    EXPECT_TRUE(ShownActivities("platinum").empty());

    // The prize that the platinum activity paid leaves with it.
    ASSERT_TRUE(Catalogue().ShowdownActivities.at(platinum).Rewards.contains(RewardKey(Currencies::ShowdownPrize)));
    EXPECT_TRUE(CardPart("silver", 1, "prize"));
    EXPECT_FALSE(CardPart("silver", 1, "coins"));
    // The sync puts the usual activity back into the same slot. The card must drop the prize it
    // showed and bring back the coins, instead of keeping parts from its previous content.
    ASSERT_TRUE(Await(Showdowns().RequestSync())->Succeeded());
    Step();
    EXPECT_EQ(ShownActivities("silver"), sent(4, 4));
    EXPECT_FALSE(CardPart("silver", 1, "prize"));
    EXPECT_TRUE(CardPart("silver", 1, "coins"));
}

TEST_F(ShowdownScreensTest, LeavingWhileATierOpensOrAClaimPlaysLeavesTheShowdownUsable) {
    StartWithGems(100);
    JoinShowdown(ShowdownTeams::Sharks);
    OpenActivities();
    Press("silver/buy");
    // Waits for the data alone and not for the screen to settle, so that leaving can cut into the
    // tier's opening.
    StepUntil("the unlock", [&] { return Active().LatestActivityTier == Tiers::Silver; });
    PressBack();
    WaitUntilSettled();
    EXPECT_FALSE(IsOnScreen(ScreenEnums::SHOWDOWN_ACTIVITIES));

    RaceOnce();
    RaceOnce();
    OpenActivities();
    EXPECT_THAT(TierLooks(), testing::ElementsAre("open", "open", "buy", "behind"));
    // Back follows the claim at once, before the reward screen is waited for, and the claim still
    // has to go through.
    Press(CardPart("bronze", 0, "claim"));
    PressBack();
    WaitUntilSettled();
    // The manager holds a result here while a claim is under way, and its absence marks the end of
    // the claim.
    StepUntil("the claim to end", [] { return !Showdowns().ShowdownClaimRequestResult; });
    EXPECT_TRUE(Active().Activities.front().Claimed);
}

TEST_F(ShowdownScreensTest, AClaimPressedJustAfterTheShowdownEndedFailsQuietlyAndTheGameCatchesUp) {
    StartAsReturningPlayer();
    JoinShowdown(ShowdownTeams::Sharks);
    RaceOnce();
    RaceOnce();
    OpenActivities();
    WaitFor("bronze/claim");
    // Kept as a value, to be compared with the score after the refusal.
    const float score = Active().ChosenTeam.Score;
    // No request follows the clock, so the client has not heard of the end and still offers the
    // claim.
    clock->Advance(std::chrono::days(3));

    Press(CardPart("bronze", 0, "claim"));
    StepUntil("the claim to end", [] { return !Showdowns().ShowdownClaimRequestResult; });
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "no error is shown";
    // The claim did reach the server, so the activity stays unclaimed because of the answer and
    // not because the press was ignored.
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownActivityClaim).size(), 1);
    EXPECT_FALSE(Active().Activities.front().Claimed);
    EXPECT_GT(Active().ChosenTeam.Score, score) << "the refusal brought the final scores";
    EXPECT_EQ(Showdowns().GetShowdownState(), State::FinishedClaimable);
}

TEST_F(ShowdownScreensTest, AnActivityLeadsToItsEventsWhoseBackButtonLeadsHome) {
    StartAsReturningPlayer();
    JoinShowdown(ShowdownTeams::Sharks);
    OpenActivities();
    // The button leads to the event selection for a city activity, so the first one has to be of
    // that kind for the rest to hold.
    ASSERT_EQ(Catalogue().ShowdownActivities.at(Active().Activities.front().Id).ActivityCategory,
              MissionCategories::City);
    Press(CardPart("bronze", 0, "go"));
    WaitForScreen(ScreenEnums::EVENT_SELECT);
    WaitUntilSettled();
    // The way back skips the activities screen that the player came from and ends at home.
    PressBack();
    WaitForScreen(ScreenEnums::HOME);
}

TEST_F(ShowdownScreensTest, EachJoinButtonWearsTheColourOfItsOwnTeam) {
    StartAsReturningPlayer();
    OpenTeamChoice();
    StepSeconds(1);
    for (const auto& [button, plate] : {std::pair{"team1", "teamOne/plate"}, {"team2", "teamTwo/plate"}}) {
        const Color team = WaitFor(plate)->GetComponent<Image>()->GetColor();
        // The button's colour comes from its peer and the plate's from its Image, so both are
        // turned into hex text to compare them.
        EXPECT_EQ(ValueAs<Color>(WaitFor(button)->GetPeer()->Get("color")).ToHex(), team.ToHex()) << button;
    }
    // If both plates had one colour, the loop above would pass even with the buttons swapped.
    EXPECT_NE(WaitFor("teamOne/plate")->GetComponent<Image>()->GetColor().ToHex(),
              WaitFor("teamTwo/plate")->GetComponent<Image>()->GetColor().ToHex());
    Shot("showdown_team_select_join");
}

TEST_F(ShowdownScreensTest, AnActivityOfUpgradesLeadsToTheGarageWhoseBackButtonLeadsHome) {
    StartWithGems(100);
    JoinShowdown(ShowdownTeams::Sharks);
    // All tiers are opened first, because the activity that is looked for may stand in any of
    // them.
    for (int tier = 0; tier < 3; ++tier)
        ASSERT_TRUE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
    OpenActivities();
    Ref<SceneObject> go;
    for (const std::string tier : {"bronze", "silver", "gold", "platinum"}) {
        const auto cards = Cards(tier);
        // The search ends at the first match: once a button is found, the slot loop does not run
        // for the remaining tiers.
        for (size_t slot = 0; slot < cards.size() && !go; ++slot) {
            // The test for being active comes first, so that data is read from cards in use and
            // not from empty places.
            if (cards[slot]->GetObject().ActiveInHierarchy() &&
                Catalogue().ShowdownActivities.at(cards[slot]->Data().ID()).Name == "MISSION_UpgradeD")
                go = CardPart(tier, slot, "go");
        }
    }
    ASSERT_TRUE(go) << "no activity of upgrades is on show";
    Press(go);
    WaitForScreen(ScreenEnums::GARAGE_CAR_SELECT);
    WaitUntilSettled();
    PressBack();
    WaitForScreen(ScreenEnums::HOME);
}

TEST_F(ShowdownScreensTest, TheTrackerMarksEachRewardOnceHoweverOftenItIsSetAndClaimsOnce) {
    StartAsReturningPlayer();
    JoinShowdown(ShowdownTeams::Foxes);
    DebugCommand points;
    points.commandType = DebugCommands::AddShowdownPoints;
    // Enough to pass the first two thresholds and not the third, as the claim and the next target
    // below show.
    points.data = DebugCommand::Data{.amount = 45};
    ASSERT_TRUE(Await(Backend().Send(points))->Succeeded());

    // The tracker is shown by itself, so the test feeds it the data and can do so as often as it
    // likes.
    Show("showdowns/PointsTracker");
    const auto tracker = WaitFor("tracker")->GetComponent<ShowdownProgressTrackerRepresentationViewBehaviour>();
    const size_t thresholds =
        Catalogue().ShowdownProgressTrackers.at(Active().ProgressTrackerId).ProgressRewards.size();
    // Setting the same data again must replace the dots and not add to them. With leftovers, the
    // count would grow with each round.
    for (int i = 0; i < 3; ++i) {
        tracker->SetData(ShowdownData(Active()).ProgressTrackerData());
        Step();
        EXPECT_EQ(FindAllVisible("tracker/dot").size(), thresholds) << "after setting it " << i + 1 << " times";
    }
    EXPECT_EQ(TextOf("tracker/currentPoints"), "45");
    Shot("showdown_points_tracker");

    // Each reward's ring stands at its threshold's share of the bar, with room between neighbours however close
    // their thresholds are.
    const auto& rewards = Catalogue().ShowdownProgressTrackers.at(Active().ProgressTrackerId).ProgressRewards;
    const Rect bar = ScreenRectOf(FindVisible("tracker/bar"));
    std::vector<Rect> rings;
    for (const Ref<SceneObject>& ring : FindAllVisible("tracker/ring"))
        rings.push_back(ScreenRectOf(ring));
    // Sorted by left edge, so that ring i belongs to reward i whatever order the lookup gave. The
    // size check after it keeps the shared index within both lists.
    std::ranges::sort(rings, {}, [](const Rect& ring) { return ring.min.x; });
    ASSERT_EQ(rings.size(), rewards.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        // The last threshold stands for the full bar. With 30 against a last one of 120 the share
        // is 0.25, so a bar that starts at 100 and is 400 wide expects its ring centred on 200.
        // The cast keeps the division from dropping the fraction.
        const float share = static_cast<float>(rewards[i].Threshold) / rewards.back().Threshold;
        EXPECT_NEAR(rings[i].Center().x, bar.min.x + share * bar.size.x, 1) << "the ring of " << rewards[i].Threshold;
        // The first ring has no neighbour on its left to keep a distance from.
        if (i > 0)
            EXPECT_GE(rings[i].min.x - rings[i - 1].Max().x, 8)
                << "between " << rewards[i - 1].Threshold << " and " << rewards[i].Threshold;
    }

    // Emptied first, so that the list holds nothing but what the claim adds.
    PlayerInventory::PendingNotifications().Rewards.clear();
    DoublePress("tracker/claim");
    StepUntil("the claim to end", [] { return !Showdowns().ShowdownClaimRequestResult; });
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownProgressTrackerClaim).size(), 1);
    // One claim pays the rewards of both thresholds passed, in either order, and the second press
    // adds no further pair.
    EXPECT_THAT(PlayerInventory::PendingNotifications().Rewards,
                testing::UnorderedElementsAre(RewardData(Currencies::Soft, 500), RewardData(Currencies::Hard, 15)));

    // With nothing left to claim, the reward beside the next threshold is the one that it brings.
    tracker->SetData(ShowdownData(Active()).ProgressTrackerData());
    Step();
    // Rewards 0 and 1 are claimed, so the next target is the one at index 2.
    EXPECT_EQ(TextOf("tracker/nextTarget"), Localise("SHOWDOWN_Next_Reward", rewards[2].Threshold));
    const auto shown = WaitFor("tracker/claimReward")->GetComponent<RewardRepresentationViewBehaviour>();
    EXPECT_EQ(shown->Data(), RewardData(rewards[2].Reward, rewards[2].RewardCount));
}

/// The overview in a window of one shape, from 16:9 to 20:9.
class ShowdownOverviewShapeTest : public ShowdownScreensTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Set in the constructor, so that the size is in place before the test body starts the game.
    ShowdownOverviewShapeTest() { std::tie(config.settings.window.width, config.settings.window.height) = GetParam(); }

    static Garage& Stage() { return *FrontendMetaStateContext::Current()->Garage(); }

    /// How much of the window's width a prize car covers, from 0 at its left edge to 1 at its right.
    static std::pair<float, float> Across(const Ref<SceneObject>& car) {
        const Camera& camera = *FrontendMetaStateContext::Current()->Showdown3DShowroomContainer()->ShowdownCamera();
        // Starts inside out, with the left edge at 1 and the right edge at 0, so the corners widen
        // it as they come. Values are not clamped: a corner at -0.1 gives a left edge of -0.1,
        // which tells the caller that the car is cut off.
        std::pair<float, float> across{1, 0};
        for (const Ref<Renderer>& part : car->GetComponentsInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            // The three bits of the number pick the smaller or larger x, y and z. Corner 5, for
            // example, has bits 1 and 4 set and takes max x, min y and max z. All eight are
            // needed, since perspective can make any of them the outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z);
                const float x = camera.WorldToViewportPoint(point).x;
                across = {std::min(across.first, x), std::max(across.second, x)};
            }
        }
        return across;
    }
};

TEST_P(ShowdownOverviewShapeTest, BothPrizeCarsStandWholeAtEveryScoreAndTheCameraLeansTowardsTheLeader) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    // A showdown that began a second ago, so that no team has points but the player's.
    ASSERT_TRUE(Command(DebugCommands::StartShowdown)->Succeeded());
    // Copied once, since the lambda leaves and joins showdown teams again and again.
    const ShowdownTeams teamA = Active().TeamA.Team, teamB = Active().TeamB.Team;
    // Leaving first lets the player change sides between cases, and the points are added after
    // joining so that they count for the new team. With 0 points the command is skipped. A failed
    // ASSERT in here ends the lambda and not the test.
    const auto score = [&](ShowdownTeams team, int points) {
        ASSERT_TRUE(Command(DebugCommands::LeaveShowdown)->Succeeded());
        JoinShowdown(team);
        if (points)
            ASSERT_TRUE(Command(DebugCommands::AddShowdownPoints, {.amount = points})->Succeeded());
    };
    score(teamA, 0);
    // The level case needs both scores at zero, and they are sums of points that cannot be told
    // apart later.
    ASSERT_EQ(Active().TeamA.Score + Active().TeamB.Score, 0);
    OpenScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
    WaitUntilSettled();
    StepUntil("both prize cars on the stage", [] { return Stage().ShowdownLeftCar() && Stage().ShowdownRightCar(); });
    StepSeconds(2.5);

    const struct {
        ShowdownTeams team;
        int points;
        std::string_view name;
    } scores[] = {{teamA, 0, "level"}, {teamA, 50, "left_has_all"}, {teamB, 50, "right_has_all"}};
    for (const auto& each : scores) {
        score(each.team, each.points);
        // Gives the stage time to follow the new score before the cars are measured.
        Step(2);
        const auto [leftFrom, leftTo] = Across(Stage().ShowdownLeftCar());
        const auto [rightFrom, rightTo] = Across(Stage().ShowdownRightCar());
        // The outer edges are what could leave the window: the left car's left side and the right
        // car's right side.
        EXPECT_GE(leftFrom, 0) << each.name;
        EXPECT_LE(rightTo, 1) << each.name;
        // Where the noses meet moves away from the leader, whose car stands nearer the middle.
        const float meeting = (leftTo + rightFrom) / 2;
        // If the left car ends at 0.62 and the right one starts at 0.60, they meet at 0.61, which
        // fits a lead of the left team. A level score allows 0.01 to either side of the middle,
        // while a lead has to move the meeting point by more than 0.05.
        if (each.points == 0)
            EXPECT_NEAR(meeting, 0.5f, 0.01f);
        else if (each.team == teamA)
            EXPECT_GT(meeting, 0.55f) << each.name;
        else
            EXPECT_LT(meeting, 0.45f) << each.name;
        Shot(fmt::format("showdown_overview_{}x{}_{}", GetParam().first, GetParam().second, each.name));
    }
}

// The shapes are 16:9, 18:9 and 20:9. The last argument names each run after its size, such as
// 1280x720.
INSTANTIATE_TEST_SUITE_P(Windows, ShowdownOverviewShapeTest,
                         testing::Values(std::pair(1280, 720), std::pair(2160, 1080), std::pair(1600, 720)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

/// A player who passed over the content download at the start, which the prize cars of the showdown need.
class ShowdownScreensWithoutDownloadsTest : public ShowdownScreensTest {
protected:
    // Set in the constructor, so that the choice is made before the test body starts the game.
    ShowdownScreensWithoutDownloadsTest() { skipsContentDownload = true; }

    // The prize's type serves as the car's id, to be compared with the model in a slot of the
    // garage.
    static int64_t Prize(const ShowdownTeamInstanceData& team) { return ShowdownTeamData(team).Prize()->Type; }
};

TEST_F(ShowdownScreensWithoutDownloadsTest, TheStageShowsThePrizeCarsOnceTheirContentIsDownloaded) {
    StartAsReturningPlayer();
    JoinShowdown(ShowdownTeams::Sharks);
    const Garage& showroom = *FrontendMetaStateContext::Current()->Garage();
    const int64_t left = Prize(Active().TeamA), right = Prize(Active().TeamB);
    // If the content were already there, the comparison before and after the download would prove
    // nothing.
    ASSERT_FALSE(App().CarFactory()->AreAllCarAssetsAvailable(left));
    // A slot counts when it has the right model and its car object exists, so neither another car
    // nor a model still without its object passes.
    const auto bothShown = [&] {
        return showroom.ShownModel(Garage::CarSlot::ShowdownLeft) == left &&
               showroom.ShownModel(Garage::CarSlot::ShowdownRight) == right && showroom.ShowdownLeftCar() &&
               showroom.ShowdownRightCar();
    };
    OpenScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
    WaitUntilSettled();
    // Gives the cars time to appear, so that their absence is not just a matter of looking too
    // early.
    StepSeconds(2);
    EXPECT_FALSE(bothShown());
    Shot("showdown_overview_before_download");

    PressBack();
    WaitForScreen(ScreenEnums::HOME);
    // With the download passed over, playing leads to the screen that offers it again.
    Press("DigitalPlayButton");
    WaitForScreen(ScreenEnums::CMS_POSTBOOT_SCREEN);
    Press("download");
    WaitForScreen(ScreenEnums::DIGITAL_CAMPAIGN_SELECTION, 60);
    // Awaited before the overview is opened again, so the cars have to reach the stage as a result
    // of the download and not of that screen opening.
    StepUntil("both prize cars on the stage", bothShown);
    OpenScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
    WaitUntilSettled();
    StepSeconds(3);
    Shot("showdown_overview_after_download");
}

} // namespace
} // namespace Testing
