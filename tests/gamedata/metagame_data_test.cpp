/*
 * Checks what cards, races, events, rewards and milestones work out from the catalogue's
 * definitions and the player's state. The state comes from the fixture's made-up replies. Several
 * records are built before a reply and asked again after it, so their answers must follow the
 * inventory rather than the moment they were made. Most expected numbers rest on the built-in
 * catalogue and change with it, except where a case fills in tables of its own.
 */
#include "app/core/keys.h"
#include "gamedata/careers/chapter_data.h"
#include "gamedata/cars/milestone_data.h"
#include "inventory_fixture.h"

#include <numeric>

namespace Testing {
namespace {
using testing::ElementsAre;
using namespace std::chrono_literals;

using CarCardTest = InventoryTest;
using CareerRecordTest = InventoryTest;
using RewardTest = InventoryTest;

TEST_F(CarCardTest, RatingsAndCostsStayInsideTheSeriesTables) {
    CarSeriesDefinition& series = Catalogue().CarSeries.at(CarSeries::D);
    // Tables that count upwards make each expected number show which entry was read.
    std::iota(series.LevelPerformanceRatings.begin(), series.LevelPerformanceRatings.end(), 101);
    std::iota(series.LevelCosts.begin(), series.LevelCosts.end(), 1000);
    series.RankCosts = {10, 11, 12, 13, 14};
    series.PRPlusAmount = 500;

    // At level 23 and rank 3 with the plus, the rating is entry 22, 123, plus 500, which gives
    // 623. The best for the rank is that of level 30, 130 plus 500. The upgrade costs entry 23,
    // 1023, and the rank-up entry 3, 13.
    const struct {
        int level, rank;
        bool plus;
        std::array<int, 4> ratingBestUpgradeRankUp;
    } cases[] = {{1, 1, false, {101, 110, 1001, 11}},
                 {23, 3, true, {623, 630, 1023, 13}},
                 {50, 5, false, {150, 150, 0, 0}},
                 {0, 0, false, {101, 101, 1000, 10}},
                 {99, 9, false, {150, 150, 0, 0}}};
    // The last two cases lie outside the tables: level 0 takes the rating of level 1, level 99
    // that of level 50, and at the top both costs are 0.
    for (const auto& [level, rank, plus, expected] : cases) {
        ServerCar car = Digital(Zipwick, level, rank);
        car.prPlus = plus;
        const CarData card(car);
        EXPECT_EQ((std::array{card.CurrentPR(), card.MaxPRForCurrentRank(), card.UpgradeCost(), card.RankUpCost()}),
                  expected);
    }
}

TEST_F(CarCardTest, BlueprintsUnlockOnlyADigitalCarThatIsNotOwned) {
    const CarData card(Zipwick, CarInstanceType::Digital);
    // Blueprints are held as a currency under the model's APN. This mode sets the amount rather
    // than adding to it, so the card sees 9 and then 10, its full price.
    SetCurrency(Zipwick, 9);
    EXPECT_FALSE(card.CanUnlock());
    SetCurrency(Zipwick, 10);
    EXPECT_TRUE(card.CanUnlock());
    // The blueprints would still suffice here. A card made from a server's car counts as owned,
    // although this one was never put in the inventory.
    EXPECT_FALSE(CarData(Digital(Zipwick)).CanUnlock());
    EXPECT_FALSE(CarData(Zipwick, CarInstanceType::Physical).CanUnlock());
}

TEST_F(BootedInventoryTest, FuelFollowsTheServerClock) {
    SetSettings({{Settings::AutoRefuelTimeoutSeconds, "60"}});
    // Now is in milliseconds and the spans are added to it by their bare count, so the two must
    // share that unit.
    const auto withFuel = [](int fuel, TimeSpan usedAgo, TimeSpan refuelLeft) {
        ServerCar car = Digital(Zipwick);
        car.fuel = fuel;
        car.fuelConsumedTime = Now - usedAgo.count();
        car.refuelEndTime = Now + refuelLeft.count();
        return CarData(car);
    };
    const int fullTank = Catalogue().CarSeries.at(CarSeries::D).FuelCount;
    // With a timeout of 60 seconds, a tank last used 59 seconds ago keeps its 2 units and one used
    // 61 seconds ago is full again.
    EXPECT_EQ(withFuel(2, 59s, -1s).CurrentFuel(), 2);
    EXPECT_EQ(withFuel(2, 61s, -1s).CurrentFuel(), fullTank);
    // A refuel that has ended fills the tank even before the timeout. One still running, as on the
    // next line, keeps it empty even after the timeout.
    EXPECT_EQ(withFuel(0, 1s, -1s).CurrentFuel(), fullTank);
    EXPECT_EQ(withFuel(0, 61s, 5s).CurrentFuel(), 0);
    EXPECT_EQ(withFuel(0, 61s, 5s).RefuelTimeRemaining(), 5s);
}

TEST_F(CarCardTest, AToyRacesInItsOwnSeriesButEntersEventsByItsModels) {
    const CarData toy(Toy(Zipwick, "AA"));
    EXPECT_EQ(toy.SeriesName(), "qelvo");
    EXPECT_FALSE((CarFilterCriteria{.Series = {CarSeries::D}}).DoesCarMeetCriteria(toy));
    // While no event is selected, a car of another series passes too.
    EXPECT_TRUE(CarData(Digital(Tailwhirl)).IsCarValidForEvent());

    DataManager::global().Set(Keys::SELECTED_EVENT, "D_C1_E2");
    // The toy gets in through its model, which belongs to series D, although its own series is
    // "qelvo". The event selected next works the other way: it takes the toy and turns away a
    // digital car of the same model.
    EXPECT_TRUE(toy.IsCarValidForEvent());
    EXPECT_FALSE(CarData(Digital(Tailwhirl)).IsCarValidForEvent());
    DataManager::global().Set(Keys::SELECTED_EVENT, "P_C1_E1");
    EXPECT_TRUE(toy.IsCarValidForEvent());
    EXPECT_FALSE(CarData(Digital(Zipwick)).IsCarValidForEvent());
}

TEST_F(CarCardTest, ACardOutlivesAPatchOfTheCatalogue) {
    const CarData card(Digital(Zipwick));
    // The new catalogue has no cars, so the card can only answer from what it took hold of when it
    // was made.
    SetCatalogue(std::make_shared<Definitions>());
    EXPECT_EQ(card.ProductID(), "QV101");
}

TEST_F(CareerRecordTest, RacesOpenOneAfterAnotherAndThenPayTheRepeatReward) {
    const EventData event("D_C1_E1");
    const RaceData first("D_C1_E1_R1");
    EXPECT_EQ(first.GetRewards(CareerRaceChallenges::Win)->front(), RewardData(Currencies::Soft, 300));
    EXPECT_FALSE(event.Races()[1].CanRace());

    Win({"D_C1_E1_R1"});
    EXPECT_THAT(*first.GetRewards(CareerRaceChallenges::Win), ElementsAre(RewardData(Currencies::Soft, 100)));
    EXPECT_THAT(Ids(event.AvailableRaces()), ElementsAre("D_C1_E1_R1", "D_C1_E1_R2"));

    // This reply does not repeat the first race, yet the event is finished after it: wins add up
    // across replies.
    Win({"D_C1_E1_R2", "D_C1_E1_R3"});
    EXPECT_TRUE(event.Finished());
    EXPECT_EQ(event.LatestAvailableRace().Name(), "03");
    EXPECT_EQ(event.Chapter().FlagCount(), 3);
    EXPECT_EQ(event.Chapter().TotalFlags(), 12);
    // Indices count from 0, so the third event of a chapter has index 2 and the second chapter
    // index 1.
    EXPECT_EQ(EventData("D_C2_E3").Index(), 2);
    EXPECT_EQ(EventData("D_C2_E3").Chapter().Index(), 1);
}

TEST_F(CareerRecordTest, ATrackSetRaceCountsAFlagForEachChallenge) {
    Reply([](ServerStateUpdate& update) { update.loopwayUpdate.Set("P_C1_E1_R2", {{}, {"PumpCountSolo"}}); });
    const RaceData race("P_C1_E1_R2");
    EXPECT_EQ(std::pair(race.FlagCount(), race.TotalFlags()), std::pair(1, 3));
    EXPECT_FALSE(race.Finished());

    const ChallengeData pumps("P_C1_E1_R2", CareerRaceChallenges::PumpCountSolo);
    EXPECT_TRUE(pumps.Completed());
    EXPECT_EQ(pumps.TelemetryID(), "P_C1_E1_R2_C15");
    // A type with no code of its own, such as two flags at once, is reported under the code for unknown types.
    CareerRaceChallengeDefinition mixed =
        Catalogue().CareerRaces.at("P_C1_E1_R2").Challenges.at(CareerRaceChallenges::PumpCountSolo);
    mixed.Type = static_cast<CareerRaceChallenges>(3);
    EXPECT_EQ(ChallengeData(std::make_shared<const CareerRaceChallengeDefinition>(mixed)).TelemetryID(),
              "P_C1_E1_R2_XXX");
    EXPECT_EQ(pumps.Description(), "Pump the booster 10 times");
}

TEST_F(CareerRecordTest, EachRequirementAloneKeepsAnEventLocked) {
    Give({Digital(Zipwick), Toy(Tailwhirl, "AA")});
    // Four of these wins are in career D and one is in career N. Only the first event is complete.
    Win({"D_C1_E1_R1", "D_C1_E1_R2", "D_C1_E1_R3", "D_C1_E2_R1", "N_C1_E1_R1"});
    const auto isMet = [](CareerEventDefinition event) {
        // The chapter ties the made-up event to career D, whose flags are the ones counted.
        event.ChapterId = "D_C2";
        return EventData(event).RequirementsMet();
    };
    // Every count here is just met, so the minimums are inclusive.
    EXPECT_TRUE(isMet({.CompletedEventId = "D_C1_E1",
                       .OwnedCarSeriesCounts = {{CarSeries::D, 1}},
                       .OwnedCarCount = 1,
                       .FlagCount = 4,
                       .EventCount = 1}));
    EXPECT_FALSE(isMet({.CompletedEventId = "D_C1_E2"}));
    // The toy's model is of series C, but toys do not count, neither for a series nor for the
    // total of 2 cars on the next line.
    EXPECT_FALSE(isMet({.OwnedCarSeriesCounts = {{CarSeries::C, 1}}}));
    EXPECT_FALSE(isMet({.OwnedCarCount = 2}));
    // Five races were won, but the one in career N gives no flag here: 3 and 1 make 4.
    EXPECT_FALSE(isMet({.FlagCount = 5}));
    EXPECT_FALSE(isMet({.EventCount = 2}));
}

TEST_F(CareerRecordTest, TheRestrictionTextTakesTheFirstTwoConditions) {
    Catalogue().Languages.at("en-us").Contents["Both"] = "{0}|{1}";
    // A named model hides the series. Otherwise the rarity goes ahead of the archetype, and the
    // archetype ahead of the collection. S2 gives no text of its own, so both places are left for
    // the other two conditions.
    const std::pair<CareerEventDefinition, const char*> cases[] = {
        {{}, "|"},
        {{.Apn = Zipwick, .Series = {CarSeries::A}}, "ZIPWICK GT|"},
        {{.Series = {CarSeries::S1}, .Archetypes = {CarArchetypes::Drift}, .Rarities = {CarRarities::Epic}},
         "S SERIES|EPIC"},
        {{.Series = {CarSeries::S2}, .Archetypes = {CarArchetypes::Drift}, .MiniCollections = {"Neon"}}, "DRIFT|NEON"},
    };
    for (auto [event, text] : cases) {
        event.Description = "Both";
        EXPECT_EQ(EventData(event).EventRestrictionString(), text);
    }
}

TEST_F(RewardTest, RewardsAreSummedAndSortedCurrenciesFirst) {
    // Equal types merge where the first of them stood: 10 and 5 become 15. A type cut to 32 bits
    // would turn 1ll << 32 into 0 and merge it with the last entry.
    std::vector<RewardData> rewards = RewardData::SumRewards({{7, 9}, {6, 10}, {1ll << 32, 2}, {6, 5}, {0, 99}});
    EXPECT_EQ(rewards, (std::vector<RewardData>{{7, 9}, {6, 15}, {1ll << 32, 2}, {0, 99}}));
    std::ranges::sort(rewards, RewardDataComparer());
    EXPECT_THAT(Ids(rewards), ElementsAre("0", "6", "4294967296", "7"));
}

TEST_F(RewardTest, AMilestoneShowsTheUnclaimedTierAndNeverLooksDoneEarly) {
    // Progress of 11 shows as 8 of 8 while the second tier waits to be claimed, and as 11 of 25
    // once it has been. After the last tier the goal is -1.
    const struct {
        const char* id;
        ServerCarMilestone state;
        float progress;
        int goal;
    } cases[] = {{"RacesWonD", {.progress = 11, .level = 2, .claimedLevel = 1}, 8, 8},
                 {"RacesWonD", {.progress = 11, .level = 2, .claimedLevel = 2}, 11, 25},
                 {"RacesWonD", {.progress = 75, .level = 4, .claimedLevel = 4}, 75, -1},
                 {"DistanceDriftedD", {.progress = 1600}, 0, 1},
                 {"TopSpeedD", {.progress = 44.7f}, 100, 120}};
    // 1600 metres are 0.994 miles and show as 0, since rounding up would reach the goal of 1
    // early. 44.7 metres per second are 99.99 mph and may show as 100, because the goal is 120.
    for (const auto& [id, state, progress, goal] : cases) {
        const MilestoneData milestone({state, id});
        EXPECT_EQ(std::pair(milestone.DisplayedProgress(), milestone.DisplayedGoal()), std::pair(progress, goal));
    }
    EXPECT_EQ(MilestoneData({{}, "TopSpeedD"}).Description(), "Reach 120 mph");
}

} // namespace
} // namespace Testing
