/*
 * Checks how the booted client deals with calls that fail, stall, are refused or meet no network,
 * using a debug command that grants 25 coins. The balance is compared on both sides, since a call
 * applied twice or half undone shows up there. Faults are queued on the server before the call is
 * sent, and results are awaited unless the client gives up at once. The later tests turn to
 * saving, to losing the server for good and to features that sync themselves.
 */
#include "backend/save/save_game_manager.h"
#include "backend/server/debug_command.h"
#include "backend/server/server_synced_feature.h"
#include "backend_fixture.h"
#include "sandbox/game_server/call.h"

namespace Testing {
namespace {

using testing::SizeIs;

/// Stands for any call that grants something. It refuses after the grant when asked to, also as a call made on an
/// out-of-date picture of the player.
void GrantCoins(Sandbox::Call& call) {
    call.Grant(RewardKey(Currencies::Soft), 25);
    // Both refusals come after the grant on purpose: a balance that stays put then proves that the
    // server drops all that a refused call has done.
    Sandbox::Require(!call.body.at("data").value("condition", false), "Told to refuse");
    Sandbox::RequireInSync(!call.body.at("data").value("otherCondition", false), "Told it is out of date");
}
REGISTER_CALL(DebugCommand, GrantCoins);

class GatewayTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        BootUntilInitialised();
        // Requests fail at once while the connection is lost or unreachable, so a test has to
        // start out connected.
        WaitForConnection(Connection::Connected);
    }

    static std::shared_ptr<BackendResult> AskForCoins(bool refuse = false, bool outOfDate = false) {
        DebugCommand command;
        command.data = {.condition = refuse, .otherCondition = outOfDate};
        return Backend().Send(command);
    }

    static int CoinsOnServer() { return Server().Player().currencies[RewardKey(Currencies::Soft)]; }

    bool Save() {
        std::optional<bool> saved;
        Run(ApplicationBehaviour::SaveGameManager()->RequestSaveToServer([&](bool succeeded) { saved = succeeded; }));
        // Reading the value throws if the routine ended without reporting, so a save that never
        // answers fails the test instead of passing for a failed save.
        return saved.value();
    }
};

TEST_F(GatewayTest, ACallThatHasToBeSentAgainIsAppliedOnce) {
    int coins = 1000;
    // The first two faults lose the call before it has an effect; with DropReply the coins are
    // already granted when it is sent again. The balance must still rise by 25 a round: 1025,
    // 1050, 1075.
    for (const Fault fault : {Fault::Fail, Fault::DropRequest, Fault::DropReply}) {
        Server().Disrupt(BackendEvents::DebugCommand, fault, 4);
        EXPECT_TRUE(Await(AskForCoins())->Succeeded());
        coins += 25;
        EXPECT_EQ(CoinsOnServer(), coins);
        EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins);
    }
}

TEST_F(GatewayTest, AStalledCallTimesOutAndIsSentAgain) {
    Server().Disrupt(BackendEvents::DebugCommand, Fault::Stall, 1);
    // The clock is let go just for the stall, so that stepping past the request's timeout counts
    // against the waiting call. It is held again before the second attempt is awaited.
    holdClock = false;
    const auto result = AskForCoins();
    // The call has to reach the server before time is stepped on, or the timeout would run out on
    // a call that never took up the stall.
    StepUntil("the call to arrive", [] { return !Server().Calls(BackendEvents::DebugCommand).empty(); });
    StepSeconds(Platform::GameServerClient::RequestTimeoutSeconds + 0.1);
    holdClock = true;
    EXPECT_TRUE(Await(result)->Succeeded());
    EXPECT_THAT(Server().Calls(BackendEvents::DebugCommand), SizeIs(2));
    EXPECT_EQ(CoinsOnServer(), 1025);
}

