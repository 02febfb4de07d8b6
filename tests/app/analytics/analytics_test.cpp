/*
 * Posts analytics events as the game would and checks the columns that reach the sandbox's
 * collector. Events go through Analytics(), which yields the manager that was initialised in
 * SetUp. ExpectLast then calls the manager's Update and compares the latest record of one table.
 * Derived columns draw on state shared with the game, namely the catalogue, the inventory and the
 * blackboard, so a test sets these before it posts. The upload test reads the written file
 * instead, since that follows a timer of its own.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/native/permissions.h"
#include "backend/server/state_update.h"
#include "devicelink/firmware/ota_info.h"
#include "devicelink/protocol/device.h"
#include "devicelink/scan/scanned_car_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "platform/files.h"
#include "race/car/race_gameplay_data.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/phone/phone.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
using Columns = AnalyticsEvent::Columns;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int64_t KnownApn = 1001;
constexpr const char* OwnedTag = "04A1B2C3D4E5F6";

/// A running session, of a player who owns one physical car with two of its five fuel left.
class AnalyticsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto catalogue = std::make_shared<Definitions>();
        catalogue->Cars[KnownApn].APN = KnownApn;
        catalogue->Cars[KnownApn].ProductId = "QX01";
        // Five fuel in the series against two left in the car below is where the scan test's
        // fuelboost of 3 comes from.
        catalogue->CarSeries[CarSeries::S2].FuelCount = 5;
        SetCatalogue(catalogue);

        ServerStateUpdate state;
        state.sessionCarsUpdate.update = ServerUpdates::Full;
        state.sessionCarsUpdate.cars = {{.id = "mine",
                                         .uid = OwnedTag,
                                         .apn = KnownApn,
                                         .level = 1,
                                         .rank = 1,
                                         .fuel = 2,
                                         .fuelConsumedTime = ToUnixMilliseconds(Time::UtcNow()) + 1000}};
        PlayerInventory::SyncInventory(state);
        // Kept because records carry it as their sessionid, and a second manager must come up with
        // another.
        sessionId = manager.Init();
    }

    static Sandbox::AnalyticsSink& Sink() { return Service<Sandbox::AnalyticsSink>(); }

    /// Checks the latest record of a table as the collector has it.
    void ExpectLast(std::string_view table, std::vector<Columns::value_type> expected) {
        // Without this, an event that was just posted might not be among the collector's records
        // yet.
        manager.Update();
        const std::vector<Columns> records = Sink().Records(table);
        // Stops this helper before back() is called on an empty list. The test that called it runs
        // on.
        ASSERT_FALSE(records.empty()) << table;
        // Only the listed columns are compared, so a record may hold more of them without failing
        // a test.
        EXPECT_THAT(std::vector(records.back().begin(), records.back().end()), IsSupersetOf(expected)) << table;
    }

    AnalyticsManager manager;
    std::string sessionId;
};

TEST_F(AnalyticsTest, RecordsShareTheirOrderWithRequestsWithinASession) {
    Analytics()->PostAgeGateEvent(9);
    // Asking for the count also uses it up. The age gate took 1, this call takes 2, and the button
    // click below is therefore 3.
    EXPECT_EQ(Analytics()->NextSessionEventCount(), 2);
    Analytics()->PostButtonClickedEvent("Play");
    ExpectLast("agegate", {{"age", "9"},
                           {"telemeventorder", "1"},
                           {"sessionid", sessionId},
                           {"vuid", "BOOT"},
                           {"region", "BOOT"},
                           {"credential", ""},
                           {"clienttime", "2027-03-01T12:00:00Z"}});
    ExpectLast("buttonclicked", {{"eventname", "buttonclicked"}, {"telemeventorder", "3"}});

    {
        // A second manager takes over as the current one and counts from 1 again. When it goes,
        // Analytics() is null, even though the fixture's manager still lives.
        AnalyticsManager reloaded;
        EXPECT_NE(reloaded.Init(), sessionId);
        EXPECT_EQ(Analytics()->NextSessionEventCount(), 1);
    }
    EXPECT_EQ(Analytics(), nullptr);
}

TEST_F(AnalyticsTest, UploadsEveryFifteenSecondsAndLosesNothingToAFailure) {
    const auto written = [] { return Platform::Files::ReadText(Sink().File()).value_or(""); };
    Analytics()->PostWeblinkEvent("https://example.com/\"a\"\n", "HOME");
    manager.Update();
    // The upload falls due at 15 seconds. Failures are switched on at 14.5, so that one is lost,
    // and off again at 15.5. At 29.5 the file is still empty, and the next upload, at 30, brings
    // the event that failed before.
    StepSeconds(14.5);
    Sink().failUploads = true;
    StepSeconds(1);
    EXPECT_TRUE(Logged("Analytics upload failed"));
    Sink().failUploads = false;
    StepSeconds(14);
    EXPECT_EQ(written(), "");
    StepSeconds(1);

    // The quote and line break inside the address must come out escaped, for the file holds one
    // JSON record to a line and a bare line break would split it.
    EXPECT_THAT(written(), testing::StartsWith(R"({"database":"qelvo_prod","table":"weblink","record":{"version":)"));
    EXPECT_THAT(written(), testing::EndsWith(R"("weblinkid":"https://example.com/\"a\"\n","screenname":"HOME"}})"
                                             "\n"));

    Analytics()->PostVorlanLoginEvent();
    manager.Update();
    // Destroy writes what is still waiting, without the 15 seconds that an upload otherwise takes.
    manager.Destroy();
    EXPECT_THAT(written(), HasSubstr("vorlanlogin"));
}

TEST_F(AnalyticsTest, TransitionsRememberWhatCameBefore) {
    struct Arcade : NimbraMetaStateContext {
        std::string GetSecondaryIdentifier() const override { return "Hoops"; }
    } arcade;
    NimbraMetaStateContext frontend;
    Step();

    // The first transition has nothing to remember, so confrom is empty although a context is
    // passed in.
    Analytics()->PostContextEvent(&frontend, "PortalArcade", arcade);
    ExpectLast("contexttransition", {{"confrom", ""}, {"conto", "PortalArcade"}, {"contosecond", "Hoops"}});
    // A context counts the frames' own time, as the game ticks it: once a frame.
    for (int frame = 0; frame < 170; ++frame) {
        Step();
        arcade.Tick(FrameSeconds);
    }
    // At sixty frames a second, 170 frames make about 2.8 seconds. The column says 2, so the time
    // is cut to whole seconds and not rounded.
    Analytics()->PostContextEvent(&arcade, "Frontend", frontend);
    ExpectLast("contexttransition", {{"confrom", "PortalArcade"}, {"confromsecond", "Hoops"}, {"timefrom", "2"}});

    // The stage leaves its mark on later events: the UX transition below names it without being
    // given it.
    Analytics()->PostFTUEStageEvent("Loopway", "Loopway_LegalView");
    Analytics()->PostUXTransitionEvent("HOME", "STORE", "", 1200, 250);
    ExpectLast("uxtransition", {{"statefrom", "HOME"}, {"stateto", "STORE"}, {"ftuestageid", "Loopway_LegalView"}});
}

TEST_F(AnalyticsTest, APermissionIsReportedOnlyWhenThePlayerWasAsked) {
    // The first request asks the player and is recorded. The second finds the permission already
    // granted, so its post adds no record, and the count stays at one.
    for (int i = 0; i < 2; ++i) {
        const auto request = Permissions::Request(Permission::CAMERA, "");
        Step();
        Analytics()->PostPermissionsEvent(*request, "AR Mode");
    }
    ExpectLast("permissions",
               {{"result", "Granted"}, {"numRequest", "1"}, {"showSettings", "false"}, {"permission", "CAMERA"}});
    EXPECT_EQ(Sink().Records("permissions").size(), 1u);
}

TEST_F(AnalyticsTest, AScanDescribesTheCarAsFarAsItIsKnown) {
    // The scan event is not told which race is selected. It reads this slot for its eventid.
    DataManager::global().Set(Keys::SELECTED_RACE, std::string("R7"));
    // The tag alone leads to the owned car and its product. The tiny speed must appear as 0.00001,
    // where default stream formatting would give 1e-05.
    Analytics()->PostCarScannedEvent("Short", OwnedTag, 0.00001f, 300, false);
    ExpectLast("carscanned", {{"qelvo", "mine"},
                              {"carproductid", "QX01"},
                              {"carisphysical", "true"},
                              {"fuelboost", "3"},
                              {"eventid", "R7"},
                              {"mph", "0.00001"},
                              {"portaluid", ""},
                              {"boosterconnected", "0"}});

    // Neither of these tags finds an owned car, but they differ in kind: an empty tag still counts
    // as physical, while 04 followed by zeros does not.
    Analytics()->PostCarScannedEvent("Short", "", 0, 0, true);
    ExpectLast("carscanned", {{"qelvo", ""}, {"carisphysical", "true"}});
    Analytics()->PostCarScannedEvent("Short", "04000000000000", 0, 0, true);
    ExpectLast("carscanned", {{"qelvo", ""}, {"carisphysical", "false"}});

    // Number 77 is not in the catalogue, so the product stays empty while the instance id is still
    // reported. This overload also writes "No Portal" where the one above leaves portaluid empty.
    const auto stranger = ScannedCarData::DebugCreateScannedCarData(77, "04000000000000", "c2ln");
    Analytics()->PostCarScannedEvent("NFC", &stranger, 0, 0);
    ExpectLast("carscanned", {{"qelvo", stranger.GetInstanceId()},
                              {"carproductid", ""},
                              {"portaluid", "No Portal"},
                              {"tracksetup", "No Track"}});
}

TEST_F(AnalyticsTest, ThePrologueIsReportedEvenForACarThatTheCatalogueLacks) {
    DataManager& board = DataManager::global();
    CarInstanceData car;
    car.APN = 77;
    board.Set(Keys::RACE_PLAYER_CAR, car);
    board.Set(Keys::RACE_CHALLENGER_DATA, {KnownApn, 120});
    // Equal times on purpose: a tie counts as a win for the player, as racewon shows below.
    board.Set(Keys::RACE_PLAYER_TIME, 31.5);
    board.Set(Keys::RACE_OPPONENT_TIME, 31.5);

    // The start has to be posted before the finish. It puts the race's id on the blackboard, and
    // both records must carry that same id.
    Analytics()->PostPrologRaceStartEvent();
    // Boost times are cut to whole seconds, so 2.9 becomes 2 and 3.1 becomes 3. The third column
    // has no boost behind it and reads 0.
    Analytics()->PostPrologRaceFinishEvent({.raceTime = 31.5f, .timesBoosted = 2, .boostTimes = {2.9f, 3.1f}});
    Analytics()->PostRacePerformanceEvent("Harbour");

    const std::string race = board.Get(Keys::PROLOGUE_RACE_GUID);
    EXPECT_EQ(race.size(), 36u);
    ExpectLast("racestart", {{"uniqueraceid", race}, {"carproductid", ""}, {"rivalcarpr", "120"}});
    ExpectLast("racefinish", {{"uniqueraceid", race},
                              {"racewon", "true"},
                              {"racetime", "31.5"},
                              {"boosttime1", "2"},
                              {"boosttime2", "3"},
                              {"boosttime3", "0"}});
    // No frame was measured, and the average must then be 0 and not the result of a division by
    // zero.
    ExpectLast("reportperfdata", {{"trackname", "Harbour"}, {"framecount", "0"}, {"avgframedurationms", "0"}});
}

TEST_F(AnalyticsTest, ListsOfCarsStayAligned) {
    // An unknown car keeps its place as an empty entry. "lost,mine" gives ",QX01", so the second
    // product still belongs to the second car.
    Analytics()->PostSpederEvent(2, 0, 0, 0, {"lost", "mine"});
    ExpectLast("speedergame", {{"qelvos", "lost,mine"}, {"carProducts", ",QX01"}});
    // The same holds at the end of a list: "QX01," keeps its trailing comma, and the scan counts 4
    // and 1 follow the order of the cars.
    Analytics()->PostSlingshotChallengeEvent("", 1, "", true, {{"mine", 4}, {"lost", 1}}, 0, 0, {});
    ExpectLast("slingshotchallenge", {{"completedbool", "1"},
                                      {"qelvossling", "mine,lost"},
                                      {"carproductidssling", "QX01,"},
                                      {"carscanssling", "4,1"},
                                      {"scansclear", ""}});
}

TEST_F(AnalyticsTest, DerivedColumnsHaveTheirFallbacks) {
    // 99.9 is reported as 99, so an unfinished update never reads as 100.
    const OTAInfo firmware{.currentLowestFWOnDevice = 12, .percentageUpdated = 99.9f};
    Analytics()->PostOTAUpdateEvent(Kolo::Qelvo::Device::Booster, firmware, "3");
    ExpectLast("otaupdate", {{"upgradecategory", "Booster"},
                             {"currentfirmwareversion", "12"},
                             {"percentagereached", "99"},
                             {"targetversion", ""}});
    // The same firmware info gives no version here. The 12 is reported for the booster but not for
    // the portal.
    Analytics()->PostOTAUpdateEvent(Kolo::Qelvo::Device::Portal, firmware, "");
    ExpectLast("otaupdate", {{"currentfirmwareversion", ""}});

    // With the circuit completed, the tracksetup column carries the expected setup, not the one
    // passed under its own name.
    Analytics()->PostTrackChangeEvent({.tracksetup = "1_P", .expectedtracksetup = "1_P_2", .circuitcompleted = 1});
    ExpectLast("trackchange", {{"tracksetup", "1_P_2"}});

    // A value that was not set is written as -1. A reward type that the event does not cover is
    // named in the text, so it can still be recognised in the data.
    Analytics()->PostAgileModeChallengeEvent({.TargetSkillBarrier = 2.5f, .RewardType = Currencies::Refuel}, "Offered");
    ExpectLast("agilechallenge", {{"yvalue", "-1"}, {"zvalue", "2.5"}, {"rewardtype", "Unexpected Type: Refuel"}});

    // The currency comes from the phone and not from the event. Without one the column says so,
    // while an empty price list simply stays empty.
    Service<Sandbox::Phone>().info.currencyCode.clear();
    Analytics()->PostIAPLayoutEvent({500, 2000}, {"10", "35"}, {}, {});
    ExpectLast("iapdeal", {{"SCamounts", "500,2000"}, {"HCprices", ""}, {"currencycode", "Unknown Region"}});
}

} // namespace
} // namespace Testing
