/*
 * Plays showdowns from choosing a team to claiming the result, and compares what the game believes
 * with what the sandbox server holds. Requests go out through Backend(), and their effects are
 * read from the showdown manager and the player inventory. Server().EditPlayer changes the
 * server's player alone, so the game learns of such an edit with a later reply. Time moves through
 * the fixture's clock, and activities, points and the result can be claimed after a team has been
 * joined.
 */
#include "backend/backend_fixture.h"
#include "backend/server/debug_command.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Testing {
namespace {

using Sandbox::PlayerState;
using State = ShowdownManager::State;

/// The prize of the Sharks in the first showdown.
constexpr int64_t ExclusiveS2Car = 1101783095;

/// The game's showdowns against the server's rules. The test clock starts half a day into a showdown of the Foxes
/// and the Sharks, which the Thunderhoof and the Glasswing follow.
class ShowdownsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        StartAsReturningPlayer();
    }

    static ShowdownManager& Showdowns() { return *PlayerInventory::ShowdownManager(); }
    // Fetched anew at each use, so that an assertion reads the showdown as the latest reply left
    // it.
    static const ShowdownInstanceData& Active() { return Showdowns().ActiveShowdown(); }
    static int Owned(Currencies currency) { return PlayerInventory::GetCurrencyOwned(currency); }

    // Waits for the reply and hands back refusals as well, so the caller has to look at
    // Succeeded() or ResultCode.
    std::shared_ptr<BackendResult> Join(ShowdownTeams team) {
        RequestShowdownStart start;
        start.team = team;
        return Await(Backend().Send(start));
    }

    std::shared_ptr<BackendResult> ClaimActivity(const std::string& id) {
        RequestShowdownActivityClaim claim;
        claim.activityId = id;
        return Await(Backend().Send(claim));
    }

    /// The game learns of the server's time with every reply.
    void PassDays(int days) {
        // The clock has to move before the request goes out, or the reply would still carry the
        // old time.
        clock->Advance(std::chrono::days(days));
        Await(Backend().Send(RequestSaveData{}));
    }

    // Gives the first match in the showdown's order. With four activities to a tier, Bronze yields
    // index 0 and Silver index 4. The reference points into the active showdown's own list, so
    // callers that need the id across requests copy it.
    static const ShowdownActivityInstanceData& ActivityOfTier(Tiers tier) {
        for (const ShowdownActivityInstanceData& activity : Active().Activities) {
            if (Catalogue().ShowdownActivities.at(activity.Id).Tier == tier)
                return activity;
        }
        throw std::logic_error("The showdown has no activity of the tier " + EnumName(tier));
    }

    /// An activity of the catalogue that this showdown leaves out.
    static std::string ActivityNotInTheShowdown() {
        for (const auto& [id, definition] : Catalogue().ShowdownActivities) {
            if (std::ranges::find(Active().Activities, id, &ShowdownActivityInstanceData::Id) ==
                Active().Activities.end())
                return id;
        }
        throw std::logic_error("The showdown has every activity of the catalogue");
    }

    // Returns copies in the showdown's order, which stay valid for comparison after the next
    // showdown has replaced the list.
    static std::vector<std::string> ActivityIds() {
        std::vector<std::string> ids;
        for (const ShowdownActivityInstanceData& activity : Active().Activities)
            ids.push_back(activity.Id);
        return ids;
    }

    // Sets the server's count and leaves the game's own untouched until a reply brings it, so the
    // tests that check gems after this read them from Server().Player().
    static void SetGems(int gems) {
        Server().EditPlayer([=](PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = gems; });
    }

    /// Adds to the statistic that the objective counts, on the player's first car.
    static void CountOnFirstCar(const std::string& objectiveId, float amount) {
        // The part of the id before the first underscore names the statistic: "TotalRacesD_2"
        // gives TotalRacesD. An id without an underscore is used whole. The prefix has to be a
        // name of CarStats.
        const CarStats stat = ParseEnum<CarStats>(objectiveId.substr(0, objectiveId.find('_'))).value();
        Server().EditPlayer([=](PlayerState& player) {
            ServerCar& car = player.ownedCars.front();
            auto stats = car.stats.ToDictionary();
            // Set takes the new total, so the amount is added to the value read just before.
            car.stats.Set(EnumName(stat), stats[stat] + amount);
        });
    }

    /// The currencies that a reply reported, by name.
    static std::map<std::string, int> Reported(const BackendResult& result) {
        const ServerAnyCurrenciesUpdate& update = result.ServerStateUpdate->currenciesUpdate;
        EXPECT_EQ(update.update, ServerUpdates::PartialDelta);
        std::map<std::string, int> reported;
        for (size_t i = 0; i < update.keys.size(); ++i)
            reported[update.keys[i]] = update.values.at(i);
        return reported;
    }
};

