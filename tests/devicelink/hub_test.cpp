/*
 * Tests the hub against a simulated portal, track and booster: the link and its loss, cars,
 * offline runs, the track layout, malformed messages, the event queue and shipped files. A test
 * typically changes a toy, steps the game so that the change passes through the hub, and compares
 * the logged events or the hub's state. Connect() empties the log, so exact event lists count from
 * after the connection. Tests that need events from the connection itself call ConnectTo()
 * instead.
 */
#include "app/analytics/analytics_manager.h"
#include "app/core/keys.h"
#include "backend/server/state_update.h"
#include "devicelink/sdk/file_finder.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "hub_fixture.h"
#include "loopway/loopway_piece.h"
#include "platform/files.h"
#include "sandbox/analytics_sink.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Engine::Ref;
using Nimbra::QXKitBehaviour;
using Nimbra::QXKitEvent;
using Sandbox::CarTag;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

// Written to the simulated car's tag and expected back from the scan.
constexpr int64_t Apn = 1101783080;

TEST_F(HubTest, FindsThePortalConnectsAndLearnsItsSerialAndBattery) {
    Toys().portal.SetBattery(1, true);
    Connection().Scan(6500);
    StepSeconds(1);
    // An assertion that stops the test, because the lines below index the second event.
    ASSERT_THAT(log->Names(), ElementsAre("startScanning", "foundPeripheral"));
    EXPECT_EQ(log->events[1].portalName, "Qelvo Portal");
    // A portal that has only been found has no serial number yet; it comes with the session.
    EXPECT_EQ(QXKitBehaviour::GetPortalUID(), "");

    Connection().ConnectTo(log->events[1].portalAddress);
    StepSeconds(1);
    EXPECT_EQ(log->Of(Type::connect).size(), 1u);
    EXPECT_EQ(QXKitBehaviour::GetPortalUID(), Sandbox::Portal::SerialNumber);
    EXPECT_EQ(hub->GetPairedPortal()->Battery.BatteryLevel(), 1);
    EXPECT_TRUE(hub->GetPairedPortal()->Battery.IsPortalCharging());
}

TEST_F(HubTest, FindsNothingWithoutBluetoothAndGivesAForgedPortalNoSession) {
    Toys().bluetooth.SetSwitchedOn(false);
    EXPECT_FALSE(Connection().MayBluetooth());
    Connection().Scan(6500);
    StepSeconds(1);
    EXPECT_THAT(log->Of(Type::foundPeripheral), IsEmpty());

    Toys().bluetooth.SetSwitchedOn(true);
    // One flipped bit in the token is enough to deny the session. Bluetooth is on again by now, so
    // the missing connection cannot be put down to the radio.
    Toys().portal.factoryToken[5] ^= 1;
    Connection().ConnectTo(Sandbox::Portal::Address);
    StepSeconds(2);
    EXPECT_FALSE(Connection().IsConnected());
}

TEST_F(HubTest, ReconnectsAfterAShortLossAndAsksForFastModeAgain) {
    Connect();
    hub->SetShouldBeInFastMode(true);
    // One second lies within the two seconds for which the hub tries to reconnect.
    Toys().portal.DropLink(1s);
    Settle();
    EXPECT_FALSE(Connection().IsConnected());
    // The portal forgets fast mode with the link, so finding it on again below proves that the hub
    // asked a second time.
    EXPECT_FALSE(Toys().portal.IsInFastMode());

    StepUntil("the reconnection", [&] { return Connection().IsConnected(); }, 3);
    EXPECT_TRUE(Toys().portal.IsInFastMode());
    EXPECT_EQ(log->Of(Type::disconnect).size(), 1u);
    // The hub returns to the known portal without reporting a find.
    EXPECT_THAT(log->Of(Type::foundPeripheral), IsEmpty());
}

TEST_F(HubTest, GivesUpReconnectingAfterTwoSeconds) {
    Connect();
    // The portal stays away longer than the hub tries. At 1.9 seconds the tries still run; at 4.9
    // seconds they have ended, and the portal's return at 3 seconds did not lead to a connection.
    Toys().portal.DropLink(3s);
    StepSeconds(1.9);
    EXPECT_TRUE(Connection().TryingToAutoReconnect());
    StepSeconds(3);
    EXPECT_FALSE(Connection().TryingToAutoReconnect());
    EXPECT_FALSE(Connection().IsConnected());
}

