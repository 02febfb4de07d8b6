/*
 * Runs firmware transfers through the connected hub and judges them by their ending, by what the
 * simulated toys then hold and by the requests that the track set recorded. The fixture connects
 * first and then gathers progress and endings from the SDK's events. A test starts a transfer and
 * steps the game until an ending arrives. Endings are cleared when a wait begins, so the start
 * call comes just before the wait, and a test against double endings looks at the list again
 * later.
 */
#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/protocol/service.h"
#include "devicelink/release/downloader.h"
#include "hub_fixture.h"

namespace Testing {
namespace {

using namespace testing;
using Kolo::ReleaseInfo;
using Kolo::Qelvo::Device;
using Kolo::Qelvo::Service::StartAccessoryOTA;
using Kolo::Qelvo::Service::StartOTA;
using Fault = Sandbox::ReleaseService::Fault;

constexpr uint16_t Manifest = 0xAAAB;
constexpr uint16_t Package = 0xAAAC;

class FirmwareTransfer : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Both accessories are in place before the connection, so the tests can address either of
        // them at once.
        Toys().trackSet.SetBoosterAttached(true);
        Toys().trackSet.AddPiece(Sandbox::TrackSet::Side::Ahead, {});
        Connect();

        // Registered after Connect(), so nothing from the connection itself is recorded. Successes
        // and errors share one list, which therefore shows the number and order of all endings.
        auto& events = Nimbra::LoopwaySDKCallbacks::Events();
        events.OnOTAUpdateProgress.Add(this, [this](float percent) { progress.push_back(percent); });
        events.OnOTAUpdateDidSucceed.Add(this, [this] { outcomes.push_back("success"); });
        events.OnSDKError.Add(this, [this](Kolo::Error error, const auto&...) { outcomes.push_back(EnumName(error)); });
    }

    // The header for the version, filled up with bytes that hold their own index modulo 256: byte
    // 300 is 44. A lost or shifted piece thus changes the content. A size below the header's
    // length gives the header alone.
    static Bytes Image(size_t size, std::string_view version = "2.0.0") {
        Bytes image = ToBytes(Sandbox::FirmwareHeader(version));
        while (image.size() < size)
            image.push_back(static_cast<uint8_t>(image.size()));
        return image;
    }

    // Returns the first ending reported after the call. Later ones stay in the list, where a test
    // can find a second ending that should not be there.
    std::string Outcome() {
        outcomes.clear();
        StepUntil("the transfer's end", [&] { return !outcomes.empty(); }, 60);
        return outcomes.front();
    }

    // Payloads in the order in which the track set recorded them, counted from the last time its
    // requests were cleared.
    static std::vector<Bytes> Sent(uint16_t command) {
        std::vector<Bytes> payloads;
        for (const auto& request : Toys().trackSet.requests) {
            if (request.command == command)
                payloads.push_back(request.payload);
        }
        return payloads;
    }

    std::vector<float> progress;
    std::vector<std::string> outcomes;
};

TEST_F(FirmwareTransfer, UpdatesThePortalAfterAFailedAttemptAndGetsItBack) {
    const ReleaseInfo release = Releases().Publish("portal", "2.0.0", Image(1000));
    Toys().bluetooth.transfersToFail = 1;
    StartOTA(Device::Portal, release);
    EXPECT_EQ(Outcome(), "FAILED_OTA");
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.4.5");

    StartOTA(Device::Portal, release);
    EXPECT_EQ(Outcome(), "success");
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(Toys().portal.firmwareVersion, "2.0.0");
    // Connect() emptied the log, so a connect event here can only come from the portal's return.
    StepUntil("the restarted portal", [&] { return !log->Of(Type::connect).empty(); }, 3);

    Kolo::Ble::StartSecureOTA(Releases().Publish("portal", "2.1.0", Image(100, "2.1.0")));
    EXPECT_EQ(Outcome(), "success");
    EXPECT_EQ(Toys().portal.firmwareVersion, "2.1.0");
}

