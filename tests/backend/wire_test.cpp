/*
 * Checks the text that passes between game and server without sending any: the id and body of six
 * requests, the reading of a challenge-end reply, and the typing of settings. Bodies are compared
 * as whole strings, so a change in the order or spelling of a member fails the test. Replies are
 * read leniently, pair by pair, with race ids looked up in the current catalogue.
 */
#include "backend/server/debug_command.h"
#include "backend/server/nlog_event_request.h"
#include "gamedata/catalogue/definitions.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;
using testing::ElementsAre;
using testing::Pair;

using WireTest = EngineTest;

TEST_F(WireTest, BodiesNameTheirEnumerationsAndKeepTheirOrder) {
    RequestMiniGameEnd miniGame;
    miniGame.carStats["c1"][CarStats::HoopsP] = 1.5f;
    miniGame.score = 9;
    miniGame.rewards = {{5, 2}, {1101783080, 3}};
    RequestLoopwayEnd loopway;
    // Written as 1, whereas forceGuestUpgrade below is written as true.
    loopway.completed = true;
    loopway.playerStats[PlayerStats::PlayerLapsP] = 0.25f;
    RequestShowdownStart showdown;
    showdown.team = ShowdownTeams::Owls;
    RequestGuestUpgrade upgrade;
    upgrade.deviceId = "a\"b\n";
    upgrade.forceGuestUpgrade = true;
    const RequestSyncMissions sync;
    const DebugCommand debug;

    const std::tuple<const BackendRequest&, std::string, std::string> cases[] = {
        {miniGame, "qelvo_minigameend",
         R"(,"carStats":{"c1":{"HoopsP":1.5}},"playerStats":{},"score":9,"highScore":0,"rewards":{"Blueprint":2,"1101783080":3})"},
        {loopway, "qelvo_loopwayend", R"(,"carStats":{},"completed":1,"playerStats":{"PlayerLapsP":0.25})"},
        {showdown, "qelvo_showdownstart", R"(,"team":"Owls")"},
        {upgrade, "qelvo_guestupgrade", R"(,"deviceId":"a\"b\n","gsId":"","forceGuestUpgrade":true)"},
        {sync, "qelvo_syncmissions", ""},
        {debug, "qelvo_debugcommand", R"(,"command":"DeleteCar","data":{})"},
    };
    for (const auto& [request, id, attributes] : cases) {
        EXPECT_EQ(request.GetRpcId(), id);
        // A request not yet sent has a deviceOrder of -1; the expected attributes bring their own
        // leading comma.
        EXPECT_EQ(request.ToNLogEventRequest().Payload(), R"({"deviceOrder":-1)" + attributes + "}");
    }
}

TEST_F(WireTest, AKeyThatDoesNotConvertDropsOnlyItsPair) {
    const auto catalogue = std::make_shared<Definitions>();
    // Indexing adds the race, so "known" converts while "gone" does not. The catalogue must be set
    // before the reply is read.
    catalogue->CareerRaces["known"];
    SetCatalogue(catalogue);
    const auto reply = ReadServerReply<ServerChallengeEndResponse>(R"({
        "unknown": 1,
        "currenciesUpdate": {"update": 2, "keys": ["Hard", "9999999999", "Gems", "1234567", "Soft"], "values": [7, 1, 2, 3]},
        "loopwayUpdate": {"keys": ["gone", "known"], "values": [{"values": ["Win"]}, {"values": ["LapCount", "x", "8"]}]},
        "announcementsUpdate": {"keys": ["a"], "values": [{"title": "Big%20news", "keyArt": "a%20b"}]},
        "rewards": {"keys": ["LoopCount"], "values": [{"values": ["Once", "Repeat"]}]}})")
                           .value();

    EXPECT_EQ(reply.currenciesUpdate.update, ServerUpdates::Full);
    EXPECT_EQ(reply.stats.update, ServerUpdates::Partial);
    // Keys pair with values by position: Hard gets 7 and 1234567 gets 3. The second and third keys
    // do not convert and take their values 1 and 2 with them; Soft has no fifth value.
    EXPECT_THAT(reply.currenciesUpdate.ToDictionary(), ElementsAre(Pair(1, 7), Pair(1234567, 3)));
    // Names and numbers combine as bits: LapCount is 2, x is dropped, and 2 | 8 = 10.
    EXPECT_THAT(reply.loopwayUpdate.ToDictionary(), ElementsAre(Pair("known", 10)));
    EXPECT_THAT(reply.rewards.ToDictionary(), ElementsAre(Pair(4, 3)));
    const ServerAnnouncement announcement = reply.announcementsUpdate.ToDictionary().at("a");
    EXPECT_EQ(announcement.title, "Big news");
    EXPECT_EQ(announcement.keyArt, "a%20b");
}

TEST_F(WireTest, ASettingTakesTheTypeThatItSpells) {
    // Case does not matter for booleans, a decimal stays text, and a list is split at its commas
    // without trimming, which leaves the space in the second item.
    const std::pair<std::string, SettingValue> cases[] = {
        {"12", int64_t{12}},         {"TRUE", true},      {"false", false},
        {"1.5", std::string("1.5")}, {"", std::string()}, {R"(["a", "b"])", std::vector<std::string>{"a", " b"}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseSettingValue(text), value) << text;
}

} // namespace
} // namespace Testing