TEST_F(GatewayTest, ARefusedCallChangesNothingIsNotRepeatedAndSaysWhy) {
    const auto result = Await(AskForCoins(true));
    EXPECT_EQ(result->ResultCode, ErrorCodes::InternalServerError);
    ASSERT_TRUE(result->Error);
    EXPECT_THAT(result->Error->ToString(), testing::HasSubstr("Told to refuse"));
    EXPECT_FALSE(result->Error->update);
    EXPECT_THAT(Server().Calls(BackendEvents::DebugCommand), SizeIs(1));
    EXPECT_EQ(CoinsOnServer(), 1000);
}

TEST_F(GatewayTest, ACallOnAnOutOfDatePictureFailsQuietlyAndBringsThePlayerUpToDate) {
    // Changes the player on the server alone, which leaves the client with an outdated 1000.
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 1234; });
    ASSERT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), 1000);
    int failures = 0;
    Backend().OnRequestFailure.Add(this, [&](BackendEvents, const BackendResult&) { ++failures; });
    const auto result = Await(AskForCoins(false, true));
    EXPECT_EQ(result->ResultCode, ErrorCodes::SyncState);
    EXPECT_EQ(failures, 1);
    // 1234 and not 1259: the grant was undone, and the client takes over the server's figure.
    EXPECT_EQ(CoinsOnServer(), 1234);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), 1234);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Hard),
              Server().Player().currencies[RewardKey(Currencies::Hard)])
        << "the whole state comes along, not the difference";
}

TEST_F(GatewayTest, OddRepliesLeaveTheServerClockAlone) {
    // An object without fields is a valid answer that updates nothing. A list, a null or a text in
    // place of the time makes the call fail, and even then the time held from before must stand.
    const std::pair<const char*, bool> replies[] = {
        {"", true}, {"{}", true}, {"[1]", false}, {"null", false}, {R"({"timeUpdate":"soon"})", false}};
    for (const auto& [payload, succeeds] : replies) {
        Server().AnswerNext(BackendEvents::DebugCommand, payload);
        EXPECT_EQ(Await(AskForCoins())->Succeeded(), succeeds) << payload;
        EXPECT_NEAR(TotalSeconds(Backend().ServerTime() - clock->UtcNow()), 0, 0.5) << payload;
    }
}

TEST_F(GatewayTest, WithoutANetworkRequestsFailAtOnce) {
    Service<Sandbox::Phone>().reachability = Platform::NetworkReachability::NotReachable;
    WaitForConnection(Connection::Unreachable, 1.1);
    int failures = 0;
    Backend().OnRequestFailure.Add(this, [&](BackendEvents, const BackendResult&) { ++failures; });
    // Read without waiting: the result is final when Send returns, and the failure event has been
    // raised by then.
    EXPECT_EQ(AskForCoins()->ResultCode, ErrorCodes::ConnectionUnreachable);
    EXPECT_EQ(failures, 1);

    Service<Sandbox::Phone>().reachability = Platform::NetworkReachability::ViaCarrierDataNetwork;
    WaitForConnection(Connection::Connected, 1.1);
    EXPECT_TRUE(Await(AskForCoins())->Succeeded());
}

TEST_F(GatewayTest, ASaveLostWithTheServerIsSentAfterTheReconnect) {
    // Two saves are asked for around the loss of the server, with 7 and then 8, so the later one
    // has to win in the end.
    Flags().SetNumberOfAgileModePlayed(7);
    ApplicationBehaviour::SaveGameManager()->RequestSaveToServer();
    Server().GoDown();
    Flags().SetNumberOfAgileModePlayed(8);
    ApplicationBehaviour::SaveGameManager()->RequestSaveToServer();
    WaitForConnection(Connection::Lost);
    EXPECT_FALSE(Save());
    // Asked twice, so that the first failure is seen not to block the next attempt or to pass for
    // a finished save.
    EXPECT_FALSE(Save());

    const auto result = AskForCoins();
    EXPECT_EQ(result->ResultCode, ErrorCodes::ConnectionLost);
    RoutineHost screen;
    screen.Start(ShowBackendError(result));
    Dismiss("ERROR_MessageConnectionLost");

    Server().Restore();
    WaitForConnection(Connection::Connected);
    EXPECT_TRUE(Save());
    const size_t saves = Server().Calls(BackendEvents::Save).size();
    EXPECT_TRUE(Save());
    // A save with nothing new to store succeeds without a call. A test that needs a save to be
    // sent must therefore change something first.
    EXPECT_THAT(Server().Calls(BackendEvents::Save), SizeIs(saves));

    KillAndRestart();
    BootUntilInitialised();
    EXPECT_EQ(Flags().NumberOfAgileModePlayed(), 8);
}