TEST_F(ShowdownsTest, TheShowdownFollowsTheServerClockIntoTheNextOne) {
    ASSERT_EQ(Showdowns().GetShowdownState(), State::ActiveTeamNotSelected);
    EXPECT_EQ(Active().TeamA.Team, ShowdownTeams::Foxes);
    EXPECT_EQ(Active().TeamB.Team, ShowdownTeams::Sharks);
    EXPECT_EQ(Active().EndTime, DateTime(std::chrono::sys_days{std::chrono::March / 4 / 2027}));
    ASSERT_EQ(Active().Activities.size(), 16) << "four of each tier";
    for (size_t index = 0; index < Active().Activities.size(); ++index) {
        // Integer division maps indices 0 to 3 to the first tier, 4 to 7 to the second, and so on
        // up to 15 / 4 = 3, the last.
        EXPECT_EQ(Catalogue().ShowdownActivities.at(Active().Activities[index].Id).Tier, EnumValues<Tiers>()[index / 4])
            << "tier by tier, four to a tier: " << index;
    }
    const std::vector<std::string> activities = ActivityIds();
    EXPECT_EQ(std::set(activities.begin(), activities.end()).size(), 16) << "each activity once";
    EXPECT_EQ(Active().TeamB.WinnerRewards, (RewardMap{{ExclusiveS2Car, 60}})) << "enough to build the car";
    EXPECT_FALSE(Active().HasChosenTeam);

    // Starting the game may have synced already, so the calls are counted from here.
    const size_t syncs = Server().Calls(BackendEvents::SyncShowdowns).size();
    PassDays(3);
    StepUntil("the next showdown", [] { return Active().TeamA.Team == ShowdownTeams::Thunderhoof; }, 60);
    EXPECT_EQ(Server().Calls(BackendEvents::SyncShowdowns).size(), syncs + 1)
        << "the game asks once when an unjoined showdown ends";
    EXPECT_EQ(Active().TeamB.Team, ShowdownTeams::Glasswing);
    EXPECT_EQ(Showdowns().GetShowdownState(), State::ActiveTeamNotSelected);
    EXPECT_EQ(Active().Activities.size(), 16);
    EXPECT_NE(ActivityIds(), activities) << "the next showdown brings other activities";
}