TEST_F(HubTest, PutsACarFromThePortalOnTheBlackboardAndReportsItsRun) {
    Connect();
    const CarTag tag = CarTag::Of(Apn);
    Toys().portal.PutCarOn(tag);
    // Eleven ticks later the 32-bit clock is back at zero, so it wraps before the drive. The last
    // event's time stamp below 100 shows that the wrapped time comes through.
    Toys().portal.SetClock(UINT32_MAX - 10);
    Settle();
    const Nimbra::ScannedCarData scanned = Nimbra::DataManager::global().Get(Nimbra::Keys::QXKIT_SCANNED_CAR_ID);
    EXPECT_EQ(scanned.Apn, Apn);
    EXPECT_EQ(Platform::FromHex(scanned.Uid), tag.uid);
    EXPECT_TRUE(
        CarTag::IsGenuine(*Platform::FromBase64(scanned.NFCURIRecord()), *Platform::FromBase64(scanned.Signature)));
    // The counter-check: a second tag with the same number does not go with the first one's
    // signature.
    EXPECT_FALSE(CarTag::IsGenuine(CarTag::Of(Apn, 1).uriRecord, tag.signature));

    Toys().portal.DriveThrough(tag, 2.5f);
    Settle();
    // The car still rests on the portal, so the drive first takes it off. The gates then follow in
    // the order of passing, and the drive-by with its speed comes last.
    ASSERT_THAT(log->Names(), ElementsAre("carOnPortal", "carOffPortal", "InfraredGateABlocked", "InfraredGateBBlocked",
                                          "InfraredGateAUnblocked", "InfraredGateBUnblocked", "carDriveBy"));
    EXPECT_EQ(log->events.back().id, scanned.Uid);
    EXPECT_EQ(log->events.back().speed, 2.5f);
    EXPECT_LT(log->events.back().timeStamp, 100u);
}

TEST_F(HubTest, ScansACarThatAlreadyRestsOnThePortalWhenItLinks) {
    const CarTag tag = CarTag::Of(Apn);
    Toys().portal.PutCarOn(tag);
    // Connect() is not used, because it would clear the very carOnPortal event that is checked
    // here.
    Connection().ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal's session", [&] { return Connection().IsConnected(); });
    StepSeconds(0.5);
    ASSERT_EQ(log->Of(Type::carOnPortal).size(), 1u);
    const Nimbra::ScannedCarData scanned = Nimbra::DataManager::global().Get(Nimbra::Keys::QXKIT_SCANNED_CAR_ID);
    EXPECT_EQ(scanned.Apn, Apn);
}

TEST_F(HubTest, OffersRunsMadeWithoutTheAppOnlyForCarsOfThePlayer) {
    const CarTag tag = CarTag::OfCatalogue(Nimbra::Catalogue()).at(0);
    // Both runs are made before the connection, so the portal has to keep them and hand them over
    // later.
    Toys().portal.DriveThrough(tag, 3);
    StepSeconds(2.5);
    Toys().portal.DriveThrough(tag, 1);
    Connect();
    Toys().portal.PutCarOn(tag);
    Settle();
    EXPECT_THAT(log->Names(), ElementsAre("carOnPortal", "offlineDataReceived"));
    // The two runs arrive as one session. Its key is the car's id with "0x" in front, while the
    // event carries the bare id; RemoveOfflineData() below needs the form with the prefix.
    EXPECT_THAT(hub->CachedOfflineRaceSessions,
                ElementsAre(Pair("0x" + log->events[0].id, ElementsAre(FieldsAre(3, 3, 2)))));
    // The data is there but not offered, as the inventory does not hold the car yet. Only the sync
    // below makes it the player's.
    EXPECT_FALSE(hub->HasOfflineDataToShow());

    Nimbra::ServerStateUpdate state;
    state.sessionCarsUpdate.cars = {{.id = "mine", .uid = log->events[0].id, .apn = tag.apn, .level = 1, .rank = 1}};
    Nimbra::PlayerInventory::SyncInventory(state);
    EXPECT_TRUE(hub->HasOfflineDataToShow());
    hub->RemoveOfflineData("0x" + log->events[0].id);
    EXPECT_FALSE(hub->HasOfflineDataToShow());
}