TEST_F(GatewayTest, AServerThatStaysAwayEndsInAReload) {
    Preferences().SetFloat("accountTimeoutSeconds", 1);
    Server().GoDown();
    WaitForConnection(Connection::Lost);
    const double lostAt = Time::Unscaled();
    WaitForMessageBox(70);
    // The three waits add up to 63 seconds, with one second of tolerance; the limit of 70 above
    // leaves room for that.
    EXPECT_NEAR(Time::Unscaled() - lostAt, 1 + 21 + 41, 1);
    // Back before the box is dismissed, as the reload that follows needs a server to boot against.
    Server().Restore();
    Dismiss("ERROR_MessageAuthentication");
    WaitForReload();
}

// Claims to be out of date all the time, so whatever holds its requests back is the base class and
// not a lack of need.
struct AlwaysStale : ServerSyncedFeature<DebugCommand> {
    bool NeedsResync() const override { return true; }
    void OnInventoryChanged() override { TestForResynceAfterEnabling(); }
};

TEST_F(GatewayTest, ASyncedFeatureBacksOffWhileItsRequestsFail) {
    Server().Disrupt(BackendEvents::DebugCommand, Fault::Refuse);
    int failures = 0;
    // Counts failures of this command alone; adding the comparison gives 1 for it and 0 for other
    // requests.
    Backend().OnRequestFailure.Add(
        this, [&](BackendEvents kind, const BackendResult&) { failures += kind == BackendEvents::DebugCommand; });

    AlwaysStale feature;
    // Four minutes of waiting: frames of a twentieth of a second keep the run short on a loaded machine, and are
    // finer than the tolerance.
    frameSeconds = 0.05f;
    // Shortest and longest wait before each request. The range moves up with every failure until
    // it settles at 45 seconds.
    const std::pair<double, double> waits[] = {{3, 15}, {10, 15}, {20, 30}, {30, 45}, {40, 45}, {45, 45}};
    for (const auto& [shortest, longest] : waits) {
        const double start = Time::Unscaled();
        // Updates the feature once a frame until the count passes the one captured at the start.
        // The limit of 46 lies just above the longest wait.
        StepUntil("the next request", [&, before = failures] { return feature.Update(), failures > before; }, 46);
        // A range is tested as its middle and half its width: 20 to 30 becomes 25, give or take
        // 5.1, and the last pair 45, give or take 0.1.
        EXPECT_NEAR(Time::Unscaled() - start, (shortest + longest) / 2, (longest - shortest) / 2 + 0.1);
    }
}

TEST_F(GatewayTest, ASyncedFeatureSyncsOnceWhenItsSwitchIsOn) {
    AlwaysStale feature;
    feature.OnInventoryChanged();
    const auto inFlight = feature.RequestSync();
    // A request made while another is under way joins it, so the inventory change and both calls
    // come to one sync.
    EXPECT_EQ(feature.RequestSync(), inFlight);
    Await(inFlight);
    feature.Update();
    feature.OnInventoryChanged();
    // A few frames for a wrongly repeated request to reach the server, which would otherwise go
    // unseen.
    Step(3);
    EXPECT_THAT(Server().Calls(BackendEvents::DebugCommand), SizeIs(1));
}

} // namespace
} // namespace Testing
