/*
 * Drives the client's connector against the sandbox's server directly, and checks what the two
 * agree on: who a device is, what counts as a refusal, which keys are accepted and how numbered
 * calls are applied. Requests are answered while the fixture steps frames, so a test must pass
 * each result through Await before reading it. Most tests connect first, because calls travel on
 * the connector's session. The last test needs no server: it reads the game's own sources and
 * looks for requests that no call answers.
 */
#include "backend/server/nakama_connector.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/server_thread.h"
#include "sandbox/signing.h"
#include "support/game_fixture.h"

#include <regex>

namespace Testing {
namespace {

using namespace Nimbra;
using Fault = Sandbox::WebStandIn::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Stands for any call that changes the player.
void WinARace(Sandbox::Call& call) {
    // The fee is spent before the race id is read, so a body without an id fails halfway through.
    // The balance checked later shows that such a call leaves nothing behind.
    call.Spend(RewardKey(Currencies::Hard), call.Get<int>("fee"));
    call.player.ownedCars.at(0).ranked = true;
    call.player.wonRaces.push_back(call.Get<std::string>("raceId"));
}
REGISTER_CALL(ShowdownScore, WinARace);

/// The client and the sandbox's server, with no game booted around them.
class GameServerTest : public GameTest {
protected:
    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    static NakamaConnector& Connector() { return NakamaConnector::Instance(); }

    template <class Result>
    Result Await(Result result) {
        StepUntil("the server's answer", [&] { return !result->KeepWaiting(); });
        return result;
    }

