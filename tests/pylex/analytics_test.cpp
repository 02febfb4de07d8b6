/*
 * Runs the analytics manager and the telemetry tracker on the test clock and reads back what was
 * posted. The tracker turns games, rounds and track changes into posts on the manager it was
 * given, and the manager keeps a record per table, which Field reads by column. A later post to a
 * table replaces what an earlier one left there, so the tests compare values or order numbers
 * after each action. The last test stands apart and drives the back button from the input feed.
 */
#include "engine/input/input.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex_fixture.h"

namespace Testing {
namespace {
using Pylex::PylexAnalyticsManager;
using Pylex::PylexTelemetryTracker;

class PylexAnalyticsTest : public PylexTest {
protected:
    PylexAnalyticsTest() {
        analytics.Init("install-1");
        telemetry.Init(&analytics, *root);
    }
    // The tracker holds the manager's address, so it is shut down first, in the reverse of the
    // order of Init.
    ~PylexAnalyticsTest() override {
        telemetry.DeInit();
        analytics.DeInit();
    }
    template <class T>
    T Field(std::string_view table, std::string_view name) const {
        return std::get<T>(analytics.RecordOf(table).at(name));
    }
    // Each frame steps the engine before the tracker sees the same frame time. The small slack
    // stops rounding in the running sum from adding a frame at the end.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += FrameSeconds) {
            Step();
            telemetry.Update(FrameSeconds);
        }
    }

    Ref<SceneObject> root = SceneObject::Create("root");
    PylexAnalyticsManager analytics;
    PylexTelemetryTracker telemetry;
};

TEST_F(PylexAnalyticsTest, EveryPostIsNumberedInTheSessionAndStampedWithTheTime) {
    analytics.PostAppLoadEvent(2.5f);
    analytics.PostCarDriveByEvent(5, std::nullopt, 1.0f, "");
    analytics.PostPortalConnectedEvent(std::nullopt);
    analytics.PostCarScannedEvent(5, "QELVO", true, true, false, "");
    EXPECT_EQ(Field<int32_t>("appload", "sessioneventorder"), 0);
    // The drive-by without its second value and the portal without an id take no number, so the
    // scan follows the load directly: 0, then 1.
    EXPECT_EQ(Field<int32_t>("carscanned", "sessioneventorder"), 1);
    EXPECT_EQ(Field<std::string>("carscanned", "gamesessionuid"), "");
    EXPECT_EQ(Field<std::string>("carscanned", "installid"), "install-1");
    EXPECT_EQ(Field<std::string>("carscanned", "eventname"), "carscanned");
    EXPECT_EQ(Field<int32_t>("carscanned", "unixtime"), ToUnixMilliseconds(clock->UtcNow()) / 1000);
    EXPECT_EQ(Field<std::string>("carscanned", "sessionid"), analytics.SessionId());
}

TEST_F(PylexAnalyticsTest, AGameReportsItsRoundsInteractionsAndTime) {
    telemetry.StartGame("CarWash", "Hub");
    const std::string id = telemetry.GameSessionGuid();
    // A game is still open, so this start is ignored; the exit below still names CarWash.
    telemetry.StartGame("Race", "Ignored");
    telemetry.StartGameRound();
    Run(1);
    telemetry.IncrementInteractions();
    Run(1);
    // The round was never ended by itself: ending the game closes it too, which fills gameroundend
    // before gameexit.
    telemetry.EndGame();
    EXPECT_EQ(Field<std::string>("gameenter", "gamename"), "CarWash");
    EXPECT_EQ(Field<std::string>("gameroundstart", "gamesessionuid"), id);
    EXPECT_NEAR(Field<float>("gameroundend", "timeinroundseconds"), 2, 0.05);
    EXPECT_NEAR(Field<float>("gameroundend", "timeinroundlastinteractionseconds"), 1, 0.05);
    EXPECT_EQ(Field<int32_t>("gameroundend", "interactioncount"), 1);
    EXPECT_EQ(Field<std::string>("gameexit", "gamename"), "CarWash");
    EXPECT_NEAR(Field<float>("gameexit", "timeingameseconds"), 2, 0.05);
    EXPECT_EQ(telemetry.GameSessionGuid(), "");
    telemetry.StartGame("Race", "Again");
    telemetry.StartGameRound();
    telemetry.EndGame();
    // A round without interactions reports 0, not the 1 second left from the game before.
    EXPECT_EQ(Field<float>("gameroundend", "timeinroundlastinteractionseconds"), 0);
}

TEST_F(PylexAnalyticsTest, ATrackSetIsReportedOnceItsSizeHasSettledForFiveSeconds) {
    const auto reported = [&] { return analytics.RecordOf("loopwaychanged").Find("trackpiececount") != nullptr; };
    // Changes come 3 seconds apart, so each restarts the five-second wait. After the loop 3
    // seconds have passed since the last one, and 2.1 more make 5.1.
    for (int i = 0; i < 4; ++i) {
        telemetry.LoopwayChanged(i, 2);
        Run(3);
    }
    EXPECT_FALSE(reported());
    Run(2.1);
    ASSERT_TRUE(reported());
    // The count is the sum of both arguments of the last change: 3 + 2 = 5.
    EXPECT_EQ(Field<int32_t>("loopwaychanged", "trackpiececount"), 5);
    const int order = Field<int32_t>("loopwaychanged", "sessioneventorder");
    // Repeating the size already reported posts nothing, and neither does an empty set, so the
    // order number stays put.
    telemetry.LoopwayChanged(3, 2);
    Run(6);
    EXPECT_EQ(Field<int32_t>("loopwaychanged", "sessioneventorder"), order);
    telemetry.LoopwayChanged(0, 0);
    Run(6);
    EXPECT_EQ(Field<int32_t>("loopwaychanged", "sessioneventorder"), order);
}

TEST_F(PylexAnalyticsTest, APortalIdOrCarIdThatIsMissingPostsNothing) {
    analytics.PostPortalConnectedEvent(std::nullopt);
    analytics.PostCarScannedEvent(5, std::nullopt, true, true, true, "g");
    EXPECT_EQ(analytics.SessionEventOrder(), 0);
    EXPECT_FALSE(analytics.RecordOf("portalconnected").contains("uid"));
}

TEST_F(PylexAnalyticsTest, TheBackKeyIsOneEventForOneFrame) {
    Pylex::PylexHardwareBackButton back;
    Global<InputFeed>().SetKey(Key::Back, true);
    Step();
    back.Update(FrameSeconds);
    EXPECT_TRUE(back.HasBackButtonEvent());
    // Taking the event uses it up, so a second take in the same frame fails.
    EXPECT_TRUE(back.ConsumeEventIfAvailable());
    EXPECT_FALSE(back.ConsumeEventIfAvailable());
    Global<InputFeed>().SetKey(Key::Back, false);
    Step();
    back.Update(FrameSeconds);
    EXPECT_FALSE(back.HasBackButtonEvent());
}

} // namespace
} // namespace Testing
