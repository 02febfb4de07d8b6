/*
 * Follows firmware updates in the booted game, from the query for a newer release to the update's
 * end. The first fixture gives the toys their versions, starts the game and connects; its tests
 * then call the update manager directly and compare its states with the logged events. The second
 * builds on it and goes through the start, progress, failed and complete screens with presses, as
 * a player does. Toy versions and query faults have to be set before the connection, because
 * connecting sets off the queries.
 */
#include "app/core/keys.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/release/ota.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/toys/toys.h"
#include "support/hardware_event_log.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using namespace testing;
using Kolo::Qelvo::Device;
using State = OTAInfo::OTAState;
using Hw = QXKitEvent::Type;
using Fault = Sandbox::ReleaseService::Fault;

// The release service keeps its call faults and call counts under these channel names.
constexpr const char* BoosterChannel = "qelvo-pulsebox-release";
constexpr const char* TrackChannel = "qelvo-loopway-release";

/// The booted game with the portal, a booster and a track piece, whose firmware is checked when the portal connects.
class FirmwareUpdates : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    static Sandbox::ReleaseService& Releases() { return Service<Sandbox::ReleaseService>(); }
    static OTAUpdateManager& Manager() { return *QXKitBehaviour::Instance()->GetOtaUpdateManager(); }

    // The portal's version is not a parameter: a test that wants an old portal sets it before this
    // call. Booster 4 and track 7 are the versions for which no update is offered, so tests about
    // the portal pass those.
    void ConnectToys(uint8_t boosterVersion, uint8_t trackVersion) {
        Toys().trackSet.boosterFirmware.version = boosterVersion;
        Toys().trackSet.trackFirmware.version = trackVersion;
        Toys().trackSet.SetBoosterAttached(true);
        Toys().trackSet.AddPiece(Sandbox::TrackSet::Side::Ahead, {});
        StartAsReturningPlayer();
        // Created after the game has started and before the connection, so it misses none of the
        // connection's events. WaitFor() needs it to exist.
        log.emplace();
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    }

    // Passes at once if such an event is already in the log, so waits may be written in another
    // order than the events arrive. For the same reason it cannot wait for a second event of one
    // type.
    void WaitFor(Hw type, double seconds = 20) {
        StepUntil(EnumName(type), [&] { return !log->Of(type).empty(); }, seconds);
    }

    std::optional<HardwareEventLog> log;
};

TEST_F(FirmwareUpdates, AnOlderBoosterIsUpdatedToItsChannelsNextRelease) {
    ConnectToys(3, 7);
    WaitFor(Hw::BoosterUpdateRequired);
    EXPECT_EQ(Manager().State(Device::Booster), State::OTARequired);
    EXPECT_EQ(Manager().Info(Device::Booster).currentHighestKnownFW, 4);
    // The other two checks are allowed to end first, so that their results cannot mix with the
    // update below.
    WaitFor(Hw::TrackUpdateNotRequired);
    WaitFor(Hw::PortalUpdateNotRequired);
    EXPECT_EQ(Manager().State(Device::Portal), State::NoActionRequired);
    EXPECT_THAT(log->Of(Hw::TrackUpdateRequired), IsEmpty());

    Manager().ProceedWithOTA(Device::Booster);
    EXPECT_EQ(Manager().State(Device::Booster), State::OTAInProgress);
    WaitFor(Hw::BoosterOTASucceeded, 60);
    EXPECT_EQ(Toys().trackSet.boosterFirmware.version, 4);
    // Success does not lead to NoActionRequired: the state goes back to PotentialUpdateRequired,
    // while the version known for the device has moved from 3 to 4.
    EXPECT_EQ(Manager().State(Device::Booster), State::PotentialUpdateRequired);
    EXPECT_EQ(Manager().Info(Device::Booster).currentLowestFWOnDevice, 4);
}

TEST_F(FirmwareUpdates, AQueryThatTimesOutIsAskedAgainAndOneThatIsRefusedLetsTheNextDeviceBeAsked) {
    // Just enough failures to use up every attempt of one query. The next query succeeds with its
    // first call, which gives the maxAttempts + 1 calls counted below.
    Releases().SetCallFault(TrackChannel, Fault::Fail, Kolo::Ota::maxAttempts, Kolo::StatusCode::DeadlineExceeded);
    // This refusal never ends. Booster 3 would otherwise need an update, so the missing event and
    // the state NoActionRequired show that a refused query offers nothing, and the track is asked
    // all the same.
    Releases().SetCallFault(BoosterChannel, Fault::Fail, Sandbox::ReleaseService::Always,
                            Kolo::StatusCode::PermissionDenied);
    ConnectToys(3, 6);
    // Twice the usual time, because a whole query has to fail before the one that succeeds.
    WaitFor(Hw::TrackUpdateRequired, 40);
    EXPECT_EQ(Releases().CallCount(TrackChannel), Kolo::Ota::maxAttempts + 1);
    EXPECT_EQ(Manager().State(Device::Booster), State::NoActionRequired);
    EXPECT_THAT(log->Of(Hw::BoosterUpdateRequired), IsEmpty());
}

