/*
 * Plays career races, refuels and upgrades against the sandbox server through the Nakama
 * connector, then checks both the JSON replies and the player state that the server keeps. SetUp
 * connects and picks the first owned car. Start opens a race and End closes it, so an accepted
 * start must come before each end that is meant to succeed. Special situations, such as an empty
 * tank, are made by editing the server's player directly, and are read back through Owned and Car.
 */
#include "backend/server/nakama_connector.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/game_server/car_progress.h"
#include "sandbox/game_server/game_server.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;
using Platform::Json;
using Platform::WriteJson;
using Sandbox::PlayerState;

// One number serves two ends: it is the car model's apn, and the currency key under which the
// player's blueprints for that model are counted.
constexpr int64_t Drifter = 1101783079;
// Server times are in milliseconds, so 300 * Second is the five-minute refuel.
constexpr int64_t Second = 1000;

/// The server's rules for races, fuel and upgrades, called as the game calls them.
class RaceCallsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StepUntil("a session",
                  [&, connected = NakamaConnector::Instance().Connect()] { return !connected->KeepWaiting(); });
        carId = Server().Player().ownedCars.at(0).id;
    }

    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }

    /// The reply, or nothing when the server refused.
    std::optional<Json> Call(std::string_view kind, Json body) {
        body["deviceOrder"] = ++_deviceOrder;
        const auto result = NakamaConnector::Instance().Call("qelvo_" + ToLower(kind), WriteJson(body));
        StepUntil("the server's answer", [&] { return !result->KeepWaiting(); });
        // An absent result counts as a refusal. Tests therefore expect refusals with EXPECT_FALSE,
        // while value() on a refused call throws and fails the test.
        if (!result->result)
            return std::nullopt;
        return Json::parse(*result->result);
    }

    std::optional<Json> Start(const std::string& raceId) {
        return Call("CampaignStart", {{"carId", carId}, {"raceId", raceId}});
    }
    // The lower time wins and a tie goes to the player. The statistics are the same for every
    // race, so a test can expect a top speed of 40 and 2 crashes after one race.
    std::optional<Json> End(double player, double opponent) {
        return Call("CampaignEnd", {{"timing", {{"player", player}, {"opponent", opponent}}},
                                    {"carStats", {{"TopSpeedD", 40.0}, {"CrashesD", 2.0}, {"DistanceDrivenD", 5.0}}}});
    }
    int Owned(int64_t key) { return Server().Player().currencies[key]; }
    // Gives a copy, taken at the moment of the call: fetch it again after a server call, and use
    // EditCar to change the server's car.
    Sandbox::ServerCar Car() { return *Server().Player().FindCar(carId); }
    // The car is looked up inside the state that EditPlayer passes in, so the edit lands there and
    // not on a copy.
    void EditCar(std::function<void(Sandbox::ServerCar&)> edit) {
        Server().EditPlayer([=, this](PlayerState& player) { edit(*player.FindCar(carId)); });
    }

    std::string carId;

private:
    int _deviceOrder = 0;
};

TEST_F(RaceCallsTest, AWinPaysItsFirstTimeRewardsOnceAndTheRepeatRewardsAfter) {
    const int soft = Owned(RewardKey(Currencies::Soft));
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    const Json first = End(60, 60).value();
    EXPECT_EQ(first["rewards"]["keys"], Json::array({"Win"})) << "a tie is a win";
    EXPECT_EQ(first["rewards"]["values"][0]["values"], Json::array({"Once"}));
    EXPECT_EQ(first["campaignUpdate"]["values"], Json::array({"D_C1_E1_R1"}));
    EXPECT_EQ(Owned(RewardKey(Currencies::Soft)), soft + 300);
    // Three blueprints stay unspent, since a series D car needs 10 to unlock.
    EXPECT_EQ(Owned(Drifter), 3);

    ASSERT_TRUE(Start("D_C1_E1_R1"));
    EXPECT_EQ(End(50, 55).value()["rewards"]["values"][0]["values"], Json::array({"Repeat"}));
    // 300 from the first win plus 100 for the repeat.
    EXPECT_EQ(Owned(RewardKey(Currencies::Soft)), soft + 400);
    EXPECT_EQ(Owned(Drifter), 3);

    EXPECT_FALSE(End(50, 55)) << "the start has been used up";
    EXPECT_EQ(Owned(RewardKey(Currencies::Soft)), soft + 400);
}