// Walks one showdown through its states: team not selected, team selected, finished and claimable,
// inactive after the claim, and then team not selected again for the next showdown. Between these
// steps it tries the requests that the current state has to refuse.
TEST_F(ShowdownsTest, AJoinedShowdownIsClaimedOnceWhenItIsOverAndTheNextOneFollows) {
    EXPECT_FALSE(Join(ShowdownTeams::Thunderhoof)->Succeeded()) << "not a team of this showdown";
    ASSERT_TRUE(Join(ShowdownTeams::Sharks)->Succeeded());
    EXPECT_EQ(Showdowns().GetShowdownState(), State::ActiveTeamSelected);
    EXPECT_EQ(Active().ChosenTeam.Team, ShowdownTeams::Sharks);
    EXPECT_EQ(Active().RivalTeam.Team, ShowdownTeams::Foxes);
    EXPECT_FALSE(Join(ShowdownTeams::Foxes)->Succeeded()) << "a team is chosen once";
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownEnd{}))->Succeeded()) << "the showdown is still on";
    // Thirty points leave the Sharks behind the Foxes, so the claim below pays the losers' reward.
    // They also give the last check, that points do not carry over, something that could have
    // carried over.
    ASSERT_TRUE(Command(DebugCommands::AddShowdownPoints, {.amount = 30})->Succeeded());

    const size_t syncs = Server().Calls(BackendEvents::SyncShowdowns).size();
    PassDays(3);
    StepUntil("the final result", [&] { return Server().Calls(BackendEvents::SyncShowdowns).size() > syncs; }, 60);
    // The rising call count shows that the game has asked, not that it has taken in the answer.
    // Awaiting one more sync makes sure of the state before it is checked.
    ASSERT_TRUE(Await(Showdowns().RequestSync())->Succeeded());
    ASSERT_EQ(Showdowns().GetShowdownState(), State::FinishedClaimable) << "the joined showdown waits for its claim";
    EXPECT_LT(Active().ChosenTeam.Score, Active().RivalTeam.Score);
    // Thunderhoof is a team of the showdown that now runs on the server's clock, yet joining it
    // has to wait until the old result is claimed.
    EXPECT_FALSE(Join(ShowdownTeams::Thunderhoof)->Succeeded()) << "the last result is not claimed yet";

    const int coins = Owned(Currencies::Soft);
    const std::shared_ptr<BackendResult> claim = Await(Backend().Send(RequestShowdownEnd{}));
    ASSERT_TRUE(claim->Succeeded());
    EXPECT_EQ(Reported(*claim), (std::map<std::string, int>{{"Soft", 1000}})) << "the losers' reward";
    EXPECT_EQ(Owned(Currencies::Soft), coins + 1000);
    EXPECT_EQ(Showdowns().GetShowdownState(), State::Inactive) << "the reply leaves the next showdown out";
    EXPECT_EQ(Active().ChosenTeam.Team, ShowdownTeams::Sharks) << "the claimed one stays readable";
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownEnd{}))->Succeeded());
    // The refused second claim must not pay another 1000.
    EXPECT_EQ(Owned(Currencies::Soft), coins + 1000);

    // The claim's reply did not bring the next showdown, so a sync has to fetch it before a team
    // can be joined.
    ASSERT_TRUE(Await(Showdowns().RequestSync())->Succeeded());
    EXPECT_EQ(Active().TeamA.Team, ShowdownTeams::Thunderhoof);
    EXPECT_EQ(Showdowns().GetShowdownState(), State::ActiveTeamNotSelected);
    ASSERT_TRUE(Join(ShowdownTeams::Glasswing)->Succeeded());
    EXPECT_EQ(Owned(Currencies::Showdown), 0) << "points do not carry over";
}

TEST_F(ShowdownsTest, AnEvenShowdownGoesToTeamBWhosePrizeBuildsItsCar) {
    ASSERT_TRUE(Join(ShowdownTeams::Sharks)->Succeeded());
    ASSERT_TRUE(Command(DebugCommands::EndShowdown)->Succeeded());
    ASSERT_EQ(Showdowns().GetShowdownState(), State::FinishedClaimable);
    // The gap is measured after the showdown has ended. The points go to the joined team, the
    // Sharks, who are TeamB: at 130 against 100, for example, 30 would be added. The cast drops
    // fractions, so the assertion of equal scores below also proves that the gap was whole.
    const auto behind = static_cast<int>(Active().TeamA.Score - Active().TeamB.Score);
    ASSERT_GT(behind, 0);
    ASSERT_TRUE(Command(DebugCommands::AddShowdownPoints, {.amount = behind})->Succeeded());
    ASSERT_EQ(Active().TeamA.Score, Active().TeamB.Score);

    ASSERT_TRUE(Await(Backend().Send(RequestShowdownEnd{}))->Succeeded());
    EXPECT_TRUE(PlayerInventory::DoesPlayerOwnCar(ExclusiveS2Car, false, true));
    // The 60 blueprints of the prize are used to build the car, and the server must list it
    // exactly once.
    EXPECT_EQ(std::ranges::count(Server().Player().ownedCars, ExclusiveS2Car, &ServerCar::apn), 1);
}

