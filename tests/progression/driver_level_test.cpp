/*
 * Checks the driver level badge and the reward bar for chosen pairs of driver level and last
 * claimed reward level. Start puts the pair on the server before the game starts, and SetStats
 * changes it later in the running game. An initialised badge follows such a change by itself,
 * while the tests of the bar call HandleOnInventoryChanged after it. The claim tests then wait for
 * the bar to arrive, since the claim button opens only at that point, and check what the sandbox
 * server was asked and what it granted.
 */
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_manager.h"
#include "backend/server/state_update.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/driverlevel/driver_level_badge.h"
#include "progression/driverlevel/driver_level_progress.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

class DriverLevelTest : public JourneyTest {
protected:
    /// With the statistics given, on the server and so in the game.
    void Start(int level, int claimed) {
        Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
            player.stats[PlayerStats::PlayerLevel] = static_cast<float>(level);
            player.stats[PlayerStats::PlayerLevelRewardClaimed] = static_cast<float>(claimed);
        });
        StartAsReturningPlayer();
        Show("driverlevel/DriverLevel");
    }

    /// As a state update from the server would.
    static void SetStats(int level, int claimed) {
        // The update goes straight into the game's backend manager and does not pass through the
        // sandbox server. Tests that send a claim therefore set their statistics with Start, so
        // that the server knows them too.
        ServerStateUpdate update;
        update.stats.Set("PlayerLevel", static_cast<float>(level));
        update.stats.Set("PlayerLevelRewardClaimed", static_cast<float>(claimed));
        ApplicationBehaviour::BackendManager()->OnStateUpdate(update);
    }

    Ref<DriverLevelViewBehaviour> Badge() { return WaitFor("badge")->GetComponent<DriverLevelViewBehaviour>(); }
    Ref<DriverLevelProgressRepresentationViewBehavior> Progress() {
        return WaitFor("progress")->GetComponent<DriverLevelProgressRepresentationViewBehavior>();
    }
    Ref<Button> ClaimButton() { return WaitFor("progress/claim")->GetComponent<Button>(); }
};

TEST_F(DriverLevelTest, TheTierOfALevelCountsTheTierBoundsAtOrBelowIt) {
    Start(0, 0);
    struct Case {
        int level, tier;
    };
    // The shipped bounds are 0, 1, 5, 10, 20, 30 and 50: a new driver's first claim is a new tier.
    for (const auto [level, tier] : std::vector<Case>{{0, 1}, {1, 2}, {4, 2}, {5, 3}, {49, 6}, {50, 7}, {900, 7}}) {
        // The cases stand on both sides of a bound: level 4 has the bounds 0 and 1 at or below it,
        // which is tier 2, and level 5 meets its own bound, which is tier 3. Above the last bound
        // the tier stays at 7.
        SetStats(level, 0);
        EXPECT_EQ(Badge()->GetTier(), tier) << level;
    }
}

TEST_F(DriverLevelTest, ARiseWithinATierPopsTheNumberAndOneIntoANewTierTurnsTheBadge) {
    Start(1, 0);
    Badge()->Initialize();
    std::vector<std::string> heard;
    Badge()->TierUpgradeStarted.Add(this, [&] { heard.push_back("started"); });
    Badge()->TierUpgradeFinished.Add(this, [&] { heard.push_back("finished"); });

    // Levels 1 and 3 both lie between the bounds 1 and 5, so the number changes within a frame and
    // no tier event is heard.
    SetStats(3, 0);
    Step();
    EXPECT_EQ(TextOf("badge/level"), "3");
    EXPECT_EQ(Badge()->BaseAnimator()->CurrentState(DriverLevelViewBehaviour::LevelUpLayer).name, "LevelUp");
    EXPECT_TRUE(heard.empty());

    // Level 6 passes the bound 5 into tier 3. No frame is stepped before the checks, so the event
    // and the turn have to start within the state update itself.
    SetStats(6, 0);
    EXPECT_EQ(TextOf("badge/level"), "3") << "the old level shows until the badge has turned";
    EXPECT_THAT(heard, testing::ElementsAre("started"));
    EXPECT_EQ(Badge()->TierUpgradeAnimator()->CurrentState(0).name, "ToTier3");
    // The turn is watched in two halves: after the first second the number has changed, and after
    // the next one the end must have been reported.
    StepSeconds(1);
    EXPECT_EQ(TextOf("badge/level"), "6");
    StepSeconds(1);
    EXPECT_THAT(heard, testing::ElementsAre("started", "finished"));
    Shot("driver_level_badge");

    // One update may pass several bounds, here from tier 3 to tier 7. Numbers above 999 are cut to
    // 999+.
    SetStats(1000, 0);
    StepSeconds(2);
    EXPECT_EQ(TextOf("badge/level"), "999+");
}

TEST_F(DriverLevelTest, TheBadgeLightsItsPipWhileARewardCanBeClaimed) {
    Start(1, 0);
    Badge()->Initialize();
    // The level 5 reward waits here, as only level 3 is claimed. Once 5 is claimed there is
    // nothing to claim before level 8.
    SetStats(5, 3);
    Step();
    EXPECT_TRUE(FindVisible("badge/pip"));
    SetStats(5, 5);
    Step();
    EXPECT_FALSE(FindVisible("badge/pip"));
    // Level 8 with 5 claimed would light the pip on a badge that still followed the statistics, so
    // a dark pip shows that it has stopped.
    Badge()->DeInitialize();
    SetStats(8, 5);
    Step();
    EXPECT_FALSE(FindVisible("badge/pip")) << "a badge that is no longer initialised stands still";
}

