#include "pylex/core/pylex_save_game.h"
#include "pylex/pylex_journey.h"
#include "sandbox/toys/portal.h"

namespace Testing {
namespace {

using Strings = std::vector<std::string>;

class PylexBootTest : public PylexJourney {};

TEST_F(PylexBootTest, AFirstStartUpdatesAnOldPortalFetchesTheContentAndShowsTheSlatesAndALaterOneOnlyConnects) {
    Toys().portal.firmwareVersion = "1.3.0";
    RecordPath();
    Boot();
    StepUntil("the experience's start", GameStarted, 60);
    PlayFlow(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    Step();
    EXPECT_EQ(path, (Strings{"screen PYLEX_SPLASH",
                             "screen PYLEX_BOOTUP_FLOW",
                             "SET_VOLUME",
                             "CONNECT",
                             "CONNECTED",
                             "NEEDS_UPDATE",
                             "UPDATING",
                             "UPDATE_SUCESSFUL",
                             "CONNECT",
                             "CONNECTED",
                             "CHECK_GAME_DATA",
                             "CHECKING_GAME_DATA",
                             "START_GAME_DATA",
                             "DOWNLOADING_GAME_DATA",
                             "FTUE_SLATE 1",
                             "FTUE_SLATE 2",
                             "FTUE_SLATE 3",
                             "FTUE_SLATE 4",
                             "SCAN_CAR",
                             "screen PYLEX_HOME"}));
    EXPECT_EQ(Toys().portal.firmwareVersion, "1.4.5");
    EXPECT_EQ(ScreenOn(ForegroundLayer), "PYLEX_FOREGROUND");

    Restart();
    path.clear();
    RecordPath();
    Boot();
    StepUntil("the experience's start", GameStarted, 60);
    PlayFlow(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    Step();
    EXPECT_EQ(path, (Strings{"screen PYLEX_SPLASH", "screen PYLEX_BOOTUP_FLOW", "SET_VOLUME", "CONNECT", "CONNECTED",
                             "SCAN_CAR", "screen PYLEX_HOME"}));
    StepSeconds(3);
    Shot("pylex_home");
}

} // namespace
} // namespace Testing