TEST_F(RaceCallsTest, ALossPaysNothingButCountsForTheCar) {
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    const Json reply = End(61, 60).value();
    EXPECT_FALSE(reply.contains("rewards") && !reply["rewards"]["keys"].empty());
    EXPECT_TRUE(Server().Player().wonRaces.empty());

    const auto stats = Car().stats.ToDictionary();
    EXPECT_EQ(stats.at(CarStats::TotalRacesD), 1);
    EXPECT_EQ(stats.at(CarStats::CrashesD), 2);
    EXPECT_EQ(stats.at(CarStats::TopSpeedD), 40);
    EXPECT_EQ(stats.at(CarStats::DistanceDrivenD),
              Catalogue().Tracks.at(Catalogue().CareerRaces.at("D_C1_E1_R1").Track).LengthMeters)
        << "the server counts the track's length, not what the game claims";
    // After a loss the win counter may be missing or zero; both are accepted.
    EXPECT_FALSE(stats.Find(CarStats::RacesWonD) && *stats.Find(CarStats::RacesWonD) > 0);
}

TEST_F(RaceCallsTest, TheDriverCountsEveryCityRaceItsWinsAndItsMetres) {
    const float metres = Catalogue().Tracks.at(Catalogue().CareerRaces.at("D_C1_E1_R1").Track).LengthMeters;
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    ASSERT_TRUE(End(61, 60));
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    const Json won = End(50, 55).value();
    const std::map<PlayerStats, float> stats = Server().Player().stats;
    EXPECT_EQ(stats.at(PlayerStats::PlayerTotalRacesD), 2);
    EXPECT_EQ(stats.at(PlayerStats::PlayerRacesWonD), 1);
    // Doubling a float is exact, so the sum can be compared without a tolerance.
    EXPECT_EQ(stats.at(PlayerStats::PlayerDistanceD), 2 * metres);
    EXPECT_TRUE(won.dump().find("PlayerRacesWonD") != std::string::npos) << "the reply tells the game";
}

TEST_F(RaceCallsTest, OnlyOpenRacesOfOpenEventsMayBeStarted) {
    EXPECT_FALSE(Start("D_C1_E1_R2")) << "its first race is not won yet";
    EXPECT_FALSE(Start("D_C1_E2_R1")) << "the event before is not finished";
    EXPECT_FALSE(Start("NoSuchRace"));
    EXPECT_FALSE(Call("CampaignStart", {{"carId", "someone else's"}, {"raceId", "D_C1_E1_R1"}}));
    EXPECT_EQ(Car().fuel, 8) << "a refused start costs no fuel";
}

TEST_F(RaceCallsTest, TheLastFuelStartsTheCountdownAndARefuelEndsIt) {
    EditCar([](Sandbox::ServerCar& car) { car.fuel = 1, car.fuelConsumedTime = car.updatedAt; });
    const int64_t now = Server().Player().ownedCars.at(0).updatedAt;
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    End(70, 60);
    EXPECT_EQ(Car().fuel, 0);
    // A lower bound, because the clock moves on between the reading of now and the start that
    // empties the tank.
    EXPECT_GE(Car().refuelEndTime, now + 300 * Second);
    EXPECT_FALSE(Start("D_C1_E1_R1")) << "an empty tank";

    const int tokens = Owned(RewardKey(Currencies::Refuel));
    ASSERT_GT(tokens, 0);
    const Json refuelled = Call("CarRefuel", {{"carId", carId}, {"context", "D_C1_E1_R1"}}).value();
    EXPECT_TRUE(refuelled["ownedCarsUpdate"]["cars"][0]["refuelled"]);
    EXPECT_EQ(Owned(RewardKey(Currencies::Refuel)), tokens - 1);
    EXPECT_EQ(Car().fuel, 8);
    EXPECT_FALSE(Call("CarRefuel", {{"carId", carId}, {"context", "Garage"}})) << "a full tank";
    EXPECT_FALSE(Car().refuelled) << "the mark is for one reply only";
}