    // A refused call has no result. The empty text put in its place reads as no update, so the
    // optional comes back empty.
    std::optional<ServerStateUpdate> Call(const std::string& id, const std::string& body) {
        return ReadServerReply<ServerStateUpdate>(Await(Connector().Call(id, body))->result.value_or(""));
    }
};

TEST_F(GameServerTest, ADeviceKeepsItsPlayerAndItsSocket) {
    ASSERT_TRUE(Await(Connector().Connect())->DidSucceed);
    // A copy, since the connector's own session is replaced after the restart.
    const Platform::GameServerSession first = Connector().Session().value();
    EXPECT_TRUE(first.created);
    StepSeconds(1);
    EXPECT_TRUE(Connector().Authenticated());

    Restart();
    const AsyncResult setUp = Connector().Connect();
    Connector().Disconnect();
    // Disconnecting and reconnecting while the set-up is still under way gives back the same
    // result, so a second set-up does not race the first.
    EXPECT_EQ(Connector().Reconnect(true), setUp);
    ASSERT_TRUE(Await(setUp)->DidSucceed);
    // The server knew the device: it found the player of the first run and did not create another.
    EXPECT_FALSE(Connector().Session()->created);
    EXPECT_EQ(Connector().Session()->userId, first.userId);

    Server().GoDown();
    StepUntil("the socket to close", [] { return !Connector().Authenticated(); });
}

TEST_F(GameServerTest, OnlyARefusalCountsAgainstAnIdToken) {
    const std::string forged = "eyJhbGciOiJub25lIn0.eyJzdWIiOiI1YzAxYTdlMCJ9.";
    EXPECT_EQ(Await(Connector().InitSession({.auth0Id = forged}))->ErrorMessage, NakamaConnector::IdentityRefused);
    // An error answer and a request that never arrives both fail the connection, but neither may
    // look like IdentityRefused, or an outage would be held against a good token.
    for (const Fault fault : {Fault::Fail, Fault::DropRequest}) {
        Server().Disrupt("custom", fault);
        const AsyncResult setUp = Await(Connector().Connect());
        EXPECT_FALSE(setUp->DidSucceed);
        EXPECT_NE(setUp->ErrorMessage, NakamaConnector::IdentityRefused);
    }
    EXPECT_TRUE(Await(Connector().Reconnect(true))->DidSucceed);
}

TEST_F(GameServerTest, AForgedSessionGetsNeitherCallsNorASocket) {
    Await(Connector().Connect());
    Platform::GameServerSession forged = Connector().Session().value();
    // One added character is enough: the user id is untouched, but the token no longer matches its
    // signature.
    forged.authToken += "A";
    auto& client = Service<Platform::GameServerClient>();
    EXPECT_TRUE(Await(client.Rpc(forged, "qelvo_koloAuth", "{}"))->wasRefused);
    // Opening gives a socket in any case; the refusal shows when the server closes it.
    const auto socket = client.OpenSocket(forged, true, "en");
    StepUntil("the socket to close", [&] { return socket->GetState() == Platform::WebSocket::State::Closed; });
}

/// Any process of the machine can reach the stand-in's port, so only the game of this data folder may sign in there,
/// and only the store of this folder may sign the receipts that it pays out.
TEST_F(GameServerTest, TheStandInsKeysAreMadeForItsDataFolderAndKeptThereForItsOwnerAlone) {
    Platform::GameServerClient withTheBuiltInKey(
        {.host = "127.0.0.1", .port = Service<Sandbox::ServerThread>().Port(), .serverKey = "qelvoSandbox"});
    const auto refused = Await(withTheBuiltInKey.AuthenticateDevice("a-device-of-another-user"));
    EXPECT_FALSE(refused->result);
    EXPECT_TRUE(refused->wasRefused);
    ASSERT_TRUE(Await(Connector().Connect())->DidSucceed);

    const auto state = Service<Sandbox::ServerThread>().StateFolder();
    // A second, empty folder. Keys asked for there are made anew, so they must differ from those
    // of the running server.
    const TemporaryFolder other("qelvo-test");
    for (const char* key : {"server.key", "receipt.key", "token.key"}) {
        EXPECT_EQ(std::filesystem::status(state / key).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << key;
        // Asking again must give back the stored bytes. A new key each time would void whatever
        // the old one had signed.
        EXPECT_EQ(Sandbox::KeptSecret(state / key), Platform::Files::ReadBytes(state / key)) << key;
        EXPECT_NE(Sandbox::KeptSecret(other.Path() / key), Sandbox::KeptSecret(state / key)) << key;
    }
    const Bytes receipt = Sandbox::BillingKey(state).Sign("a receipt");
    // Each BillingKey here is a new object, so a signature that verifies shows that the key comes
    // from the folder and not from the object.
    EXPECT_TRUE(Sandbox::BillingKey(state).Verify("a receipt", receipt));
    EXPECT_FALSE(Sandbox::BillingKey(other.Path()).Verify("a receipt", receipt));
}

TEST_F(GameServerTest, ACallIsAppliedOncePerOrderAndReportsWhatItChanged) {
    Await(Connector().Connect());
    // The server applies the call, but its answer is lost four times. The client sends the same
    // order again until the fifth answer gets through, and the fee of 10 is charged once.
    Server().Disrupt(BackendEvents::ShowdownScore, Fault::DropReply, 4);
    const auto reply = Call("qelvo_ShowdownScore", R"({"deviceOrder":4,"fee":10,"raceId":"r1"})").value();
    EXPECT_THAT(Server().Calls(BackendEvents::ShowdownScore), SizeIs(5));
    EXPECT_EQ(reply.currenciesUpdate.update, ServerUpdates::PartialDelta);
    // The last answer still lists what the first run of the call changed: -10 under key 1, not an
    // empty difference for a repeat.
    EXPECT_THAT(reply.currenciesUpdate.ToDictionary(), ElementsAre(testing::Pair(1, -10)));
    EXPECT_THAT(reply.campaignUpdate.values, ElementsAre("r1"));
    EXPECT_TRUE(reply.ownedCarsUpdate.cars.at(0).ranked);
    EXPECT_THAT(reply.stats.keys, IsEmpty());
    // The reply tells of the ranked car, yet the server's player does not keep the mark.
    EXPECT_FALSE(Server().Player().ownedCars.at(0).ranked);

    // The four bodies lack the race id, ask for more than the 40 that are left, name a negative
    // fee, and are no object. The call's name is in lower case here and in mixed case above, and
    // both reach it.
    for (const char* refused :
         {R"({"deviceOrder":5,"fee":10})", R"({"fee":99,"raceId":"r"})", R"({"fee":-1,"raceId":"r"})", "[]"})
        EXPECT_FALSE(Call("qelvo_showdownscore", refused)) << refused;
    // Calls with order -1 are not checked for repeats, so two equal ones are both applied.
    for (int unnumbered = 0; unnumbered < 2; ++unnumbered)
        Call("qelvo_showdownscore", R"({"deviceOrder":-1,"fee":1,"raceId":"r2"})");
    // The player starts with 50; the numbered call takes 10 once and the two unnumbered ones take
    // 1 each, which leaves 38. The refused calls took nothing.
    EXPECT_EQ(Server().Player().currencies.at(RewardKey(Currencies::Hard)), 50 - 10 - 2);
}

TEST_F(GameServerTest, AnOvertakenSaveDoesNotReplaceTheNewerOne) {
    Await(Connector().Connect());
    Call("qelvo_save", R"({"deviceOrder":9,"data":"newer"})");
    Call("qelvo_save", R"({"deviceOrder":7,"data":"older"})");
    EXPECT_EQ(Server().Player().save, "newer");

    // A new connection starts the numbering over. Without that, order 2 would count as overtaken
    // by the 9 of the run before, and this save would be lost.
    Await(Connector().Connect());
    Call("qelvo_save", R"({"deviceOrder":2,"data":"next run"})");
    EXPECT_EQ(Call("qelvo_setup", R"({"deviceOrder":3,"patchHash":""})").value().saveUpdate, "next run");
}

// A request record that the game sends and the server does not know would meet "RPC function not found" at the
// player's first try. Records that no flow sends yet, such as those of the toy modes still to come, need no call.
TEST_F(GameServerTest, EveryRequestThatTheGameSendsHasItsCall) {
    namespace fs = std::filesystem;
    // Made canonical before the parent is taken, so that a linked assets folder leads to the
    // source tree and not to the folder that holds the link.
    const fs::path src = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path() / "src";
    std::map<fs::path, std::string> sources;
    // The files that name each word, leaving out names after "::" such as the request kinds themselves.
    std::map<std::string, std::set<std::string>, std::less<>> namedIn;
    for (const fs::path& file : fs::recursive_directory_iterator(src)) {
        // The sandbox's own sources are left out, because naming a request there does not mean
        // that the game sends it.
        if ((file.extension() != ".cpp" && file.extension() != ".h") ||
            file.string().find("/sandbox/") != std::string::npos)
            continue;
        const std::string& text = sources[file] = Platform::Files::ReadText(file).value();
        const auto isWordPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        // Walks the text word by word. Where no word starts, end equals at and the step is one
        // character. In "BackendEvents::Save" the first word is counted and the second is not, as
        // a colon stands before it.
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::find_if_not(text.begin() + at, text.end(), isWordPart) - text.begin();
            if (end > at && (at == 0 || text[at - 1] != ':'))
                namedIn[text.substr(at, end - at)].insert(file.stem());
            at = std::max(end, at + 1);
        }
    }

    // Finds both ways to declare a request. "using SaveRequest =
    // TBackendRequest<BackendEvents::Save>" would give "SaveRequest" as the type and "Save" as its
    // kind.
    static const std::regex declaration(R"re((?:struct|using) (\w+) *[:=] *TBackendRequest<BackendEvents::(\w+))re");
    int sent = 0;
    for (const auto& [header, text] : sources) {
        if (text.find("TBackendRequest<") == std::string::npos)
            continue;
        for (auto found = std::sregex_iterator(text.begin(), text.end(), declaration); found != std::sregex_iterator();
             ++found) {
            const auto users = namedIn.find(found->str(1));
            // Files are compared by stem, so a header and its .cpp count as one. A request named
            // just by the file that declares it is not sent by anything yet.
            if (users == namedIn.end() || users->second == std::set<std::string>{header.stem()})
                continue;
            ++sent;
            EXPECT_TRUE(Sandbox::Call::Answers(ParseEnum<BackendEvents>(found->str(2)).value()))
                << found->str(1) << " is sent but has no call";
        }
    }
    // Guards the test itself: were the folder or the pattern wrong, the loops would find nothing
    // and pass.
    EXPECT_GT(sent, 20);
}

} // namespace
} // namespace Testing
