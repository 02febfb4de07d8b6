/*
 * Follows the home screen's showdown card through an active showdown without and then with a team,
 * a finished one whose reward is claimed, and a player who has showdowns turned off. Each test
 * boots a returning player, lets the screen settle, and compares what the card shows with the
 * showdown manager's state; two of them also count the calls that reached the sandbox server. The
 * steps within a test build on each other, so a team joined or a showdown ended early on decides
 * what the later lines expect.
 */
#include "backend/backend_fixture.h"
#include "backend/server/debug_command.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/showdowns/showdown_representation_view_behaviour.h"

namespace Testing {
namespace {

using testing::Contains;

/// The home screen's showdown card, pressed as a player would, against the server's showdown of the Foxes and the
/// Sharks.
class ShowdownCardTest : public BackendTest {
protected:
    // The pointer is dereferenced directly, so the tests call this after the player has started.
    static ShowdownManager& Showdowns() { return *PlayerInventory::ShowdownManager(); }

    // The button must be showing, because the lookup covers visible objects and its result is used
    // at once.
    Sprite ButtonPicture() {
        return FindVisible("showdownCard/showdownButton/buttonPicture")->GetComponent<Image>()->GetSprite();
    }
};

TEST_F(ShowdownCardTest, TheCardLeadsAPlayerWithoutATeamToTheChoiceAndThenShowsTheirTeam) {
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    EXPECT_THAT(VisibleTexts(), Contains("FOXES VS SHARKS"));
    EXPECT_THAT(VisibleTexts(), Contains(Localise("SHOWDOWN_Card_PickSide")));
    EXPECT_FALSE(FindVisible("showdownCard/claimButton"));
    // MatchesRegex compares the whole text, so 02, 11 and 59 must come in this order, while the
    // unit names between them may be anything.
    EXPECT_THAT(TextOf("showdownCard/timer"), testing::MatchesRegex("02.+ 11.+ 59.+"));
    const Sprite versus = ButtonPicture();
    EXPECT_THAT(versus.url, testing::EndsWith("/showdown/versus.svg"));
    Shot("home_showdown_no_team");

    // Counted before the press, so that syncs made while booting do not disturb the check for
    // exactly one more.
    const size_t syncs = Server().Calls(BackendEvents::SyncShowdowns).size();
    Press("showdownCard/showdownButton");
    WaitForScreen(ScreenEnums::FTUE_SHOWDOWN_EVENT);
    EXPECT_EQ(Server().Calls(BackendEvents::SyncShowdowns).size(), syncs + 1) << "opening asks for the latest";
    // The last dot jumps to the final page of the introduction, where it can be dismissed.
    Press(FindAllVisible("pageDot").back());
    Press("dismiss");
    WaitForScreen(ScreenEnums::SHOWDOWN_TEAM_SELECT);
    Press("team1");
    WaitForScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
    Press("back");
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    // An ASSERT, because the lines below dereference ChosenTeam() and need a team to be there.
    ASSERT_EQ(Showdowns().GetShowdownState(), ShowdownManager::State::ActiveTeamSelected);
    EXPECT_THAT(VisibleTexts(), Contains(Localise("SHOWDOWN_Card_YourTeam")));
    EXPECT_THAT(VisibleTexts(), Contains(ToUpper(ShowdownData(Showdowns().ActiveShowdown()).ChosenTeam()->Name())));
    EXPECT_FALSE(FindVisible("showdownCard/pickSide"));
    EXPECT_EQ(ButtonPicture(), ShowdownData(Showdowns().ActiveShowdown()).ChosenTeam()->FrontMascotSprite())
        << "the button shows the team's mascot";
    // Without this check, the wait for the pip further down could pass on one that was there all
    // along.
    EXPECT_FALSE(FindVisible("showdownCard/pip"));

    ASSERT_TRUE(
        Command(DebugCommands::CompleteShowdownActivity, {.id = Showdowns().ActiveShowdown().Activities.front().Id})
            ->Succeeded());
    StepUntil("the pip of an activity to claim", [this] { return static_cast<bool>(FindVisible("showdownCard/pip")); });
    Shot("home_showdown_team");

    Press("showdownCard/showdownButton");
    WaitForScreen(ScreenEnums::SHOWDOWN_OVERVIEW);
}

TEST_F(ShowdownCardTest, TheClaimOfAFinishedShowdownPaysOnceShowsTheRewardAndThenTheShowdownAfterIt) {
    // The showdown is joined and ended during the start, so an announcement meets the player
    // before the home screen does.
    StartAsReturningPlayer([this] {
        JoinShowdown(ShowdownTeams::Sharks);
        ASSERT_TRUE(Command(DebugCommands::EndShowdown)->Succeeded());
    });
    WaitForScreen(ScreenEnums::ANNOUNCEMENTS);
    Shot("announcement_showdown_claim");
    Press("continueButton");
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    ASSERT_EQ(Showdowns().GetShowdownState(), ShowdownManager::State::FinishedClaimable);
    EXPECT_THAT(VisibleTexts(), Contains(Localise("SHOWDOWN_Card_Over")));
    EXPECT_FALSE(FindVisible("showdownCard/timer"));
    Shot("home_showdown_claimable");

    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    const Ref<SceneObject> claim = FindVisible("showdownCard/claimButton");
    ASSERT_TRUE(claim);
    Press(claim);
    // A second click on the same spot straight after the first. The single ShowdownEnd call and
    // the single 1000 coins below prove that it claims nothing more.
    Click(claim->GetRect().ScreenRect().Center());
    WaitForScreen(ScreenEnums::GENERIC_REWARDS);
    EXPECT_EQ(Server().Calls(BackendEvents::ShowdownEnd).size(), 1);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins + 1000) << "the Sharks lost";
    Shot("home_showdown_claim_rewards");

    // Copied before moving on, because ActiveShowdown() describes the next showdown once that has
    // begun.
    const Engine::DateTime paidEnd = Showdowns().ActiveShowdown().EndTime;
    Press("next");
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    EXPECT_FALSE(FindVisible("showdownCard/claimButton")) << "the paid showdown is put away";
    StepUntil("the next showdown",
              [&] { return Showdowns().GetShowdownState() == ShowdownManager::State::ActiveTeamNotSelected; });
    EXPECT_GT(Showdowns().ActiveShowdown().EndTime, paidEnd);
    WaitUntilSettled();
    EXPECT_TRUE(FindVisible("showdownCard/showdownButton")) << "the player can join the one that has begun";
    EXPECT_THAT(VisibleTexts(), Contains(Localise("SHOWDOWN_Card_PickSide")));
}

TEST_F(ShowdownCardTest, APlayerWhoSwitchedShowdownsOffSeesNoCard) {
    // Edited before the start, so that the game boots with the setting already off.
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.settings[UserSettings::ShowdownsEnabled] = false; });
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    // A showdown is open to join, so the missing card can be put down to the setting and not to a
    // lack of showdowns.
    ASSERT_EQ(Showdowns().GetShowdownState(), ShowdownManager::State::ActiveTeamNotSelected);
    EXPECT_FALSE(FindVisible("showdownCard/showdownButton"));
    EXPECT_FALSE(FindVisible("showdownCard/claimButton"));
}

} // namespace
} // namespace Testing