TEST_F(RaceCallsTest, WithoutTokensARefuelCostsHardCurrencyForTheTimeLeft) {
    Server().EditPlayer([](PlayerState& player) { player.currencies[RewardKey(Currencies::Refuel)] = 0; });
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    End(70, 60);
    const int64_t now = Car().fuelConsumedTime;
    const int hard = Owned(RewardKey(Currencies::Hard));
    // Series D: 5 hard currency for 300 s, so 5 min 30 s left costs 5.5, rounded up.
    EditCar([=](Sandbox::ServerCar& car) { car.fuel = 0, car.refuelEndTime = now + 330 * Second; });
    // The price stays at 6 while more than 300 s are left, so the moments that pass before the
    // call do not change it.
    ASSERT_TRUE(Call("CarRefuel", {{"carId", carId}, {"context", "Garage"}}));
    EXPECT_EQ(Owned(RewardKey(Currencies::Hard)), hard - 6);

    // One short of the price of 6.
    Server().EditPlayer([](PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = 5; });
    EditCar([=](Sandbox::ServerCar& car) { car.fuel = 0, car.refuelEndTime = now + 330 * Second; });
    EXPECT_FALSE(Call("CarRefuel", {{"carId", carId}, {"context", "Garage"}}));
    EXPECT_EQ(Owned(RewardKey(Currencies::Hard)), 5);
}

TEST_F(RaceCallsTest, ALevelIsBoughtOnceAndOnlyBelowTheRanksCeiling) {
    const int soft = Owned(RewardKey(Currencies::Soft));
    ASSERT_TRUE(Call("CarLevelUp", {{"carId", carId}, {"syncedLevel", 1}}));
    EXPECT_EQ(Car().level, 2);
    const int paid = soft - Owned(RewardKey(Currencies::Soft));
    EXPECT_EQ(paid, 110) << "the entry for level 1 of series D's table, which runs from 100 at level 0";
    // The car is at level 2 by now, so sending the same request twice does not charge twice.
    EXPECT_FALSE(Call("CarLevelUp", {{"carId", carId}, {"syncedLevel", 1}})) << "a stale level";

    EditCar([](Sandbox::ServerCar& car) { car.level = 10; });
    EXPECT_FALSE(Call("CarLevelUp", {{"carId", carId}, {"syncedLevel", 10}})) << "rank 1 ends at level 10";
    Server().EditPlayer([](PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 0; });
    // Level 3 is below the ceiling and matches the synced level, which leaves the empty purse as
    // the reason to refuse.
    EditCar([](Sandbox::ServerCar& car) { car.level = 3; });
    EXPECT_FALSE(Call("CarLevelUp", {{"carId", carId}, {"syncedLevel", 3}})) << "too little soft currency";
    EXPECT_EQ(Car().level, 3);
}

TEST_F(RaceCallsTest, BlueprintsUnlockACarAndThenRaiseItsRank) {
    // Series D: 10 to unlock, then 15 for rank 2 and 25 for rank 3.
    Server().EditPlayer([](PlayerState& player) { player.currencies[Drifter] = 7 + 10 + 15; });
    // The win adds 3 blueprints to the 32, making 35: 10 unlock the car, 15 raise it to rank 2,
    // and the 10 left fall short of the 25 for rank 3.
    ASSERT_TRUE(Start("D_C1_E1_R1"));
    const Json reply = End(50, 60).value();
    // A named copy, because drifter points into its list of cars.
    const PlayerState player = Server().Player();
    const Sandbox::ServerCar* drifter = nullptr;
    for (const Sandbox::ServerCar& car : player.ownedCars)
        drifter = car.apn == Drifter ? &car : drifter;
    ASSERT_TRUE(drifter);
    EXPECT_EQ(drifter->rank, 2);
    EXPECT_EQ(Owned(Drifter), 7 + 10 + 15 + 3 - 10 - 15);

    const Json& cars = reply["ownedCarsUpdate"]["cars"];
    const auto sent = std::ranges::find(cars, Json(Drifter), [](const Json& car) { return car["apn"]; });
    ASSERT_NE(sent, cars.end());
    EXPECT_TRUE((*sent)["unlocked"]);
    EXPECT_TRUE((*sent)["ranked"]);
}

} // namespace
} // namespace Testing
