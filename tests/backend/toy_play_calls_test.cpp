/*
 * Plays track-set challenges, portal games and a toy-car scan against the sandbox server and
 * checks the payouts, statistics and cars that come of them. SetUp connects and gives the player
 * one toy car, under whose id the car statistics are reported. A challenge or game runs from a
 * start call to an end call; the end uses up the start, and a new start takes the place of one
 * left open. Payouts are compared with the balance read earlier in the same test, while counters
 * and bests are checked as totals over several calls.
 */
#include "backend/server/nakama_connector.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/car_tag.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;
using Platform::Json;
using Platform::WriteJson;
using Sandbox::PlayerState;

/// The server's rules for play with the toys: track-set challenges and portal games, called as the game calls them.
class ToyPlayCallsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The init capture calls Connect once and holds its result for the whole wait; the body
        // runs again at each poll.
        StepUntil("a session",
                  [&, connected = NakamaConnector::Instance().Connect()] { return !connected->KeepWaiting(); });
        const int64_t apn = Catalogue().Cars.begin()->first;
        // The uid comes from the model's own tag, so a later scan of that tag would name the same
        // toy.
        Server().GiveCar(apn, Sandbox::CarTag::Of(apn).PortalUid());
        carId = Server().Player().scannedCars.at(0).id;
    }

    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }

    /// The reply, or nothing when the server refused.
    std::optional<Json> Call(std::string_view kind, Json body) {
        // Calls are numbered from 1 upwards within a test. GoogleTest builds a new fixture for
        // each test, so the count starts afresh.
        body["deviceOrder"] = ++_deviceOrder;
        const auto result = NakamaConnector::Instance().Call("qelvo_" + ToLower(kind), WriteJson(body));
        StepUntil("the server's answer", [&] { return !result->KeepWaiting(); });
        if (!result->result)
            return std::nullopt;
        return Json::parse(*result->result);
    }

    // completed is sent as 0 or 1, not as a JSON boolean. The statistics default to empty objects
    // because a default-constructed Json would be null.
    std::optional<Json> EndChallenge(int completed, Json carStats = Json::object(), Json playerStats = Json::object()) {
        return Call("LoopwayEnd", {{"carStats", carStats}, {"completed", completed}, {"playerStats", playerStats}});
    }
    int Soft() { return Server().Player().currencies[RewardKey(Currencies::Soft)]; }
    // A statistic that the car has never gained reads as 0. The pointer from Find leads into
    // stats, so the dictionary must be a local that outlives it.
    float CarStat(CarStats stat) {
        const auto stats = Server().Player().FindCar(carId)->stats.ToDictionary();
        const float* value = stats.Find(stat);
        return value ? *value : 0;
    }
    float PlayerStat(PlayerStats stat) { return Server().Player().stats[stat]; }

    std::string carId;

private:
    int _deviceOrder = 0;
};

TEST_F(ToyPlayCallsTest, ACompletedChallengePaysItsFirstTimeRewardsOnceAndItsRepeatRewardsAfter) {
    const std::string raceId = "P_C1_E1_R1";
    // The catalogue lists a race's challenges as pairs of kind and challenge id; starts use the
    // id, while rewards and the player's record use the kind.
    const auto& [kind, challengeId] = *Catalogue().LoopwayChallenges.at(raceId).begin();
    const RewardMap& once =
        Catalogue().CareerRaces.at(raceId).Challenges.at(kind).Rewards.at(CareerRewardCategories::Once);
    const RewardMap& again =
        Catalogue().CareerRaces.at(raceId).Challenges.at(kind).Rewards.at(CareerRewardCategories::Repeat);
    const int soft = Soft();

    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", challengeId}}));
    const Json failed = EndChallenge(0).value();
    EXPECT_FALSE(failed.contains("rewards")) << "a failed attempt pays nothing";
    EXPECT_EQ(Soft(), soft);

    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", challengeId}}));
    const Json first = EndChallenge(1).value();
    EXPECT_EQ(first["rewards"]["keys"], Json::array({EnumName(kind)}));
    EXPECT_EQ(first["rewards"]["values"][0]["values"], Json::array({"Once"}));
    EXPECT_EQ(first["loopwayUpdate"]["keys"], Json::array({raceId}));
    EXPECT_EQ(Soft(), soft + once.at(RewardKey(Currencies::Soft)));

    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", challengeId}}));
    EXPECT_EQ(EndChallenge(1).value()["rewards"]["values"][0]["values"], Json::array({"Repeat"}));
    EXPECT_EQ(Soft(), soft + once.at(RewardKey(Currencies::Soft)) + again.at(RewardKey(Currencies::Soft)));
    // Two completions leave a single entry for the kind.
    EXPECT_EQ(Server().Player().loopwayChallenges.at(raceId), std::vector{kind});

    EXPECT_FALSE(EndChallenge(1)) << "the start has been used up";
    EXPECT_FALSE(Call("LoopwayStart", {{"challengeId", "NoSuchChallenge"}}));
}

