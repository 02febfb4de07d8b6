/*
 * Checks that in the fully booted game a permission request explains itself through the game's
 * message box, and that the player can go to the settings or cancel.
 */
#include "app/native/permissions.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using Sandbox::Phone;

using PermissionPromptTest = JourneyTest;

TEST_F(PermissionPromptTest, TheBootedGameExplainsItselfInItsOwnMessageBox) {
    StartAsReturningPlayer();
    Phone& phone = Service<Phone>();
    // The first request uses up two answers, with a message box after each; the last answer is for
    // the second request.
    phone.permissionAnswers = {Phone::Denied, Phone::Refused, Phone::Denied};

    const auto insisted = Permissions::Request(Permission::CAMERA, "To see your room");
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Ok), testing::HasSubstr("To see your room"));
    AnswerMessageBox(MessageBoxButton::OpenSettings);
    StepUntil("the return from the settings", [&] { return !insisted->KeepWaiting(); });
    EXPECT_EQ(insisted->ShowSettingsCount, 1);

    const auto cancelled = Permissions::Request(Permission::CAMERA, "");
    AnswerMessageBox(MessageBoxButton::Cancel);
    Step();
    EXPECT_FALSE(cancelled->Succeeded());
}

} // namespace
} // namespace Testing
