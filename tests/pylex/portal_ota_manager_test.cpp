/*
 * Feeds the firmware update manager hand-made events and checks the state it moves to, with no
 * portal or download involved. The usual path is waiting for portal info, having it, requesting
 * release info, having that, updating, and back to waiting. Two questions are kept apart: whether
 * an update is mandatory, judged by the version passed to Init, and whether a release makes one
 * available.
 */
#include "pylex/core/pylex_portal_ota_manager.h"
#include "support/game_fixture.h"

#include <Qelvo.pb.h>

namespace Testing {
namespace {
using Pylex::PylexPortalOTAManager;
using State = PylexPortalOTAManager::State;
using Decision = PylexPortalOTAManager::RequiresUpdateState;

// The default hardware, 6, is treated as current; the old-hardware test passes 5, which is not
// supported.
Kolo::Qelvo::DeviceInfo Portal(const std::string& firmware, int hardware = 6) {
    Kolo::Qelvo::DeviceInfo info;
    info.set_semantic_firmware_version(firmware);
    info.set_hardware_version(hardware);
    return info;
}

Kolo::ReleaseInfo Release(std::string label = "qelvo-portal-release") {
    return {.ChannelLabel = std::move(label), .Version = "1.4.5", .PayloadUrl = "http://127.0.0.1/p"};
}

TEST(PylexPortalVersion, ReadsThreePartsAndCountsAnythingElseAsZero) {
    using V = PylexPortalOTAManager::Version;
    // A part counts as a whole or not at all: "1.4b.5" gives 1, 0, 5, not 1, 4, 5. A bad part does
    // not stop the ones after it, a missing part is zero, and a fourth is ignored.
    const std::pair<const char*, V> rows[] = {{"1.4.5", {1, 4, 5}},   {"1.4", {1, 4, 0}},    {"1.4.5.9", {1, 4, 5}},
                                              {"x.y", {0, 0, 0}},     {"1.-4.5", {1, 0, 5}}, {"", {0, 0, 0}},
                                              {"2.10.0", {2, 10, 0}}, {"1.4b.5", {1, 0, 5}}};
    for (const auto& [text, version] : rows)
        EXPECT_EQ(PylexPortalOTAManager::VersionStringToComponents(text), version) << text;
}

class PylexPortalOTAManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // This is the lowest firmware that is accepted; anything older makes an update mandatory.
        manager.Init({1, 4, 5});
        manager.Start();
    }
    void TearDown() override {
        manager.DeInit();
        GameTest::TearDown();
    }

    PylexPortalOTAManager manager;
};

TEST_F(PylexPortalOTAManagerTest, AnOlderFirmwareOnCurrentHardwareMustBeUpdated) {
    // Versions are compared as numbers, part by part. "1.4" reads as 1.4.0 and is too old, while
    // 1.10.0 is newer than 1.4.5 because 10 is more than 4, though as text it would sort lower.
    const std::pair<const char*, bool> rows[] = {
        {"1.4.4", true}, {"1.4.5", false}, {"1.4", true}, {"x.y", true}, {"1.10.0", false}};
    for (const auto& [firmware, mandatory] : rows) {
        // Without the reset the manager would keep the first portal's info and ignore the later
        // rows.
        manager.Reset();
        manager.OnReceivedDeviceInfo(Portal(firmware));
        EXPECT_EQ(manager.RequiresMandatoryUpdate(), mandatory) << firmware;
        EXPECT_EQ(manager.GetState(), State::HasPortalInfo);
    }
}

TEST_F(PylexPortalOTAManagerTest, OldHardwareIsFullyUpdatedAndAsksForNoRelease) {
    manager.OnReceivedDeviceInfo(Portal("1.2.0", 5));
    EXPECT_TRUE(manager.UnsupportedHardware());
    // Both answers hold at once: the update counts as mandatory, yet RequiresUpdate reports
    // nothing to install for this hardware.
    EXPECT_TRUE(manager.RequiresMandatoryUpdate());
    EXPECT_EQ(manager.RequiresUpdate(), Decision::FullyUpdated);
    // Two seconds are far more than the delay after which supported hardware starts its release
    // request, and still nothing is asked for.
    manager.Update(1);
    manager.Update(1);
    EXPECT_EQ(manager.GetState(), State::HasPortalInfo);
    EXPECT_FALSE(manager.TryResetAndRequestReleaseInfo());
}