TEST_F(ToyPlayCallsTest, AChallengeEndMergesTheStatisticsAndANewStartReplacesAnOpenOne) {
    const auto challenges = Catalogue().LoopwayChallenges.at("P_C1_E1_R1");
    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", challenges.begin()->second}}));
    // A different challenge, so that the reward's kind shows which start the end closed.
    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", std::next(challenges.begin())->second}}))
        << "an attempt abandoned without an end";
    // An unknown car and an unknown statistic in the body do not make the server refuse it.
    const Json ended =
        EndChallenge(1, {{carId, {{"TotalLapsP", 3}, {"TopSpeedP", 20}}}, {"someone else's car", {{"TotalLapsP", 9}}}},
                     {{"PlayerLapsP", 3}, {"NoSuchStat", 1}})
            .value();
    EXPECT_EQ(ended["rewards"]["keys"], Json::array({EnumName(std::next(challenges.begin())->first)}));

    ASSERT_TRUE(Call("LoopwayStart", {{"challengeId", challenges.begin()->second}}));
    // A failed attempt still merges its statistics: laps add up, 3 + 2 = 5, while the top speed
    // stays at the higher of 20 and 12.
    ASSERT_TRUE(EndChallenge(0, {{carId, {{"TotalLapsP", 2}, {"TopSpeedP", 12}}}}, {{"PlayerLapsP", 2}}));
    EXPECT_EQ(CarStat(CarStats::TotalLapsP), 5);
    EXPECT_EQ(CarStat(CarStats::TopSpeedP), 20) << "a speed keeps its best";
    EXPECT_EQ(PlayerStat(PlayerStats::PlayerLapsP), 5);
}

TEST_F(ToyPlayCallsTest, AGameEndAddsCountersKeepsBestsRaisesTheHighScoreAndPaysTheBandsReached) {
    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "Hoops"}}));
    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "Hoops"}})) << "a start over a game that never ended";
    const int soft = Soft();
    // A score of 1600 reaches the bands of 500 and 1500, which pay 100 and 250. The high score is
    // taken from its own field, 900, and not from the score. The rewards table is empty, so the
    // payout comes from the bands.
    const Json body = {{"carStats", {{carId, {{"HoopsP", 4}, {"SpeedSlingShotP", 9}}}}},
                       {"playerStats", {{"PlayerHoopsP", 4}}},
                       {"score", 1600},
                       {"highScore", 900},
                       {"rewards", Json::object()}};
    ASSERT_TRUE(Call("MiniGameEnd", body));
    EXPECT_EQ(Soft(), soft + 100 + 250) << "the bands of 500 and 1500, not that of 3000";
    EXPECT_EQ(PlayerStat(PlayerStats::PlayerHighScoreHoopsP), 900);

    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "Hoops"}}));
    // Same counters, lower bests: hoops go from 4 to 8, the sling-shot speed stays at the higher
    // of 9 and 5, and a score of 0 reaches no band.
    Json second = body;
    second["carStats"][carId]["SpeedSlingShotP"] = 5;
    second["highScore"] = 300;
    second["score"] = 0;
    ASSERT_TRUE(Call("MiniGameEnd", second));
    EXPECT_EQ(CarStat(CarStats::HoopsP), 8);
    EXPECT_EQ(CarStat(CarStats::SpeedSlingShotP), 9);
    EXPECT_EQ(PlayerStat(PlayerStats::PlayerHoopsP), 8);
    EXPECT_EQ(PlayerStat(PlayerStats::PlayerHighScoreHoopsP), 900) << "a lower score leaves the high score";
    EXPECT_EQ(Soft(), soft + 350);
    EXPECT_FALSE(Call("MiniGameEnd", second)) << "no game was started";
}