TEST_F(FirmwareTransfer, SendsNothingOfAnImageThatIsDamagedForgedOrTooLarge) {
    ReleaseInfo forged = Releases().Publish("portal", "2.0.0", Image(1000));
    // A real signature, but made for another image that is one byte longer. Both ways of starting
    // a portal transfer must refuse it.
    forged.Signature = Releases().Publish("portal", "2.0.1", Image(1001)).Signature;
    StartOTA(Device::Portal, forged);
    EXPECT_EQ(Outcome(), "INVALID_SIGNATURE_RECEIVED");
    Kolo::Ble::StartSecureOTA(forged);
    EXPECT_EQ(Outcome(), "INVALID_SIGNATURE_RECEIVED");

    for (const Fault fault : {Fault::Corrupt, Fault::Cut, Fault::Fail}) {
        Releases().SetDownloadFault("booster", fault);
        StartOTA(Device::Booster, Releases().Publish("booster", "5", Image(300)));
        EXPECT_EQ(Outcome(), "FAILED_OTA");
    }
    // Each pair breaks one rule: 32641 bytes is one more than the largest image sent below, an
    // empty image has nothing to send, 65536 is one more than 16 bits hold, and "1.0" is not a
    // whole number.
    for (const auto& [image, version] :
         {std::pair(Image(32641), "5"), {Bytes(), "5"}, {Image(300), "65536"}, {Image(300), "1.0"}}) {
        StartAccessoryOTA(Device::Track, image, version);
        EXPECT_EQ(Outcome(), "FAILED_OTA");
    }
    EXPECT_THAT(Sent(0xAAAA), IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
}

TEST_F(FirmwareTransfer, UpdatesTheBoosterWithItsOwnDownloadThenTheTrackWithTheLargestImage) {
    // Started on the same shared downloader just before the booster's image, so its completion
    // must not be taken for the booster's.
    Kolo::Downloader::Shared()->DownloadPayload(Releases().Publish("content", "7", ToBytes("a zip file")));
    StartOTA(Device::Booster, Releases().Publish("booster", "7", Image(300)));
    EXPECT_EQ(Outcome(), "success");
    // 0x07 agrees with version 7, 0x01 0x2C is the size with the high byte first (256 + 44 = 300),
    // and 0x03 agrees with the three equal progress steps below.
    EXPECT_THAT(Sent(Manifest), ElementsAre(ElementsAre(0x01, 0x07, 0x01, 0x2C, 0x03, _, _)));
    EXPECT_THAT(progress, Pointwise(FloatNear(0.01f), {33.33f, 66.67f, 100.0f}));
    EXPECT_THAT(Toys().trackSet.boosterFirmware, FieldsAre(7, Image(300)));

    StartOTA(Device::Track, Releases().Publish("track", "8", Image(32640)));
    EXPECT_EQ(Outcome(), "success");
    StepSeconds(1);
    EXPECT_THAT(Kolo::Qelvo::Service::LastAccessoryData().firmware, Optional(FieldsAre(8, 7)));
}

TEST_F(FirmwareTransfer, ResendsAPackageFiveTimesAndThenStaysFailed) {
    const auto startLosing = [&](int acknowledgements) {
        // Without this, the wait below would find the manifest of the run before and end at once.
        Toys().trackSet.requests.clear();
        StartAccessoryOTA(Device::Booster, Image(100), "5");
        StepUntil("the manifest", [&] { return !Sent(Manifest).empty(); });
        // Set only once the manifest is out, so that the losses fall on the package's
        // acknowledgements.
        Toys().trackSet.acknowledgementsToLose = acknowledgements;
    };
    // One sending and five resends make six. With five acknowledgements lost the last sending
    // still gets through; with six lost none does.
    startLosing(5);
    EXPECT_EQ(Outcome(), "success");

    startLosing(6);
    const double start = Time::Now();
    EXPECT_EQ(Outcome(), "FAILED_OTA");
    EXPECT_NEAR(Time::Now() - start, 9.3, 0.3);

    // A frame that arrives after the failure must neither add an ending nor set off a seventh
    // sending.
    Toys().trackSet.OnFrame(Sandbox::TrackBus::Encode(1, 0xACAC, {}).front());
    StepSeconds(3);
    EXPECT_THAT(outcomes, ElementsAre("FAILED_OTA"));
    EXPECT_EQ(Sent(Package).size(), 6u);
}

TEST_F(FirmwareTransfer, FailsWhenTheManifestGoesUnansweredOrTheLinkIsLost) {
    // The one loss falls on the manifest's answer. That alone ends the transfer after about six
    // seconds, whereas a package would be sent again.
    Toys().trackSet.acknowledgementsToLose = 1;
    const double start = Time::Now();
    StartAccessoryOTA(Device::Booster, Image(3000), "5");
    EXPECT_EQ(Outcome(), "FAILED_OTA");
    EXPECT_NEAR(Time::Now() - start, 6, 0.15);

    StartAccessoryOTA(Device::Booster, Image(3000), "5");
    // Long enough for the transfer to be under way, and too short for it to have ended.
    StepSeconds(1.5);
    Toys().portal.SetPowered(false);
    EXPECT_EQ(Outcome(), "FAILED_OTA");
    StepSeconds(10);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(FirmwareTransfer, AReplacedTransferSendsNothingMore) {
    StartAccessoryOTA(Device::Booster, Image(300), "5");
    StepSeconds(0.5);
    StartAccessoryOTA(Device::Track, Image(200), "9");
    StepSeconds(10);
    EXPECT_THAT(outcomes, ElementsAre("success"));
    // One manifest in all, and the track ends up with version 9: the booster's transfer was
    // replaced before its manifest went out, and it reported no ending of its own.
    EXPECT_EQ(Sent(Manifest).size(), 1u);
    EXPECT_EQ(Toys().trackSet.trackFirmware.version, 9);
}

} // namespace
} // namespace Testing
