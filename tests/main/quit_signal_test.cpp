#include "backend/backend_fixture.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "progression/announcements/announcements_manager.h"

#include <csignal>

namespace Testing {
namespace {

class QuitSignalTest : public BackendTest {};

TEST_F(QuitSignalTest, ATerminationSignalSavesAndQuitsAsClosingTheWindowDoes) {
    announcesShowdown = true;
    StartAsReturningPlayer();
    // Only the news of the showdown is due; that it has been seen is kept in the save.
    Press("continueButton", 60);
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();

    Main::GameInstance::QuitOnSignals();
    std::raise(SIGTERM);
    Game().RunUntilQuit();

    KillAndRestart();
    StartAsReturningPlayer();
    WaitForScreen(ScreenEnums::HOME);
    WaitUntilSettled();
    EXPECT_FALSE(FrontendMetaStateContext::Current()->AnnouncementsManager()->HasAnnouncementsToShow())
        << "the news seen before the signal came stays seen";
}

} // namespace
} // namespace Testing