TEST_F(ShowdownsTest, RacesEarnPointsAndFinishTheOpenActivitiesWhoseClaimPaysOnce) {
    ASSERT_TRUE(Join(ShowdownTeams::Sharks)->Succeeded());
    const std::string bronze = ActivityOfTier(Tiers::Bronze).Id;
    // Guards the premise of the test: the activity needs two races, so it must be unfinished after
    // the first RaceOnce and complete after the second.
    ASSERT_EQ(Catalogue().ShowdownActivities.at(bronze).ObjectiveIds, std::vector<std::string>{"TotalRacesD_2"});
    EXPECT_FALSE(ClaimActivity(bronze)->Succeeded()) << "not complete yet";

    RaceOnce();
    EXPECT_EQ(ActivityOfTier(Tiers::Bronze).Progress, 1);
    EXPECT_TRUE(ActivityOfTier(Tiers::Bronze).Progressed);
    EXPECT_EQ(Owned(Currencies::Showdown), 5);
    // Emptied between the races, so that what is found afterwards comes from the second race
    // alone.
    PlayerInventory::PendingNotifications().Rewards.clear();
    PlayerInventory::PendingNotifications().Activities.clear();
    RaceOnce();
    ASSERT_TRUE(ActivityOfTier(Tiers::Bronze).Completed);
    std::vector<std::string> finished;
    for (const auto& activity : PlayerInventory::PendingNotifications().Activities)
        finished.push_back(activity->ID());
    EXPECT_THAT(finished, testing::UnorderedElementsAre(bronze, Active().Activities.at(1).Id))
        << "two races won finish both the races to finish and the races to win";
    ASSERT_EQ(Catalogue().ShowdownActivities.at(Active().Activities.at(1).Id).ObjectiveIds[0], "RacesWonD_2");
    EXPECT_THAT(PlayerInventory::PendingNotifications().Rewards,
                testing::Contains(RewardData(Currencies::Showdown, 5)));

    const int coins = Owned(Currencies::Soft);
    const std::shared_ptr<BackendResult> claim = ClaimActivity(bronze);
    ASSERT_TRUE(claim->Succeeded());
    EXPECT_EQ(Reported(*claim), (std::map<std::string, int>{{"Showdown", 10}, {"Soft", 200}}));
    EXPECT_EQ(Owned(Currencies::Soft), coins + 200);
    // Two races at 5 points each and the 10 of the claim make 20.
    EXPECT_EQ(Owned(Currencies::Showdown), 20);
    EXPECT_TRUE(ActivityOfTier(Tiers::Bronze).Claimed);
    EXPECT_FALSE(ClaimActivity(bronze)->Succeeded());
    EXPECT_FALSE(ClaimActivity(ActivityNotInTheShowdown())->Succeeded()) << "not an activity of this showdown";
    EXPECT_EQ(Owned(Currencies::Soft), coins + 200);
}

TEST_F(ShowdownsTest, ATierOpensInTurnForItsPricePaidOnceAndCountsFromThen) {
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded()) << "no team yet";
    ASSERT_TRUE(Join(ShowdownTeams::Foxes)->Succeeded());
    const std::string objective = Catalogue().ShowdownActivities.at(ActivityOfTier(Tiers::Silver).Id).ObjectiveIds[0];
    // Counted while Silver is still closed. If the tier did not take its starting point when it
    // opens, these 1000 would show up as progress below.
    CountOnFirstCar(objective, 1000);
    // One gem short of the 10 that Silver costs. The refusal must leave all 9 in place.
    SetGems(9);
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], 9);

    // Enough for Silver at 10 and Gold at 20, which leaves 25 and then 5, too little for Platinum.
    SetGems(35);
    const std::shared_ptr<BackendResult> silver = Await(Backend().Send(RequestShowdownActivityTierUnlock{}));
    ASSERT_TRUE(silver->Succeeded());
    EXPECT_EQ(silver->ServerStateUpdate->showdownUpdate.activityTier, Tiers::Silver);
    EXPECT_EQ(Active().LatestActivityTier, Tiers::Silver);
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], 25);
    EXPECT_EQ(ActivityOfTier(Tiers::Silver).Progress, 0) << "what was counted before the tier opened is not its";
    CountOnFirstCar(objective, 1);
    // The edit above reached the server alone, so the game needs a sync to see it. Progress then
    // reads 1, not 1001.
    ASSERT_TRUE(Await(Showdowns().RequestSync())->Succeeded());
    EXPECT_EQ(ActivityOfTier(Tiers::Silver).Progress, 1);

    ASSERT_TRUE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
    EXPECT_EQ(Active().LatestActivityTier, Tiers::Gold);
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], 5);
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded()) << "platinum costs 40";
    EXPECT_EQ(Active().LatestActivityTier, Tiers::Gold);
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], 5);
}