TEST_F(FirmwareUpdates, AFailedAttemptIsReportedForTheDeviceThatWasToBeUpdated) {
    ConnectToys(4, 7);
    WaitFor(Hw::TrackUpdateNotRequired);
    // Known to be current, the track has no release to install.
    Manager().ProceedWithOTA(Device::Track);
    // Two frames are enough, since without a release there is no transfer to wait for.
    Step(2);
    EXPECT_EQ(log->Of(Hw::TrackOTAFailed).size(), 1u);
    EXPECT_THAT(log->Of(Hw::PortalOTAFailed), IsEmpty());
    EXPECT_EQ(Manager().State(Device::Track), State::OTAFailed);
}

TEST_F(FirmwareUpdates, ARefusedSignatureEndsThePortalUpdateAtOnce) {
    Toys().portal.firmwareVersion = "1.0.0";
    ConnectToys(4, 7);
    WaitFor(Hw::PortalUpdateRequired);
    Manager().ProceedWithOTA(Device::Portal);
    // Raised by hand in place of a forged image. Only two frames follow, so the failure must be
    // taken over at once, without a further attempt or a time-out.
    LoopwaySDKCallbacks::Events().OnSDKError(Kolo::Error::INVALID_SIGNATURE_RECEIVED, std::nullopt, "");
    Step(2);
    EXPECT_EQ(log->Of(Hw::PortalOTAFailed).size(), 1u);
    EXPECT_EQ(Manager().State(Device::Portal), State::OTAFailed);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Adds the steps a player takes on the screens. The update manager is only read here; starting,
// retrying and closing go through the buttons.
class FirmwareUpdateScreens : public FirmwareUpdates {
protected:
    /// Pages through the instructions to the way on.
    void ReadInstructions() {
        // The way on must be hidden until the instructions have been scrolled through. This also
        // holds when the start screen is shown again after a failure.
        EXPECT_FALSE(FindVisible("start"));
        TurnWheel("scroller", -40);
        StepSeconds(1);
    }

    /// Starts the update of an old portal from its screens, and lets its transfer fail once.
    void FailAPortalUpdate() {
        Toys().portal.firmwareVersion = "1.0.0";
        // Only the first transfer fails, so a retry from the failed screen can succeed.
        Toys().bluetooth.transfersToFail = 1;
        ConnectToys(4, 7);
        WaitFor(Hw::PortalUpdateRequired);
        OpenScreen(ScreenEnums::OTA_START_SCREEN);
        ReadInstructions();
        Press("start");
        WaitForScreen(ScreenEnums::OTA_FAILED_SCREEN, 120);
    }
};

TEST_F(FirmwareUpdateScreens, TheBoosterAndThenTheTrackAreUpdatedInOneFlow) {
    ConnectToys(3, 6);
    // Both needs must be known before the screen opens, as one flow is to cover both devices.
    WaitFor(Hw::TrackUpdateRequired);
    WaitFor(Hw::BoosterUpdateRequired);
    OpenScreen(ScreenEnums::OTA_START_SCREEN);
    Shot("firmware_start");
    ReadInstructions();
    Shot("firmware_start_read");
    Press("start");

    WaitForScreen(ScreenEnums::OTA_PROGRESS_SCREEN);
    // The booster comes first. Its new version marks the middle of the flow, with the track still
    // to do.
    StepUntil("the booster's half", [] { return Toys().trackSet.boosterFirmware.version == 4; }, 60);
    Shot("firmware_progress");
    WaitForScreen(ScreenEnums::OTA_COMPLETE_SCREEN, 120);
    EXPECT_EQ(Toys().trackSet.trackFirmware.version, 7);
    EXPECT_EQ(DataManager::global().Get(Keys::LAST_OTA_ATTEMPTED), "TRACK_BOOSTER_OTA");
    // The flow outlasts the transfers: it ends only when the player closes the complete screen.
    EXPECT_TRUE(Manager().OTAFlowInProgress);
    Shot("firmware_complete");
    Press("close");
    StepUntil("the flow's end", [] { return !Manager().OTAFlowInProgress; });
}

TEST_F(FirmwareUpdateScreens, AFailedPortalUpdateIsTriedAgainAndThenSucceeds) {
    FailAPortalUpdate();
    Shot("firmware_failed");
    EXPECT_EQ(Manager().State(Device::Portal), State::OTAFailed);

    Press("retry");
    // A retry does not start the transfer directly but leads back to the start screen, with its
    // instructions to be read again.
    WaitForScreen(ScreenEnums::OTA_START_SCREEN);
    ReadInstructions();
    Press("start");
    WaitForScreen(ScreenEnums::OTA_COMPLETE_SCREEN, 120);
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.1.0");
    Press("close");
    WaitForScreen(ScreenEnums::HOME);
}

/// The way home from the firmware prompt, or from any screen: the update that the portal needs is offered there,
/// however long ago its check ended.
TEST_F(FirmwareUpdateScreens, HomeOffersThePortalUpdateThatWasFoundWhileAnotherScreenWasShown) {
    // The steps of ConnectToys() are taken by hand here, because the settings screen has to be
    // open before the portal connects.
    Toys().portal.firmwareVersion = "1.0.0";
    StartAsReturningPlayer();
    OpenScreen(ScreenEnums::SETTINGS);
    WaitUntilSettled();
    log.emplace();
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    WaitFor(Hw::PortalUpdateRequired);
    StepSeconds(1);
    // Finding the update must not pull the player away from the settings. The need is only kept,
    // until the home screen asks for it.
    ASSERT_TRUE(IsOnScreen(ScreenEnums::SETTINGS));
    ASSERT_TRUE(Manager().IsUpdateRequired(Device::Portal));

    OpenScreen(ScreenEnums::HOME);
    WaitForScreen(ScreenEnums::OTA_START_SCREEN);
}

TEST_F(FirmwareUpdateScreens, APortalSwitchedOffAndOnAsItsUpdateStartsEndsTheUpdateInTime) {
    Toys().portal.firmwareVersion = "1.0.0";
    ConnectToys(4, 7);
    WaitFor(Hw::PortalUpdateRequired);
    OpenScreen(ScreenEnums::OTA_START_SCREEN);
    ReadInstructions();
    Press("start");
    WaitForScreen(ScreenEnums::OTA_PROGRESS_SCREEN);
    // Off for two seconds just as the update begins. Either ending is accepted below; what counts
    // is that the progress screen does not stay for good.
    Toys().portal.SetPowered(false);
    StepSeconds(2);
    Toys().portal.SetPowered(true);
    StepUntil(
        "the update's end",
        [this] { return IsOnScreen(ScreenEnums::OTA_FAILED_SCREEN) || IsOnScreen(ScreenEnums::OTA_COMPLETE_SCREEN); },
        250);
}

TEST_F(FirmwareUpdateScreens, AnUpdateThatFailsAsItsScreenComesInEndsOnTheFailedScreen) {
    Toys().portal.firmwareVersion = "1.0.0";
    ConnectToys(4, 7);
    WaitFor(Hw::PortalUpdateRequired);
    OpenScreen(ScreenEnums::OTA_START_SCREEN);
    ReadInstructions();
    // The firmware does not arrive whole, so the update fails before the progress screen has finished coming in.
    Releases().SetDownloadFault("", Fault::Corrupt, 1);
    Press("start");
    WaitForScreen(ScreenEnums::OTA_FAILED_SCREEN, 10);
    EXPECT_EQ(Manager().State(Device::Portal), State::OTAFailed);
}

TEST_F(FirmwareUpdateScreens, APortalThatGoesAwaySilentlyMidTransferEndsTheUpdateByItsTimeOut) {
    Toys().portal.firmwareVersion = "1.0.0";
    // A link that ends without an error, as some phones report a cut transfer.
    Toys().bluetooth.reportsCutTransfers = false;
    ConnectToys(4, 7);
    WaitFor(Hw::PortalUpdateRequired);
    OpenScreen(ScreenEnums::OTA_START_SCREEN);
    ReadInstructions();
    Press("start");
    // Above ten percent the transfer is certainly running, so the power goes in the middle of it.
    StepUntil("the transfer", [] { return Manager().Info(Device::Portal).percentageUpdated > 10; }, 60);
    Toys().portal.SetPowered(false);

    // The transfer's time-out, and no longer: the progress screen stays for it, then gives the player the way out.
    StepSeconds(110);
    EXPECT_TRUE(IsOnScreen(ScreenEnums::OTA_PROGRESS_SCREEN));
    WaitForScreen(ScreenEnums::OTA_FAILED_SCREEN, 20);
    EXPECT_EQ(Manager().State(Device::Portal), State::OTAFailed);
    // The part that did arrive has not changed the portal's version.
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.0.0");
}

TEST_F(FirmwareUpdateScreens, APortalThatGoesAwayOnTheFailedScreenEndsTheFlowAndItsRecords) {
    FailAPortalUpdate();

    // No button is pressed: losing the portal alone takes the player home, clears the flow's flag
    // and turns OTAFailed back into PotentialUpdateRequired.
    Toys().portal.SetPowered(false);
    WaitForScreen(ScreenEnums::HOME);
    EXPECT_FALSE(Manager().OTAFlowInProgress);
    EXPECT_EQ(Manager().State(Device::Portal), State::PotentialUpdateRequired);
}

} // namespace
} // namespace Testing
