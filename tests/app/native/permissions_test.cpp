/*
 * Tests three layers that talk to the simulated phone: permission requests with their
 * explanations, the granter for sets of permissions, and the native alert. The phone's answers are
 * queued beforehand or sent as text messages, and requests are then stepped until they end. Much
 * of the checking is about separation: replies, counts and closings must reach the request or
 * dialog they belong to and no other.
 */
#include "app/native/permissions.h"

#include "app/native/permission_granter.h"
#include "app/native/system_alert.h"
#include "sandbox/phone/phone.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;
using Sandbox::Phone;
using testing::ElementsAre;
using testing::Pair;

class PermissionsTest : public GameTest {
protected:
    static Phone& ThePhone() { return Service<Phone>(); }
};

TEST_F(PermissionsTest, EndsAsThePlayerDecidesAndCountsItsOwnPrompts) {
    // The counts are device prompts, explanations and visits to the settings, in that order.
    struct Case {
        const char* name;
        std::deque<std::string_view> answers;
        std::vector<const char*> presses;
        bool succeeds;
        std::array<int, 3> counts;
    };
    // An empty answer queue means the phone grants. "Talked round" is denied twice, explains
    // itself twice and is granted at the third prompt, hence {3, 2, 0}. After a refusal the
    // primary button leads to the settings instead of another prompt.
    const Case cases[] = {
        {"granted", {}, {}, true, {1, 0, 0}},
        {"talked round", {Phone::Denied, Phone::Denied}, {"alertPrimary", "alertPrimary"}, true, {3, 2, 0}},
        {"declined for good", {Phone::Denied}, {"alertSecondary"}, false, {1, 1, 0}},
        {"refused", {Phone::Refused}, {"alertSecondary"}, false, {1, 1, 0}},
        {"switched on in the settings", {Phone::Refused}, {"alertPrimary"}, false, {1, 1, 1}},
    };
    // Plays a player who switches on every permission while on the settings page.
    ThePhone().PageVisited.Add(this, [](Phone::Page) { ThePhone().grantedPermissions = ~0; });

    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Without this reset a grant from an earlier row would let the next request succeed
        // unasked.
        ThePhone().grantedPermissions = 0;
        ThePhone().permissionAnswers = row.answers;
        const auto request = Permissions::Request(Permission::CAMERA, "To see your room");
        // There is no outcome yet, and asking for one is an error rather than a plain false.
        EXPECT_THROW(request->Succeeded(), std::logic_error);
        for (const char* button : row.presses)
            Press(button);
        StepUntil("the request's end", [&] { return !request->KeepWaiting(); });
        EXPECT_EQ(request->Succeeded(), row.succeeds);
        EXPECT_EQ((std::array{request->DeviceShowCount, request->RationaleCount, request->ShowSettingsCount}),
                  row.counts);
    }
    EXPECT_THAT(ThePhone().pagesOpened, ElementsAre(Phone::Page::AppSettings));
    // The permission is held after the visit to the settings, although the request that sent the
    // player there ended as unsuccessful.
    EXPECT_TRUE(Permissions::HasPermission(Permission::CAMERA));
    // The helper object for the settings is removed with a frame's delay.
    Step();
    EXPECT_FALSE(SceneObject::Find("NativeUtils.SettingsHelper"));
}

TEST_F(PermissionsTest, OneThatIsHeldAsksNobody) {
    const auto photos = Permissions::Request(Permission::WRITE_PHOTO_ALBUM, "");
    // A stray denial must not spoil a request for something already held.
    Permissions::Instance().GetObject().SendMessage("onPermissionsDenied", "41");
    Step(2);
    ASSERT_TRUE(photos->Succeeded());

    const auto storage = Permissions::Request(Permission::ACCESS_OBB, "");
    EXPECT_TRUE(storage->Succeeded());
    EXPECT_EQ(storage->DeviceShowCount, 0);
    EXPECT_EQ(Permissions::Instance().Counts().RationaleCount, 0);
    // Shows that the check can also say no, so the successes above are not just its default.
    EXPECT_FALSE(Permissions::HasPermission(Permission::BLUETOOTH_SCAN));
}

TEST_F(PermissionsTest, TheAlertSpeaksThePhonesLanguage) {
    ThePhone().info.language = Platform::SystemLanguage::German;
    ThePhone().permissionAnswers = {Phone::Refused};
    // The returned request is dropped at once, yet the alert still has to appear.
    Permissions::Request(Permission::BLUETOOTH_SCAN, "Qelvo braucht den Standort, um dein Portal zu finden.");
    WaitFor("alertPrimary");
    EXPECT_EQ(TextOf("alertTitle"), "PERMISSIONS ERFORDERLICH");
    EXPECT_EQ(TextOf("alertPrimary"), "die Einstellungen");
    // The unused third button must not show up as an empty one.
    EXPECT_FALSE(FindVisible("alertTertiary"));
    Shot("phone_alert");
    Press("alertPrimary");
    WaitFor("PhoneNotice");
    Shot("phone_notice");
}

TEST_F(PermissionsTest, ASetIsAnsweredOnceEachOfItsOwnBitsIs) {
    using enum PermissionGranter::Permission;
    const PermissionGranter::AsyncRequest both(ACCESS_CAMERA | ACCESS_MICROPHONE);
    SceneObject& granter = PermissionGranter::Instance().GetObject();

    // The unknown name is skipped, while ACCESS_CAMERA in the same message still counts.
    granter.SendMessage("onPermissionsGranted", "24;READ_MINDS;ACCESS_CAMERA");
    granter.SendMessage("onPermissionsGranted", "4;ACCESS_LOCATION");
    // The camera is answered but the microphone is not; the location reply belongs to a different
    // set and must not fill the gap.
    EXPECT_FALSE(both.hasFinished());
    granter.SendMessage("onPermissionsRefused", "24;ACCESS_MICROPHONE");
    // A refusal is an answer too, so the set is finished, though not successful.
    EXPECT_TRUE(both.hasFinished());

    const PermissionGranter::AsyncRequest storage(WRITE_EXTERNAL_STORAGE);
    Step();
    EXPECT_TRUE(storage.isSuccessful());
    // The later success of the storage request leaves the earlier result untouched.
    EXPECT_FALSE(both.isSuccessful());
    EXPECT_THROW(PermissionGranter::parsePermissionsString(""), std::invalid_argument);
}

using SystemAlertTest = GameTest;

TEST_F(SystemAlertTest, EachAlertAnswersForItself) {
    SystemAlert& alerts = SystemAlert::Instance();
    std::vector<std::pair<int, SystemAlert::Result>> closed;
    alerts.OnDialogClosed.Add(this, [&](int id, SystemAlert::Result result) { closed.emplace_back(id, result); });

    // Ids count up from 0 and are what tells the two open dialogs apart.
    EXPECT_EQ(alerts.OKWarning("First", ""), 0);
    EXPECT_EQ(alerts.ShowDialog(SystemAlert::Icon::INFO, "Second", "", "A", "B", "C"), 1);
    // Messages lacking an id or a result, or with an id that is no number, are ignored; dialog 0
    // is still running at the end.
    for (const char* malformed : {"", "0", "0;", "x;0"})
        alerts.GetObject().SendMessage("OnDialogResult", malformed);
    // Only the second dialog has three buttons, so this press can only be meant for it.
    Press("alertTertiary");
    Step();

    EXPECT_THAT(closed, ElementsAre(Pair(1, SystemAlert::Result::TERTIARY)));
    EXPECT_TRUE(alerts.IsRunning(0));
    EXPECT_FALSE(alerts.IsRunning(1));
}

} // namespace
} // namespace Testing