TEST_F(ShowdownsTest, EachOfTheSixteenActivitiesCountsOnceItsTierIsOpenAndPaysOnce) {
    ASSERT_TRUE(Join(ShowdownTeams::Foxes)->Succeeded());
    // Index 8 is the first activity of the third tier, as 8 / 4 = 2. Completing it by command
    // shows that a finished activity still cannot be claimed while its tier is closed.
    const std::string gold = Active().Activities.at(8).Id;
    ASSERT_TRUE(Command(DebugCommands::CompleteShowdownActivity, {.id = gold})->Succeeded());
    EXPECT_EQ(ClaimActivity(gold)->ResultCode, ErrorCodes::SyncState) << "its tier is not open";

    // Exactly the price of the three tiers after Bronze: 10 + 20 + 40.
    SetGems(70);
    for (int tier = 0; tier < 3; ++tier)
        ASSERT_TRUE(Await(Backend().Send(RequestShowdownActivityTierUnlock{}))->Succeeded());
    ASSERT_EQ(Active().LatestActivityTier, Tiers::Platinum);
    for (const std::string& id : ActivityIds()) {
        const std::string& objective = Catalogue().ShowdownActivities.at(id).ObjectiveIds.at(0);
        // Has to come after the tiers are opened, because a tier counts from its opening. Adding
        // the whole goal each time is enough even when several activities count the same
        // statistic, since that only takes it further past the goal.
        CountOnFirstCar(objective, Catalogue().Objectives.at(objective).Goal);
    }
    ASSERT_TRUE(Await(Showdowns().RequestSync())->Succeeded());

    // A showdown prize reward pays blueprints of the prize car of the player's team.
    const int64_t prizeCar = Active().ChosenTeam.WinnerRewards.begin()->first;
    // A reward map lists just the currencies it pays, so a missing one counts as 0 and leaves the
    // expected total as it is.
    const auto amount = [](const RewardMap& rewards, Currencies currency) {
        const auto found = rewards.find(RewardKey(currency));
        return found == rewards.end() ? 0 : found->second;
    };
    // These three are running totals of what should be owned. Each claim adds its catalogue
    // rewards to them, so a wrong payout shows at the activity that caused it.
    int coins = Owned(Currencies::Soft);
    int points = Owned(Currencies::Showdown);
    int blueprints = Server().Player().currencies[prizeCar];
    for (const std::string& id : ActivityIds()) {
        SCOPED_TRACE(id);
        const auto completed = [&] {
            return std::ranges::find(Active().Activities, id, &ShowdownActivityInstanceData::Id)->Completed;
        };
        EXPECT_TRUE(completed());
        ASSERT_TRUE(ClaimActivity(id)->Succeeded());
        // The repeat comes before the balances are checked, so a second payout would be caught
        // there.
        EXPECT_FALSE(ClaimActivity(id)->Succeeded());
        const RewardMap& rewards = Catalogue().ShowdownActivities.at(id).Rewards;
        coins += amount(rewards, Currencies::Soft);
        points += amount(rewards, Currencies::Showdown);
        blueprints += amount(rewards, Currencies::ShowdownPrize);
        EXPECT_EQ(Owned(Currencies::Soft), coins);
        EXPECT_EQ(Owned(Currencies::Showdown), points);
        EXPECT_EQ(Server().Player().currencies[prizeCar], blueprints);
        // The prize currency is paid out as blueprints of the car and must not pile up under its
        // own key.
        EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::ShowdownPrize)], 0);
    }
    EXPECT_TRUE(std::ranges::all_of(Active().Activities, &ShowdownActivityInstanceData::Claimed));
    EXPECT_GT(blueprints, 0) << "the showdown has an activity that pays blueprints of the prize";
}