TEST_F(ToyPlayCallsTest, AgileModePaysTheCoinsItReportsAndTheLapRaceCountsUnderTheInstanceId) {
    const int soft = Soft();
    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "AgileBuildMode"}}));
    ASSERT_TRUE(Call("MiniGameEnd", {{"carStats", Json::object()},
                                     {"playerStats", Json::object()},
                                     {"score", 0},
                                     {"highScore", 0},
                                     {"rewards", Json::object()}}))
        << "empty tables";
    // Here the reported 35 soft currency is paid as it stands, although the score is 0.
    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "AgilePlayMode"}}));
    ASSERT_TRUE(Call("MiniGameEnd", {{"carStats", {{carId, {{"TotalLapsAgilePlayModeP", 6}}}}},
                                     {"playerStats", {{"PlayerTotalLapsAgilePlayModeP", 6}}},
                                     {"score", 0},
                                     {"highScore", 0},
                                     {"rewards", {{"Soft", 35}}}}));
    EXPECT_EQ(Soft(), soft + 35);
    EXPECT_EQ(CarStat(CarStats::TotalLapsAgilePlayModeP), 6);

    // The lap race is started under this name, and its speed and completed race are counted
    // without a payout.
    ASSERT_TRUE(Call("MiniGameStart", {{"miniGame", "RaillexRace"}}));
    ASSERT_TRUE(Call("MiniGameEnd", {{"carStats", {{carId, {{"TopSpeedP", 14}}}}},
                                     {"playerStats", {{"PlayerRaceModeCompletedP", 1}}},
                                     {"score", 0},
                                     {"highScore", 0},
                                     {"rewards", Json::object()}}));
    EXPECT_EQ(CarStat(CarStats::TopSpeedP), 14);
    EXPECT_EQ(PlayerStat(PlayerStats::PlayerRaceModeCompletedP), 1);
    EXPECT_EQ(Soft(), soft + 35);
}

// The first model's toy is held already, scanned in the set-up; the stand-in gives the toys again at every start.
TEST_F(ToyPlayCallsTest, TheStarterToyCarsAreDifferentModelsUnderThePortalsUidsEachHeldOnce) {
    Server().GiveStarterToyCars();
    Server().GiveStarterToyCars();
    const PlayerState player = Server().Player();
    ASSERT_EQ(player.scannedCars.size(), 3u);
    std::set<int64_t> models;
    for (const Sandbox::ServerCar& car : player.scannedCars) {
        models.insert(car.apn);
        EXPECT_EQ(car.uid, Sandbox::CarTag::Of(car.apn).PortalUid());
        EXPECT_EQ(car.uid.size(), 14u) << "seven bytes, as the portal reports them";
    }
    EXPECT_EQ(models.size(), 3u);
}

TEST_F(ToyPlayCallsTest, EveryStartGivesTheStarterToyCarsAgainButThePlayerKeepsOneOfEachAsTheirScansFindThem) {
    for (int start = 0; start < 3; ++start)
        Server().GiveStarterToyCars();
    ASSERT_EQ(Server().Player().scannedCars.size(), 3u);
    const Sandbox::ServerCar starter = Server().Player().scannedCars.at(2);
    // The tag is built from the model alone, so it stands for the very toy that the player holds.
    const Sandbox::CarTag tag = Sandbox::CarTag::Of(starter.apn);

    const std::optional<Json> scan =
        Call("CarScan", {{"uri", Platform::ToBase64(tag.uriRecord)}, {"sig", Platform::ToBase64(tag.signature)}});
    ASSERT_TRUE(scan);
    EXPECT_EQ(Server().Player().scannedCars.size(), 3u);
    // The count goes to 1 on the car with the old id: the scan found it, and the three rounds of
    // giving did not count as scans.
    EXPECT_EQ(Server().Player().FindCar(starter.id)->stats.ToDictionary()[CarStats::TimesScannedP], 1);
}

} // namespace
} // namespace Testing