TEST_F(PylexPortalOTAManagerTest, AReleaseOfThePortalsChannelDecidesAndAnUpdateStarts) {
    manager.OnReceivedDeviceInfo(Portal("1.4.4"));
    // Ignored, because info is already held; the version read below is still 1.4.4.
    manager.OnReceivedDeviceInfo(Portal("1.4.5"));
    std::string version;
    ASSERT_TRUE(manager.TryGetDeviceInfoVersion(version));
    EXPECT_EQ(version, "1.4.4");
    // The request waits for a short delay counted in updates. After 0.05 + 0.06 = 0.11 seconds the
    // state is unchanged, and the next update moves it on.
    manager.Update(0.05f);
    manager.Update(0.06f);
    EXPECT_EQ(manager.GetState(), State::HasPortalInfo);
    manager.Update(0.01f);
    EXPECT_EQ(manager.GetState(), State::RequestingReleaseInfo);
    // A release for another channel must not end the request. The portal's own label is then
    // accepted in capitals, so case does not matter.
    manager.OnReceiveReleaseInfo(Release("cms-qelvo-velo-android"), "cms-qelvo-velo-android");
    EXPECT_EQ(manager.GetState(), State::RequestingReleaseInfo);
    manager.OnReceiveReleaseInfo(Release("QELVO-PORTAL-RELEASE"), "QELVO-PORTAL-RELEASE");
    EXPECT_EQ(manager.GetState(), State::HasReleaseInfo);
    EXPECT_EQ(manager.RequiresUpdate(), Decision::UpdateAvailable);
    ASSERT_TRUE(manager.TryGetReleaseInfoVersion(version));
    EXPECT_EQ(version, "1.4.5");
    // Progress arrives in percent and is read back as a fraction, so 40 becomes 0.4.
    manager.OnOTAUpdateProgress(40);
    EXPECT_FLOAT_EQ(manager.UpdateProgress(), 0.4f);
    EXPECT_TRUE(manager.TryStartUpdate());
    EXPECT_EQ(manager.GetState(), State::Updating);
    // Refused, as an update is already running.
    EXPECT_FALSE(manager.TryStartUpdate());
    int succeeded = 0;
    manager.OnOTASucceeded.Add(this, [&] { ++succeeded; });
    manager.OnOTAUpdateDidSucceed();
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(manager.GetState(), State::WaitingForPortalInfo);
    // The old info describes the replaced firmware, so it is dropped and the portal has to report
    // again.
    EXPECT_FALSE(manager.HasPortalDeviceInfo());
}

TEST_F(PylexPortalOTAManagerTest, NoReleaseMeansFullyUpdatedAndAFailedQueryCanBeRepeated) {
    manager.OnReceivedDeviceInfo(Portal("1.4.5"));
    // Asks for the release at once, without the delay that Update counts.
    ASSERT_TRUE(manager.TryResetAndRequestReleaseInfo());
    manager.OnReceiveOTAError(Kolo::Error::FAILED_TO_STAGE, std::nullopt, "qelvo-portal-release");
    EXPECT_TRUE(manager.FailedGettingReleaseInfo());
    // A Bluetooth error after the failed query leaves that failure standing, so the query can
    // still be repeated.
    manager.OnReceiveBLEError(Kolo::Error::PERIPHERAL_NOT_FOUND);
    EXPECT_TRUE(manager.FailedGettingReleaseInfo());
    ASSERT_TRUE(manager.TryResetAndRequestReleaseInfo());
    manager.OnReceiveReleaseInfo(std::nullopt, "qelvo-portal-release");
    EXPECT_EQ(manager.RequiresUpdate(), Decision::FullyUpdated);
    // An error for another channel does not disturb the release info held. The Bluetooth error
    // after it does, and sends the manager back to waiting.
    manager.OnReceiveOTAError(Kolo::Error::FAILED_TO_STAGE, std::nullopt, "cms-qelvo-velo-android");
    EXPECT_EQ(manager.GetState(), State::HasReleaseInfo);
    manager.OnReceiveBLEError(Kolo::Error::FAILED_OTA);
    EXPECT_EQ(manager.GetState(), State::WaitingForPortalInfo);
    manager.Stop();
    manager.Start();
    manager.OnReceivedDeviceInfo(Portal("1.4.0"));
    EXPECT_TRUE(manager.RequiresMandatoryUpdate());
}

} // namespace
} // namespace Testing