TEST_F(ShowdownsTest, ACallOnAnOutOfDateShowdownFailsQuietlyAndBringsTheShowdownAlong) {
    ASSERT_TRUE(Join(ShowdownTeams::Sharks)->Succeeded());
    // Without gems the row that opens a tier is certain to be refused.
    SetGems(0);
    const std::string bronze = ActivityOfTier(Tiers::Bronze).Id;
    // Held as functions so that each request is sent inside the loop, after the server's points
    // have changed. By the fifth row the player has 5 points, which reach no threshold of the
    // tracker.
    const std::pair<const char*, std::function<std::shared_ptr<BackendResult>()>> calls[] = {
        {"joining again", [&] { return Join(ShowdownTeams::Foxes); }},
        {"claiming an unfinished activity", [&] { return ClaimActivity(bronze); }},
        {"claiming another showdown's activity", [&] { return ClaimActivity(ActivityNotInTheShowdown()); }},
        {"opening a tier without the gems", [&] { return Await(Backend().Send(RequestShowdownActivityTierUnlock{})); }},
        {"claiming the tracker with nothing due",
         [&] { return Await(Backend().Send(RequestShowdownProgressTrackerClaim{})); }},
        {"claiming the result of a running showdown", [&] { return Await(Backend().Send(RequestShowdownEnd{})); }},
    };
    for (const auto& [name, call] : calls) {
        // Points won meanwhile on another device, which the game has not heard of.
        Server().EditPlayer([](PlayerState& player) { player.currencies[RewardKey(Currencies::Showdown)] += 1; });
        const float score = Active().ChosenTeam.Score;
        int failures = 0;
        // The handler refers to the local counter, so it has to be removed before the iteration
        // ends. Otherwise the next failure would call it with a counter that no longer exists.
        Backend().OnRequestFailure.Add(this, [&](BackendEvents, const BackendResult&) { ++failures; });

        EXPECT_EQ(call()->ResultCode, ErrorCodes::SyncState) << name;
        Backend().OnRequestFailure.RemoveAll(this);
        EXPECT_EQ(failures, 1) << name;
        EXPECT_EQ(Owned(Currencies::Showdown), Server().Player().currencies[RewardKey(Currencies::Showdown)]) << name;
        // The tolerance lets the score drift a little but is too small to accept one that missed
        // the added point, which would be off by 1.
        EXPECT_NEAR(Active().ChosenTeam.Score, score + 1, 0.5) << name << ": the team's score follows";
        EXPECT_EQ(Active().ChosenTeam.Team, ShowdownTeams::Sharks) << name;
        EXPECT_EQ(Showdowns().GetShowdownState(), State::ActiveTeamSelected) << name;
    }
    EXPECT_EQ(Server().Player().currencies[RewardKey(Currencies::Hard)], 0);
    EXPECT_FALSE(ActivityOfTier(Tiers::Bronze).Claimed);

    // Moves the clock without PassDays, so no reply tells the game that the showdown has ended.
    // The claim itself is the first request that runs into it.
    clock->Advance(std::chrono::days(3));
    EXPECT_EQ(ClaimActivity(bronze)->ResultCode, ErrorCodes::SyncState) << "the showdown is over";
}

TEST_F(ShowdownsTest, TheTrackerPaysEveryThresholdReachedOnce) {
    ASSERT_TRUE(Join(ShowdownTeams::Foxes)->Succeeded());
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownProgressTrackerClaim{}))->Succeeded()) << "no points yet";
    // The 45 points reach two thresholds at once. One claim pays both together, 15 gems and 500
    // coins, and moves the next unclaimed index to 2, past indices 0 and 1.
    ASSERT_TRUE(Command(DebugCommands::AddShowdownPoints, {.amount = 45})->Succeeded());

    const int coins = Owned(Currencies::Soft);
    const int gems = Owned(Currencies::Hard);
    const std::shared_ptr<BackendResult> claim = Await(Backend().Send(RequestShowdownProgressTrackerClaim{}));
    ASSERT_TRUE(claim->Succeeded());
    EXPECT_EQ(Reported(*claim), (std::map<std::string, int>{{"Hard", 15}, {"Soft", 500}}));
    EXPECT_EQ(Owned(Currencies::Soft), coins + 500);
    EXPECT_EQ(Owned(Currencies::Hard), gems + 15);
    EXPECT_EQ(Active().NextUnclaimedProgressIndex, 2);
    // Nothing new has been reached since, so a repeat is refused and pays nothing.
    EXPECT_FALSE(Await(Backend().Send(RequestShowdownProgressTrackerClaim{}))->Succeeded());
    EXPECT_EQ(Owned(Currencies::Soft), coins + 500);
}

} // namespace
} // namespace Testing