TEST_F(DriverLevelTest, TheBarRunsFromTheLastClaimedRewardToTheNextAndEnablesTheClaimOnArrival) {
    // The rewarded levels are 2, 3, 5, 8, 12, 16, 20, 25 and 30.
    Start(14, 12);
    Progress()->Initialize();
    Progress()->HandleOnInventoryChanged();
    // The range runs from the claimed 12 to the next reward at 16, so level 14 gives (14 - 12) /
    // (16 - 12) = 0.5.
    EXPECT_FLOAT_EQ(Progress()->ProgressBar()->TargetPercentage, 0.5f);
    EXPECT_FALSE(ClaimButton()->Interactable());
    EXPECT_EQ(TextOf("progress/next"), "Your next reward is at level 16");

    // The target is 1 at once, but the claim stays closed until the bar shown on screen has caught
    // up with it.
    SetStats(16, 12);
    Progress()->HandleOnInventoryChanged();
    EXPECT_FLOAT_EQ(Progress()->ProgressBar()->TargetPercentage, 1);
    EXPECT_FALSE(ClaimButton()->Interactable());
    StepUntil("the bar to arrive", [&] { return ClaimButton()->Interactable(); });
    EXPECT_EQ(TextOf("progress/claimReady"), "Your level 16 reward is ready!");
    Shot("driver_level_progress");

    // A refresh while the bar stands at its target keeps the claim open.
    Progress()->HandleOnInventoryChanged();
    EXPECT_TRUE(ClaimButton()->Interactable());

    // Claiming 16 moves the range on to 16 to 20, where level 16 is the very start.
    SetStats(16, 16);
    Progress()->HandleOnInventoryChanged();
    EXPECT_FLOAT_EQ(Progress()->ProgressBar()->TargetPercentage, 0) << "a new range starts empty";
    Step(2);
    // Started by hand, the delayed animation must find nothing to run to and leave the target at
    // 0.
    Progress()->StartDelayedProgressBarAnimation();
    EXPECT_FLOAT_EQ(Progress()->ProgressBar()->TargetPercentage, 0);
    EXPECT_FALSE(ClaimButton()->Interactable());

    // After the reward at 30 there is no next range. The bar goes from empty to full within two
    // frames, and the claim and the reward disappear.
    SetStats(40, 30);
    Progress()->HandleOnInventoryChanged();
    Step(2);
    EXPECT_FLOAT_EQ(Progress()->ProgressBar()->CurrentPercentage(), 1);
    EXPECT_FALSE(FindVisible("progress/claim"));
    EXPECT_FALSE(FindVisible("progress/reward"));
    EXPECT_EQ(TextOf("progress/next"), "You have claimed every reward");
}

// What is sent is the way still to go, target less displayed: 1 from 0.5 gives 0.5, and a bar that
// shrinks from 0.5 to 0.3 gives -0.2. A target of 0.95 from 0 is held at 0.88, while a whole fill
// sends the full 1.
TEST(DriverLevelBarSound, NeverQuiteReachesTheEndOfTheFillUnlessTheFillIsWhole) {
    struct Case {
        float target, displayed, sent;
    };
    for (const auto [target, displayed, sent] :
         std::vector<Case>{{0.95f, 0, 0.88f}, {1, 0, 1}, {0.5f, 0, 0.5f}, {1, 0.5f, 0.5f}, {0.3f, 0.5f, -0.2f}})
        EXPECT_FLOAT_EQ(DriverLevelProgressRepresentationViewBehavior::ProgressBarSoundValue(target, displayed), sent)
            << target << " from " << displayed;
}

TEST_F(DriverLevelTest, AClaimPressedTwiceSendsOneRequestAndQueuesWhatTheServerGranted) {
    Start(5, 3);
    int given = 0;
    Progress()->Initialize([&] { ++given; });
    Progress()->HandleOnInventoryChanged();
    StepUntil("the claim", [&] { return ClaimButton()->Interactable(); });
    // Emptied just before the claim, so that the queue holds nothing but what the claim grants.
    PlayerInventory::PendingNotifications() = {};

    Press("progress/claim");
    // The second press is a plain click at the button's position, sent right after the first. It
    // must cause neither another request nor another call of the callback.
    Click(WaitFor("progress/claim")->GetRect().ScreenPosition());
    StepUntil("the claim to end", [&] { return given > 0 && !Progress()->IsClaiming(); });
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::PlayerLevelRewardsClaim).size(), 1u);
    EXPECT_EQ(given, 1);
    // The level's ten blueprints are just enough to build their car, so they come as the car.
    EXPECT_THAT(PlayerInventory::PendingNotifications().Rewards,
                testing::ElementsAre(RewardData(Currencies::Soft, 1000)));
    EXPECT_THAT(PlayerInventory::PendingNotifications().UnlockedCars,
                testing::ElementsAre(testing::Property(&CarData::APN, 1101783080)));
    EXPECT_EQ(PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed), 5);
}

TEST_F(DriverLevelTest, AFailedClaimSaysWhyAndOpensTheClaimAgain) {
    Start(5, 3);
    Progress()->Initialize();
    Progress()->HandleOnInventoryChanged();
    StepUntil("the claim", [&] { return ClaimButton()->Interactable(); });
    // The fault is set once the claim is open and for the claim's event alone, so the start of the
    // game is not touched by it.
    Service<Sandbox::GameServer>().Disrupt(BackendEvents::PlayerLevelRewardsClaim, Sandbox::WebStandIn::Fault::Refuse);
    Press("progress/claim");
    AnswerMessageBox();
    // The claimed level stays at 3 and the button opens again, so the player can try the same
    // reward once more.
    StepUntil("the claim to open", [&] { return ClaimButton()->Interactable(); });
    EXPECT_EQ(PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed), 3);
}

} // namespace
} // namespace Testing