TEST_F(HubTest, RecordsEachConnectionOnceWithItsBatteryLevel) {
    Nimbra::AnalyticsManager analytics;
    analytics.Init();
    Toys().portal.SetBattery(0.5f, false);
    Toys().trackSet.SetBoosterAttached(true);
    Connect();
    // Leaves time for repeated status reports, which must not add records.
    StepSeconds(6);
    Toys().portal.SetPowered(false);
    Settle();
    analytics.Update();

    const auto record = [](const char* onOrOff) {
        return IsSupersetOf({Pair("onoroff", onOrOff), Pair("batterystatus", "0.5"), Pair("boosterconnected", "1")});
    };
    // Exactly two portal records, one for coming and one for going, and both carry the battery
    // level of 0.5.
    EXPECT_THAT(Service<Sandbox::AnalyticsSink>().Records("portalconnect"), ElementsAre(record("1"), record("0")));
    EXPECT_THAT(Service<Sandbox::AnalyticsSink>().Records("boosterconnect"), SizeIs(1));
}

TEST_F(HubTest, FollowsTheTrackLayoutWithoutTheBooster) {
    Sandbox::TrackSet& track = Toys().trackSet;
    track.SetBoosterAttached(true);
    track.AddPiece(Side::Behind, {Track12Inch});
    track.AddPiece(Side::Behind, {BankedCurve, true});
    track.AddPiece(Side::Ahead, {Track6Inch});
    track.AddPiece(Side::Ahead, {FinishLine});
    Connect();
    StepSeconds(2);
    // Drops the requests made by the connection, so that the count below starts from zero.
    track.requests.clear();

    hub->RequestTrackDataWaitingCall(1);
    StepSeconds(0.5);
    // Half a second after the first call, and so within its wait. It must not lead to a second
    // request, which is why one is expected in all.
    hub->RequestTrackDataWaitingCall(1);
    StepSeconds(0.6);
    // P is the portal, with the two pieces behind it on the left and the two ahead on the right.
    // The attached booster has no entry. Taking off the last piece ahead removes the 8 at the end.
    EXPECT_EQ(hub->TelemetryTrackSetup(), "4_3_P_2_8");
    StepSeconds(1);
    EXPECT_EQ(track.requests.size(), 1u);

    Nimbra::TrackPieceList ahead, behind;
    hub->GetTrackConfig(ahead, behind);
    // Index 1 is the second piece added behind, the one that was laid reversed.
    EXPECT_EQ(behind.at(1)->Orientation(), Nimbra::LoopwayOrientation::Reversed);
    EXPECT_EQ(behind.at(1)->StreamType(), Nimbra::LoopwayStreamType::BehindPortal);
    EXPECT_EQ(ahead.at(1)->Orientation(), Nimbra::LoopwayOrientation::Forward);
    EXPECT_EQ(ahead.at(1)->StreamType(), Nimbra::LoopwayStreamType::AheadPortal);

    track.CrossFinishLine();
    track.RemoveLastPiece(Side::Ahead);
    Settle();
    EXPECT_EQ(log->Of(Type::finishLine).size(), 1u);
    EXPECT_EQ(hub->TelemetryTrackSetup(), "4_3_P_2");
}

TEST_F(HubTest, ReportsTheBoosterOnceAndRedlinesWhileItIsPumpedHard) {
    Connect();
    Toys().trackSet.SetBoosterAttached(true);
    // Long enough for a repeated attached event to show up, if there were one.
    StepSeconds(6);
    EXPECT_EQ(log->Of(Type::boosterAttached).size(), 1u);

    for (int pump = 0; pump < 5; ++pump)
        Toys().trackSet.PumpBooster();
    StepSeconds(0.2);
    EXPECT_TRUE(hub->redlining);
    // With no more pumping the redlining ends by itself, and the last reported speed is 0.
    StepSeconds(6);
    EXPECT_FALSE(hub->redlining);
    EXPECT_EQ(log->Of(Type::boosterRPM).back().boosterRpm, 0);

    Toys().portal.DropLink();
    // The booster goes while the link is down. One detached event is still expected, with the time
    // stamp 0.
    Toys().trackSet.SetBoosterAttached(false);
    StepSeconds(2);
    EXPECT_THAT(log->Of(Type::boosterDetached), ElementsAre(Field(&QXKitEvent::timeStamp, 0)));
}

