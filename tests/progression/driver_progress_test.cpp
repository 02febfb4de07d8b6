/*
 * Plays the driver progress screen, on which the milestones that cars have reached are claimed,
 * from a new driver's first claim to the rewards of later levels, and also a claim on the car
 * detail screen. The fixture's Start prepares the server's player, starts the game, queues the
 * owned cars as progressed and lets the pending rewards open the screen. The tests press claims
 * and compare three things: what the server paid, what the reward screens show and what is still
 * pending afterwards. A claim can change which milestones the cards show, so most tests fetch the
 * cards again after one.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "frontend/cards/car_level_badge.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/encoding.h"
#include "progression/cardetail/metadata_milestone_card.h"
#include "progression/driverlevel/driver_level_progress.h"
#include "progression/driverlevel/driver_level_progress_controller.h"
#include "progression/rewards/reward_representation_collection.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "race/visuals/car_visual_effects_system.h"
#include "rewards_fixture.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "sandbox/toys/car_tag.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {
using enum ScreenEnums;

/// A new driver whose starting car has reached milestones in the last race.
class DriverProgressTest : public RewardsTest {
protected:
    void Start(int driverLevel, std::map<std::string, int> reached, std::vector<int64_t> moreCars = {}) {
        for (const int64_t apn : moreCars)
            Service<Sandbox::GameServer>().GiveCar(apn);
        Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
            player.stats[PlayerStats::PlayerLevel] = static_cast<float>(driverLevel);
            for (auto& [id, level] : reached) {
                // Keys and values are parallel lists, so the place of an id among the keys is the
                // place of its level among the values. An id that the car does not have changes
                // nothing and is not reported; it would show up only as a claim that is missing
                // later.
                for (size_t i = 0; i < player.ownedCars.front().milestones.keys.size(); ++i) {
                    if (player.ownedCars.front().milestones.keys[i] == id)
                        player.ownedCars.front().milestones.values[i].level = level;
                }
            }
        });
        // The server's player has to be complete before this. What a test puts into beforeRewards
        // needs the running game, and runs before the cars are queued below, so a car that it adds
        // is queued too.
        StartAsReturningPlayer();
        if (beforeRewards)
            beforeRewards();
        // A new driver has not yet been shown how to claim.
        ApplicationBehaviour::FTUEManager()->SetTooltipSeen(
            static_cast<int>(tooltip::ToolTipId::ToolTip_Progressscreen_Milestone), tipSeen.value_or(driverLevel > 0));
        StandInForHome();
        auto& pending = PlayerInventory::PendingNotifications();
        pending = {};
        // The cars are queued whether or not they have reached anything, so the screen also lists
        // cars with nothing to claim.
        for (const CarData& car : PlayerInventory::GetAllCarData())
            if (car.IsInstance())
                pending.MilestoneProgressedCars.push_back(car);
        ASSERT_EQ(ShowPendingRewards(), DRIVER_PROGRESS);
    }

    /// Whether the first-claim tip has been seen; by default, once the driver has a level.
    std::optional<bool> tipSeen;
    /// What happens between the start and the rewards, such as a game.
    std::function<void()> beforeRewards;

    // The list runs over all cars in the order of the objects, three cards to a car. With more
    // than one car, a test has to tell them apart by CarID.
    std::vector<Ref<MetaDataMilestoneCard>> Cards() {
        return WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<MetaDataMilestoneCard>();
    }

    /// Goes on after a claim: what it paid is shown, and then home.
    void GoOnThroughWhatTheClaimsPaid() {
        // Fits only claims whose pay ends on the one reward screen. If they completed a car, its
        // own screens would come before home.
        Press("DriverProgressScreen/next", 10);
        WaitForScreen(GENERIC_REWARDS);
        Press("GenericRewardsScreen/next", 60);
        WaitForScreen(HOME);
    }
};

TEST_F(DriverProgressTest, ANewDriverIsTaughtTheFirstClaimWhichMakesADriverOfLevelOne) {
    // Two milestones are reached, so that one claim can be open while another waits and stays
    // closed.
    Start(0, {{"TotalRacesD", 1}, {"RacesWonD", 1}});
    StepSeconds(1.5);
    EXPECT_FALSE(FindVisible("DriverProgressScreen/next")) << "no way on before the first claim";
    EXPECT_FALSE(FindVisible("DriverProgressScreen/badgeContainer"));
    ASSERT_EQ(Cards().size(), 3u);
    const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
    EXPECT_FALSE(cards[0]->Data().Claimed());
    EXPECT_TRUE(cards[0]->GetClaimButton()->Interactable());
    EXPECT_FALSE(cards[1]->GetClaimButton()->Interactable()) << "only the taught claim is open";
    EXPECT_TRUE(FindVisible("ToolTip_Progressscreen_Milestone"));
    Shot("driver_progress_first_claim");

    const std::string claimed = cards[0]->Data().ID();
    Press(cards[0]->GetClaimButton()->GetObject());
    // Clicks the same place again right after the press; the server must still have been asked
    // only once.
    Click(cards[0]->GetClaimButton()->GetRect().ScreenPosition());
    StepUntil("the driver level", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 1; });
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::CarClaim).size(), 1u);
    WaitFor("DriverProgressScreen/next", 10);
    EXPECT_TRUE(FindVisible("DriverProgressScreen/badgeContainer"));
    // The cards are fetched anew, since the claim may have changed them.
    EXPECT_TRUE(Cards()[1]->GetClaimButton()->Interactable()) << "a driver of level 1 claims freely";
    StepSeconds(1);
    Shot("driver_progress_after_claim");

    GoOnThroughWhatTheClaimsPaid();
    // Going through the screens uses up the queued cars, so they are not shown again after the
    // next game.
    EXPECT_TRUE(PlayerInventory::PendingNotifications().MilestoneProgressedCars.empty());
}

TEST_F(DriverProgressTest, ANewDriverWhoHasSeenTheClaimTipClaimsOnWhicheverCarIsInSight) {
    // As after a claim that never reached the server: the tip is spent, and the driver is still of level 0.
    tipSeen = true;
    // Given here and not through Start, because the edit below has to find these cars already
    // owned.
    for (const int64_t apn : {1101783082, 1101783083, 1101783084, 1101783085, 1101783086, 1101783087})
        Service<Sandbox::GameServer>().GiveCar(apn);
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        // The first milestone of each car waits to be claimed, so wherever the row is scrolled to,
        // a car in sight has a claim.
        for (ServerCar& car : player.ownedCars)
            car.milestones.values.front().level = 1;
    });
    Start(0, {});
    // Seven cars slide in one after the other, which takes longer than the single car of most
    // tests.
    StepSeconds(5);
    // The row scrolled on, so that the first car is out of sight.
    const Vec2 middle = WaitFor("DriverProgressScreen/viewport")->GetRect().ScreenRect().Center();
    // Each swipe goes from 300 right of the middle to 300 left of it, which pulls the row 600 to
    // the left.
    for (int swipe = 0; swipe < 2; ++swipe) {
        Drag(middle + Vec2(300, 0), middle - Vec2(300, 0));
        StepSeconds(1);
    }
    const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
    // If the first claim could still be pressed, the test would prove nothing about the cars
    // further along the row.
    ASSERT_FALSE(CanPress(cards.front()->GetClaimButton()->GetObject()));
    const auto inSight = std::ranges::find_if(cards, [&](const Ref<MetaDataMilestoneCard>& card) {
        return !card->Data().Claimed() && CanPress(card->GetClaimButton()->GetObject());
    });
    ASSERT_NE(inSight, cards.end()) << "no claim in sight takes a press\n" << DescribeScreen();
    // Whichever card was found is pressed, without asking which car it belongs to, and it must
    // count as the driver's first claim.
    Press((*inSight)->GetClaimButton()->GetObject());
    StepUntil("the driver level", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 1; });
    GoOnThroughWhatTheClaimsPaid();
}

TEST_F(DriverProgressTest, ANewDriverIsTaughtOnTheFirstCarWithAClaimWhenATouchedCarWithNoneSortsFirst) {
    // The raced car's milestones were reached before the race began; the toy scanned during the race sorts first,
    // as touched in the last game, and has nothing to claim.
    std::string raced;
    // The order of the two requests makes the case: the race is started with the first car, and
    // only then is the toy scanned, so the toy counts as touched during that game.
    beforeRewards = [&] {
        raced = PlayerInventory::GetAllCarData().front().InstanceID();
        RequestCampaignStart start;
        start.carId = raced;
        start.raceId = "D_C1_E1_R1";
        ASSERT_TRUE(Await(Backend().Send(start))->Succeeded());
        const Sandbox::CarTag tag = Sandbox::CarTag::Of(1101783082);
        RequestCarScan scan;
        scan.uri = Platform::ToBase64(tag.uriRecord);
        scan.sig = Platform::ToBase64(tag.signature);
        ASSERT_TRUE(Await(Backend().Send(scan))->Succeeded());
    };
    // The same as the default for level 0, but set openly because the teaching of the first claim
    // is what is tested.
    tipSeen = false;
    Start(0, {{"TotalRacesD", 1}, {"RacesWonD", 1}});
    StepSeconds(2.5);
    const auto lists = WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<DriverLevelProgressController>();
    ASSERT_EQ(lists.size(), 2u);
    // Claimed also reads true for a milestone with nothing to claim yet, as on this fresh toy.
    // Elsewhere in these tests a card that is not claimed is therefore one that waits for a press.
    ASSERT_TRUE(lists[0]->MilestoneCards().front()->Data().Claimed()) << "the toy comes first, with nothing to claim";

    std::vector<Ref<MetaDataMilestoneCard>> open;
    // Both questions are needed: two of the raced car's milestones wait to be claimed, and only
    // the taught one takes a press.
    for (const auto& card : Cards())
        if (!card->Data().Claimed() && CanPress(card->GetClaimButton()->GetObject()))
            open.push_back(card);
    ASSERT_EQ(open.size(), 1u) << "one claim is taught\n" << DescribeScreen();
    EXPECT_EQ(open.front()->CarID(), raced);
    // The taught card is the first one of the second list, so the teaching passed over the whole
    // toy and not just over single cards.
    EXPECT_EQ(open.front(), lists[1]->MilestoneCards().front());
    EXPECT_TRUE(FindVisible("ToolTip_Progressscreen_Milestone"));
    EXPECT_FALSE(FindVisible("DriverProgressScreen/next"));
    Shot("driver_progress_first_claim_on_the_second_car");

    Press(open.front()->GetClaimButton()->GetObject());
    StepUntil("the driver level", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 1; });
    GoOnThroughWhatTheClaimsPaid();
}

TEST_F(DriverProgressTest, AClaimedMilestoneMakesWayForTheNextOneThatIsWaiting) {
    // Four milestones are reached and there is room for three cards, so one has to wait until a
    // place is free.
    Start(3, {{"TotalRacesD", 1}, {"RacesWonD", 1}, {"DistanceDrivenD", 1}, {"BoostsUsedD", 1}});
    StepSeconds(1.5);
    const std::vector<Ref<MetaDataMilestoneCard>> before = Cards();
    ASSERT_EQ(before.size(), 3u);
    // The ids are kept instead of the cards, because a card may hold another milestone after the
    // claim.
    std::set<std::string> shown;
    for (const auto& card : before)
        shown.insert(card->Data().ID());
    const std::string claimed = before[0]->Data().ID();
    Press(before[0]->GetClaimButton()->GetObject());
    // Searching by id works whether the card object is replaced or is given new data.
    StepUntil("the card to make way", [&] {
        const auto now = Cards();
        return std::ranges::none_of(now, [&](const auto& card) { return card->Data().ID() == claimed; });
    });
    std::vector<std::string> after;
    for (const auto& card : Cards())
        after.push_back(card->Data().ID());
    EXPECT_EQ(after.size(), 3u);
    // Exactly one id may be new; the two milestones that were not claimed have to keep their
    // places.
    EXPECT_EQ(std::ranges::count_if(after, [&](const std::string& id) { return !shown.contains(id); }), 1)
        << "the fourth milestone that waits to be claimed comes in";
}

TEST_F(DriverProgressTest, TheLastClaimTakesTheCarsClaimMarkerWithIt) {
    // One milestone is reached and no other waits, so this claim is the car's last.
    Start(3, {{"TotalRacesD", 1}});
    StepSeconds(1.5);
    ASSERT_EQ(FindAllVisible("milestonePip").size(), 1u);
    const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
    const auto waiting = std::ranges::find_if(cards, [](const auto& card) { return !card->Data().Claimed(); });
    ASSERT_NE(waiting, cards.end());
    // Held across the claim on purpose. With no other milestone to take its place, the card stays
    // and turns to claimed, unlike in the test above.
    const Ref<MetaDataMilestoneCard> claim = *waiting;
    Press(claim->GetClaimButton()->GetObject());
    StepUntil("the claim to land", [&] { return claim->Data().Claimed(); });
    // No frame is stepped in between, so the marker has to be gone by the time the claim has
    // landed.
    EXPECT_TRUE(FindAllVisible("milestonePip").empty()) << "the marker waits for another press";
}

TEST_F(DriverProgressTest, TheCarsLevelBadgeCountsEveryClaimMadeInARow) {
    Start(3, {{"TotalRacesD", 1}, {"RacesWonD", 1}, {"DistanceDrivenD", 1}});
    StepSeconds(1.5);
    const auto progressLevel = [] { return PlayerInventory::GetAllCarData().front().Instance().ProgressLevel; };
    for (int claim = 1; claim <= 3; ++claim) {
        // Fetched again for each claim, since the one before may have changed what the cards show
        // and which of them waits.
        const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
        const auto waiting = std::ranges::find_if(cards, [](const auto& card) { return !card->Data().Claimed(); });
        ASSERT_NE(waiting, cards.end()) << "claim " << claim;
        Press((*waiting)->GetClaimButton()->GetObject());
        StepUntil("the claim to land", [&] { return progressLevel() == claim; });
        // The statistic changes when the claim lands, but the badge shows the new number only
        // partway through its animation, so it gets time before the text is read.
        StepSeconds(2);
        EXPECT_EQ(TextOf("DriverProgressScreen/cars/tier0/level"), std::to_string(claim)) << "after claim " << claim;
    }
    Shot("driver_progress_badge_after_three_claims");
}

/// A claim raises the car's level on its card: the badge's level-up plays, and the new level, with the badge of its
/// tier, shows at the cue halfway through the animation, not when the claim lands.
class DriverProgressBadgeTest : public DriverProgressTest {
protected:
    // Sets the starting car to the level given, claims its one reached milestone and watches the
    // badge frame by frame until the next level appears. The badges are named by their objects:
    // for a rise within a tier both names are the same.
    void ClaimFrom(int level, const std::string& animation, const std::string& oldBadge, const std::string& newBadge) {
        // An edit of its own before Start, which changes only the driver's level and the
        // milestones and so leaves this value alone.
        Service<Sandbox::GameServer>().EditPlayer(
            [=](Sandbox::PlayerState& player) { player.ownedCars.front().progressLevel = level; });
        Start(3, {{"TotalRacesD", 1}});
        StepSeconds(1.5);
        const std::string oldText = "DriverProgressScreen/cars/" + oldBadge + "/level";
        const std::string newText = "DriverProgressScreen/cars/" + newBadge + "/level";
        ASSERT_EQ(TextOf(oldText), std::to_string(level));
        const Ref<CarLevelBadgeSetter> badge =
            WaitFor("DriverProgressScreen/cars")->GetComponentInChildren<CarLevelBadgeSetter>();
        const Ref<Animator> animator = badge->GetComponent<Animator>();
        const Ref<Gameplay::CarLevelUpAnimationBehaviour> levelUp =
            badge->GetComponent<Gameplay::CarLevelUpAnimationBehaviour>();
        ASSERT_TRUE(levelUp) << "the badge has its level-up animation";

        Press(Cards().front()->GetClaimButton()->GetObject());
        StepUntil("the claim to land",
                  [level] { return PlayerInventory::GetAllCarData().front().Instance().ProgressLevel == level + 1; });
        // The badge has to be visible before its text is read, because the badge of a new tier is
        // hidden until the cue.
        const auto shown = [&] { return FindVisible(newText) && TextOf(newText) == std::to_string(level + 1); };
        bool playedWithTheOldLevel = false;
        int frames = 0;
        // Stops at the very frame in which the new level first shows, so the animator's state and
        // time below are those of that frame. A longer step would read them too late to compare
        // with the cue at 0.5.
        for (; frames < 120 && !shown(); ++frames) {
            // Remembers whether in at least one frame the animation was running while the old
            // number still stood. If the number changed as soon as the claim landed, the loop
            // would end at once and this would stay false.
            playedWithTheOldLevel |=
                animator->CurrentState().name == animation && TextOf(oldText) == std::to_string(level);
            if (frames == 5)
                Shot("driver_progress_badge_levelling_up_from_" + std::to_string(level));
            Step();
        }
        ASSERT_LT(frames, 120) << "the new level never showed";
        EXPECT_TRUE(playedWithTheOldLevel) << "the old level stands while the animation rises";
        EXPECT_EQ(TextOf(newText), std::to_string(level + 1));
        EXPECT_EQ(animator->CurrentState().name, animation);
        EXPECT_GE(animator->CurrentState().normalisedTime, 0.5f) << "the new level came before the cue";
        EXPECT_TRUE(levelUp->ReadyToChangeLevelNumber);
        // Within a tier the old and the new badge are one object, which has to stay visible, so
        // this holds only for a change of tier.
        if (oldBadge != newBadge)
            EXPECT_FALSE(FindVisible(oldText)) << "the old tier's badge makes way";
        // By now the animation has run out, and going back to Idle must not bring the old number
        // back.
        StepSeconds(2);
        EXPECT_EQ(animator->CurrentState().name, "Idle");
        EXPECT_EQ(TextOf(newText), std::to_string(level + 1));
    }
};

TEST_F(DriverProgressBadgeTest, ALevelWithinATierShowsAtTheLevelUpsCue) {
    // The claim takes the car from level 3 to 4, which the same badge shows.
    ClaimFrom(3, "Animate", "tier0", "tier0");
}

TEST_F(DriverProgressBadgeTest, ANewTiersBadgeAndLevelShowAtTheTierAnimationsCue) {
    // Level 9 rises to 10, which belongs to the next tier, so another badge and another animation
    // are expected.
    ClaimFrom(9, "Bronze", "tier0", "tier1");
}

TEST_F(DriverProgressTest, AClaimOnTheSecondCarOfAModelRefreshesThatCarsOwnMilestones) {
    const std::string twin = "twin-0001";
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
        // A copy by value under another id: the same model as a car of its own. Raising its
        // milestones leaves the first car's as they were.
        ServerCar car = player.ownedCars.front();
        car.id = twin;
        for (auto& milestone : car.milestones.values)
            milestone.level = 1;
        player.ownedCars.push_back(car);
    });
    Start(3, {});
    StepSeconds(1.5);
    // Both cars are on the screen, and the id is what tells their cards apart.
    const auto twinCards = [&] {
        std::vector<Ref<MetaDataMilestoneCard>> cards;
        for (const auto& card : Cards())
            if (card->CarID() == twin)
                cards.push_back(card);
        return cards;
    };
    ASSERT_EQ(twinCards().size(), 3u);
    const std::string claimed = twinCards()[0]->Data().ID();
    Press(twinCards()[0]->GetClaimButton()->GetObject());
    StepUntil("the card to make way", [&] {
        return std::ranges::none_of(twinCards(), [&](const auto& card) { return card->Data().ID() == claimed; });
    });
    // Cards looked up by model instead of by car would bring in the first car's milestones, which
    // have nothing to claim. All three must therefore still wait to be claimed.
    ASSERT_EQ(twinCards().size(), 3u);
    for (const auto& card : twinCards())
        EXPECT_FALSE(card->Data().Claimed()) << card->Data().ID() << " is one of the other car's";
}

TEST_F(DriverProgressTest, WhatTheClaimsOfAMilestoneAndALevelPayIsShownNextAndTheCoinsMoveByThat) {
    // Level 1 with nothing claimed: the milestone's claim makes level 2, whose reward waits.
    Start(1, {{"TotalRacesD", 1}});
    StepSeconds(1.5);
    // Taken before both claims, so the difference at the end covers the milestone and the level
    // together.
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
    const auto waiting = std::ranges::find_if(cards, [](const auto& card) { return !card->Data().Claimed(); });
    ASSERT_NE(waiting, cards.end());
    Press((*waiting)->GetClaimButton()->GetObject());
    StepUntil("driver level 2", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 2; });
    // Measured between the claims, because the level's reward pays coins as well.
    const int paidForTheMilestone = PlayerInventory::GetCurrencyOwned(Currencies::Soft) - coins;
    // The claim of the level opens only when its bar has arrived, which needs time after the
    // milestone's claim.
    StepSeconds(2);
    Press("DriverProgressScreen/progress/claim");
    StepUntil("the claim", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed) == 2; });
    StepSeconds(2);

    Press("DriverProgressScreen/next");
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/next", 60);
    // Adds up the coins alone and counts other kinds of reward as 0. If the milestone paid 100 and
    // the level 500, the sum would have to be 600: a reward left out or shown twice would break
    // the match.
    int shown = 0;
    for (const RewardData& reward : RevealedRewards())
        shown += reward.Type == RewardKey(Currencies::Soft) ? reward.Value : 0;
    EXPECT_GT(paidForTheMilestone, 0) << "the stand-in pays coins for a milestone";
    EXPECT_EQ(shown, PlayerInventory::GetCurrencyOwned(Currencies::Soft) - coins)
        << "the milestone's coins and the level's are shown, once";
    Press("GenericRewardsScreen/next");
    WaitForScreen(HOME);
    EXPECT_FALSE(PlayerInventory::PendingNotifications().NotificationsToShow());
}

TEST_F(DriverProgressTest, AfterAnEventANewDriverSeesTheRewardsAndTheNewCarClaimsMilestonesAndALevelReward) {
    // Start is not used, because here the races themselves have to bring the milestones, the
    // missions and the car, and Start would empty the pending list that they fill.
    StartAsReturningPlayer();
    ApplicationBehaviour::FTUEManager()->SetTooltipSeen(
        static_cast<int>(tooltip::ToolTipId::ToolTip_Progressscreen_Milestone), false);
    StandInForHome();
    const std::string car = PlayerInventory::GetAllCarData().front().InstanceID();
    // Emptied before the races and not after them, so that it then holds exactly what they bring.
    PlayerInventory::PendingNotifications() = {};
    // The first event's three wins pay the blueprints of a new car.
    for (const char* race : {"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3"}) {
        // The end request names neither car nor race, so each race is ended before the next one is
        // started.
        RequestCampaignStart start;
        start.carId = car;
        start.raceId = race;
        const auto started = ApplicationBehaviour::BackendManager()->Send(start);
        StepUntil("the start", [&] { return started->done; });
        ASSERT_TRUE(started->Succeeded()) << race;
        RequestCampaignEnd end;
        // The player's 40 against the opponent's 50 is the faster time, which makes the race a
        // win.
        end.timing.player = 40;
        end.timing.opponent = 50;
        const auto ended = ApplicationBehaviour::BackendManager()->Send(end);
        StepUntil("the end", [&] { return ended->done; });
        ASSERT_TRUE(ended->Succeeded()) << race;
    }
    // A reference to the live list. Only its Rewards are replaced below, while the unlocked car
    // and the progressed milestones stay as the races left them.
    auto& pending = PlayerInventory::PendingNotifications();
    // As each race's result screen queues the currencies that its win paid.
    pending.Rewards = {
        {Currencies::Soft, 300}, {Currencies::Soft, 350}, {Currencies::Soft, 400}, {Currencies::Hard, 10}};
    ASSERT_THAT(pending.UnlockedCars, testing::ElementsAre(testing::Property(&CarData::APN, 1101783079)));
    // Copied, because the screens that follow empty the list, and the car is still needed for the
    // checks after them.
    const CarData unlocked = pending.UnlockedCars.front();
    ASSERT_FALSE(pending.MilestoneProgressedCars.empty());

    ASSERT_EQ(ShowPendingRewards(), GENERIC_REWARDS);
    // The currencies come first, then the missions that the races finished, one after another, and then the way on.
    const auto revealed = [&] {
        std::vector<RewardData> rewards;
        size_t missions = 0;
        // Cards that are not active do not count. An active one with reward data adds to the
        // rewards, while missions are found by their own component further down and are counted
        // apart.
        for (const Ref<SceneObject>& card : WaitFor("cards")->Children()) {
            const auto reward = card->GetComponent<RewardRepresentationViewBehaviour>();
            if (reward && card->ActiveInHierarchy() && reward->HasData())
                rewards.push_back(reward->Data());
            if (card->ActiveInHierarchy())
                for (const auto& mission : card->GetComponentsInChildren<MissionCardBehaviour>())
                    missions += mission->GetObject().ActiveInHierarchy() ? 1 : 0;
        }
        return std::pair(rewards, missions);
    };
    // Gathers the counts seen while waiting. Both 1 and 2 among them show that the missions came
    // one after the other, which the count at the end could not tell.
    std::set<size_t> missionCounts;
    StepUntil(
        "the way on",
        [&] {
            missionCounts.insert(revealed().second);
            return static_cast<bool>(FindVisible("GenericRewardsScreen/next"));
        },
        60);
    // The three amounts of coins are shown as one card, 300 + 350 + 400 = 1050, and the other
    // currency keeps a card of its own.
    EXPECT_THAT(revealed().first,
                testing::ElementsAre(RewardData(Currencies::Soft, 1050), RewardData(Currencies::Hard, 10)));
    EXPECT_THAT(missionCounts, testing::IsSupersetOf<size_t>({1, 2}));
    Shot("journey_event_rewards");
    Press("GenericRewardsScreen/next");

    WaitForScreen(CAR_REWARD_SCREEN);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("CarRewardsScreen/name"), unlocked.ModelShortName());
    Press("CarRewardsScreen/next");
    WaitForScreen(CAR_CEREMONY_SCREEN);
    StepUntil("the reveal",
              [this] { return std::ranges::count(VisibleTexts(), "Your new car rolls in: tap to see its card") > 0; });
    Shot("journey_event_reveal");
    // The tap is sent only after the prompt has appeared; the card and the way on follow from it.
    Click(Vec2(200, 200));
    WaitFor("CarCeremonyScreen/next", 60);
    EXPECT_EQ(TextOf("CarCeremonyScreen/card/name"), unlocked.ModelShortName());
    Shot("journey_event_ceremony");
    Press("CarCeremonyScreen/next");

    WaitForScreen(DRIVER_PROGRESS);
    StepSeconds(1.5);
    // Asks whether the button takes a press and not only whether a claim waits, as a new driver
    // has more waiting than is open.
    const auto claimable = [&] {
        std::vector<Ref<MetaDataMilestoneCard>> open;
        for (const auto& card : Cards())
            if (!card->Data().Claimed() && card->GetClaimButton()->Interactable())
                open.push_back(card);
        return open;
    };
    ASSERT_EQ(claimable().size(), 1u) << "a new driver is shown one claim";
    Press(claimable().front()->GetClaimButton()->GetObject());
    WaitFor("DriverProgressScreen/next", 10);
    // One again, but for another reason: two milestones waited, one is now claimed, and at level 1
    // the other has opened.
    ASSERT_EQ(claimable().size(), 1u) << "races and wins both reached their first tier";
    Press(claimable().front()->GetClaimButton()->GetObject());
    StepUntil("driver level 2", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 2; });
    StepSeconds(2);
    GoOnThroughWhatTheClaimsPaid();
    EXPECT_EQ(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA), unlocked.InstanceID())
        << "the revealed car became the garage car";

    // Two claims have made the driver level 2 and no level reward has been claimed yet, so the
    // first one waits on the profile.
    OpenScreen(DRIVER_LEVEL_PROFILE);
    Press("DriverProfileScreen/claim");
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/next");
    EXPECT_EQ(TextOf("GenericRewardsScreen/amount"), "x500");
    Press("GenericRewardsScreen/next");
    WaitForScreen(DRIVER_LEVEL_PROFILE);
    EXPECT_EQ(PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed), 2);
}

TEST_F(DriverProgressTest, ALevelRewardClaimedAfterAGameIsShownOnceAndTheBarMovesOnToTheNextReward) {
    // Level 7 with the level 3 reward claimed: the level 5 reward waits, 1000 coins and 10 blueprints.
    Service<Sandbox::GameServer>().EditPlayer(
        [](Sandbox::PlayerState& player) { player.stats[PlayerStats::PlayerLevelRewardClaimed] = 3; });
    // Start sets the driver level but not the claimed one, so the 3 from the edit above stays.
    Start(7, {});
    StepSeconds(2);
    ASSERT_TRUE(FindVisible("DriverProgressScreen/progress/claimReady"));
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    Press("DriverProgressScreen/progress/claim");
    StepUntil("the claim", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevelRewardClaimed) == 5; });
    // Two frames are enough for the screen to take in the new statistic, and few enough that the
    // claim is still playing.
    Step(2);
    EXPECT_FALSE(FindVisible("DriverProgressScreen/progress/claimReady"))
        << "the claimed reward is no longer ready, while the claim still plays";
    StepSeconds(2);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins + 1000);
    EXPECT_FALSE(FindVisible("DriverProgressScreen/progress/claimReady"));
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr("8"))) << "the next reward is of level 8";
    // Level 7 of the way from 5 to 8.
    const auto progress =
        WaitFor("DriverProgressScreen")->GetComponentInChildren<DriverLevelProgressRepresentationViewBehavior>();
    // That is (7 - 5) / (8 - 5), about 0.667. The target is read and not the bar itself, so it
    // does not matter whether the bar has arrived.
    EXPECT_NEAR(progress->ProgressBar()->TargetPercentage, 2.f / 3, 0.01f);
    Shot("driver_progress_level_reward_claimed");

    Press("DriverProgressScreen/next");
    WaitForScreen(GENERIC_REWARDS);
    WaitFor("GenericRewardsScreen/next");
    EXPECT_THAT(VisibleTexts(), testing::Contains("x1000"));
    Press("GenericRewardsScreen/next");
    // The reward's blueprints complete a car, whose ceremony follows at once rather than after the next game.
    WaitForScreen(CAR_REWARD_SCREEN);
    EXPECT_EQ(TextOf("CarRewardsScreen/name"), CarData(1101783080, CarInstanceType::Digital).ModelShortName());
    Press("CarRewardsScreen/next");
    WaitForScreen(CAR_CEREMONY_SCREEN);
    Press("next", 60);
    WaitForScreen(HOME);
    EXPECT_FALSE(PlayerInventory::PendingNotifications().NotificationsToShow())
        << "the next game lists none of it again";
}

TEST_F(DriverProgressTest, TheCardsStandInTheMiddleWhereTheyFitAndScrollFromTheLeftWhereNot) {
    // Five cars are too many for a 16:9 window.
    Start(3, {}, {1101783079, 1101783080, 1101783082, 1101783083});
    StepSeconds(5);
    const Rect window = ScreenRectOf(WaitFor("DriverProgressScreen/viewport"));
    const Rect row = ScreenRectOf(WaitFor("DriverProgressScreen/cars"));
    ASSERT_EQ(WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<DriverLevelProgressController>().size(),
              5u);
    // Which branch runs depends on the width of the window. A row that fits shares its middle with
    // the viewport; a wider one starts at the left edge, so that the first car is in full view
    // before any scrolling.
    if (row.size.x < window.size.x)
        EXPECT_NEAR(row.Center().x, window.Center().x, 1);
    else
        EXPECT_NEAR(row.min.x, window.min.x, 1);
    Shot("driver_progress_five_cars");
}

class DriverProgressWindowTest : public DriverProgressTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The constructor runs before the test body starts the game, so the window opens in the size
    // of the parameter. The pair is taken apart into width and height.
    DriverProgressWindowTest() { std::tie(config.settings.window.width, config.settings.window.height) = GetParam(); }
};

TEST_P(DriverProgressWindowTest, EachCarsMilestonesStandSideBySideOnAPlateThatHoldsThemAll) {
    Start(3, {}, {1101783079});
    StepSeconds(5);
    // One entry stands for one car, here the starting car and the one given in addition.
    const auto entries = WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<DriverLevelProgressController>();
    ASSERT_EQ(entries.size(), 2u);
    for (const Ref<DriverLevelProgressController>& entry : entries) {
        const auto cards = entry->GetObject().GetComponentsInChildren<MetaDataMilestoneCard>();
        ASSERT_EQ(cards.size(), 3u);
        const Rect plate = ScreenRectOf(entry->GetObject().FindChild("body/plate/gradient"));
        const Rect car = ScreenRectOf(entry->GetObject().FindChild("body/car"));
        // The entry has to be as wide as its plate, with 1 allowed for rounding, or plates of
        // neighbouring cars could run into each other.
        EXPECT_GE(entry->GetObject().GetRect().ScreenRect().size.x, plate.size.x - 1);
        for (size_t i = 0; i < cards.size(); ++i) {
            const Rect card = cards[i]->GetObject().GetRect().ScreenRect();
            EXPECT_GE(card.min.x, plate.min.x) << i;
            EXPECT_LE(card.Max().x, plate.Max().x) << i;
            EXPECT_FALSE(Overlap(card, car)) << i;
            // Cards that merely touch fail too: each has to begin to the right of where the one
            // before it ends.
            if (i > 0)
                EXPECT_GT(card.min.x, cards[i - 1]->GetObject().GetRect().ScreenRect().Max().x) << i;
        }
    }
    // The size in the name keeps the pictures of the two windows apart.
    Shot(fmt::format("driver_progress_milestone_rows_{}x{}", GetParam().first, GetParam().second));
}

// The size also names the test, as in 1920x1080. GoogleTest accepts only letters, digits and
// underscores there and needs the names to differ.
INSTANTIATE_TEST_SUITE_P(, DriverProgressWindowTest, testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(DriverProgressTest, LeavingWhileTheCardsSlideInIsSafe) {
    Start(3, {}, {1101783082, 1101783083});
    ASSERT_EQ(WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<DriverLevelProgressController>().size(),
              3u);
    // Asked for right after Start without stepping any time, while the three cars are still on
    // their way in.
    Screens().TransitionScreen(UIActions::SetScreen, HOME);
    WaitForScreen(HOME);
    // Steps well past the time that the slide would have taken, so that anything it left to run
    // later happens while home is shown.
    StepSeconds(4);
    EXPECT_TRUE(IsOnScreen(HOME));
}

TEST_F(DriverProgressTest, TheTemplateCanSlideTheCardsOutToClose) {
    Start(3, {}, {1101783082});
    StepSeconds(2.5);
    // Sent by name, in the way an event in the template would call it.
    WaitFor("DriverProgressScreen")->SendMessage("SlideOutProgressCards");
    // With two cars sliding out in turn, the screen must still be open after half a second and
    // close by itself later.
    StepSeconds(0.5);
    EXPECT_TRUE(IsOnScreen(DRIVER_PROGRESS)) << "one card after the other";
    WaitForScreen(HOME, 5);
}

/// The car detail screen, whose top bar shows no balance.
class CarDetailClaimTest : public RewardsTest {};

TEST_F(CarDetailClaimTest, WhatAMilestonesClaimOnTheCarsDetailsPaysIsShownAtOnceAndThePlayerComesBack) {
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        auto& milestones = player.ownedCars.front().milestones;
        for (size_t i = 0; i < milestones.keys.size(); ++i)
            if (milestones.keys[i] == "TotalRacesD")
                milestones.values[i].level = 1;
    });
    StartAsReturningPlayer();
    const std::string car = Service<Sandbox::GameServer>().Player().ownedCars.front().id;
    // The screen shows the car stored under this key, so it has to be the one whose milestone was
    // raised above.
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, car);
    PlayerInventory::PendingNotifications() = {};
    OpenScreen(METADATA);
    Press("details");
    // With true, cards that are not active are listed as well. Some may hold no data, which is why
    // HasData is asked before Data below.
    const std::vector<Ref<MetaDataMilestoneCard>> cards =
        WaitFor("milestones")->GetComponentsInChildren<MetaDataMilestoneCard>(true);
    const auto waiting = std::ranges::find_if(
        cards, [](const auto& card) { return card->HasData() && card->Data().ID() == "TotalRacesD"; });
    ASSERT_NE(waiting, cards.end());
    ASSERT_FALSE((*waiting)->Data().Claimed());
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    Press((*waiting)->GetClaimButton()->GetObject());

    // Nothing is pressed to get here: the claim itself opens the reward screen, without a way on
    // as on the driver progress screen.
    WaitForScreen(GENERIC_REWARDS, 10);
    WaitFor("GenericRewardsScreen/next", 60);
    int shown = 0;
    for (const RewardData& reward : RevealedRewards())
        shown += reward.Type == RewardKey(Currencies::Soft) ? reward.Value : 0;
    Shot("car_detail_claim_paid");
    EXPECT_GT(shown, 0);
    // The balance is compared with the sum shown, so the pay must appear in full and only once.
    EXPECT_EQ(shown, PlayerInventory::GetCurrencyOwned(Currencies::Soft) - coins);
    Press("GenericRewardsScreen/next");
    // The way leads back to the car's screen and not home, with nothing left to show later.
    WaitForScreen(METADATA);
    EXPECT_FALSE(PlayerInventory::PendingNotifications().NotificationsToShow());
}

} // namespace
} // namespace Testing
