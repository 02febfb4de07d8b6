#include "pylex/core/pylex_save_game.h"
#include "pylex/pylex_journey.h"
#include "pylex/ui/pylex_bootup_flow.h"

namespace Testing {
namespace {

class PylexBootTest : public PylexJourney {};

TEST_F(PylexBootTest, ShowsItsSplashThenItsBootFlow) {
    Boot();
    StepUntil(
        "the splash",
        [] {
            const auto host = Engine::FindComponent<Main::PylexHostBehaviour>();
            return host && host->Game() && host->Game()->ScreenManager() && ScreenOn(0) == "PYLEX_SPLASH";
        },
        60);
    Shot("pylex_splash");
    StepUntil("the experience's start", GameStarted, 60);
    EXPECT_EQ(ScreenOn(2), "PYLEX_BOOTUP_FLOW");
    StepSeconds(1);
    Shot("pylex_bootup_set_volume");
}

} // namespace
} // namespace Testing