TEST_F(HubTest, DropsMalformedNotificationsAndCarriesOn) {
    Connect();
    // None of these may log an event or stop the hub; the list below has room only for the valid
    // message that follows them.
    for (const char* garbage : {"", "FF FF FF", "12 7F 08", "12 02 08 02", "12 02 08 03", "12 02 08 05", "12 02 08 63",
                                "2A 01 9D", "12 07 08 04 12 03 0A 01 AA", "12 0A 08 02 12 06 0A 01 AA 1A 01 91"})
        Toys().portal.SendRaw(Hex(garbage));
    CarTag shortened = CarTag::Of(Apn);
    // One byte short, the record is no longer valid: the car neither logs an event nor reaches the
    // blackboard.
    shortened.uriRecord.pop_back();
    Toys().portal.PutCarOn(shortened);
    // A well-formed message at the end shows that the hub still listens. Its id, AB, tells its
    // event from those of the dropped ones.
    Toys().portal.SendRaw(Hex("12 07 08 02 12 03 0A 01 AB"));
    Settle();

    ASSERT_THAT(log->Names(), ElementsAre("carOnPortal"));
    EXPECT_EQ(log->events[0].id, "AB");
    EXPECT_FALSE(Nimbra::DataManager::global().ContainsKey(Nimbra::Keys::QXKIT_SCANNED_CAR_ID));
}

TEST_F(HubTest, HandsOutWhatHandlersQueueInTheSameFrame) {
    // The handler adds boosterRPM while finishLine is being handed out. It goes behind
    // carOffPortal, which was already waiting, yet still within the single step.
    QXKitBehaviour::HandlersOf(Type::finishLine).Add(this, [](const QXKitEvent&) {
        QXKitBehaviour::Queue({Type::boosterRPM});
    });
    QXKitBehaviour::Queue({Type::finishLine});
    QXKitBehaviour::Queue({Type::carOffPortal});
    Step();
    EXPECT_THAT(log->Names(), ElementsAre("finishLine", "carOffPortal", "boosterRPM"));
}

TEST_F(HubTest, ASecondHubGivesWayAndASuccessorTakesOverTheLink) {
    Connect();
    // CreateHub() overwrites the member, so the first hub is kept here to be compared and
    // destroyed.
    const Ref<QXKitBehaviour> first = hub;
    CreateHub();
    // The second hub has removed itself, which leaves the reference empty.
    EXPECT_FALSE(hub);
    EXPECT_EQ(QXKitBehaviour::Instance(), first);

    Destroy(Ref<SceneObject>(first->GetObject()));
    Step();
    // ConnectTo() is not called again. The event from the raw message shows that the new hub uses
    // the existing link, and the exact list shows that no other event was logged on the way.
    CreateHub();
    Toys().portal.SendRaw(Hex("12 02 08 0A"));
    Settle();
    EXPECT_THAT(log->Names(), ElementsAre("InfraredGateBBlocked"));
}

TEST_F(HubTest, CopiesShippedFilesIntoTheDataFolderAndNoOthers) {
    Platform::AppInfo& app = Service<Platform::AppInfo>();
    app.streamingAssetsPath = folder.Path() / "shipped";
    ASSERT_TRUE(Platform::Files::Write(app.streamingAssetsPath / "image.bin", "image"));
    EXPECT_EQ(Kolo::FileFinder::FindInStreamingAssets("image.bin"), app.persistentDataPath / "image.bin");
    EXPECT_EQ(Platform::Files::ReadText(app.persistentDataPath / "image.bin"), "image");
    EXPECT_FALSE(Kolo::FileFinder::FindInStreamingAssets("missing.bin"));
    // This path leads back to a file that exists, so it is turned away for leaving the folder and
    // not for want of a file.
    EXPECT_FALSE(Kolo::FileFinder::FindInStreamingAssets("../shipped/image.bin"));
}

} // namespace
} // namespace Testing
