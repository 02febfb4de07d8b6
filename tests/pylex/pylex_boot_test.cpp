#include "pylex/core/pylex_save_game.h"
#include "pylex/pylex_journey.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/toys/portal.h"

namespace Testing {
namespace {

using Strings = std::vector<std::string>;

class PylexBootTest : public PylexJourney {
protected:
    static void OfferFirmware(std::string_view version) {
        Engine::Bytes image = Engine::ToBytes(Sandbox::FirmwareHeader(version));
        image.resize(4000, 0x5a);
        Engine::Service<Sandbox::ReleaseService>().Publish("qelvo-portal-release", std::string(version), image);
    }
    /// Plays the flow's panels as a player would, the portal's car put on it at the scan.
    void PlayFlow() {
        const auto pressIfReady = [this](std::string_view name) {
            if (const auto control = FindVisible(name); control && CanPress(control))
                Press(control);
        };
        std::string shown;
        while (ScreenOn(FlowLayer) == "PYLEX_BOOTUP_FLOW") {
            const std::string panel = Panel();
            if (panel != shown && !panel.empty()) {
                shown = panel;
                Step(30);
                Shot("pylex_bootup_" + panel);
            }
            if (panel == "SET_VOLUME")
                pressIfReady("volumeContinue");
            else if (panel == "NEEDS_UPDATE")
                pressIfReady("updateButton");
            else if (panel == "CHECK_GAME_DATA")
                pressIfReady("checkContinue");
            else if (panel == "START_GAME_DATA")
                pressIfReady("startContinue");
            else if (panel.starts_with("FTUE_SLATE"))
                pressIfReady("ftueButton");
            else if (panel == "SCAN_CAR" && !Toys().portal.CarOnPortal())
                Toys().portal.PutCarOn(Sandbox::CarTag::Of(Pylex::PylexGame::DieCastCarFakeApn));
            Step();
        }
    }
};

TEST_F(PylexBootTest, AFirstStartUpdatesAnOldPortalFetchesTheContentAndShowsTheSlatesAndALaterOneOnlyConnects) {
    Toys().portal.firmwareVersion = "1.3.0";
    RecordPath();
    Boot();
    StepUntil("the experience's start", GameStarted, 60);
    OfferFirmware("1.4.5");
    PlayFlow();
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
    PlayFlow();
    StepUntil("the home screen", [] { return ScreenOn(HomeLayer) == "PYLEX_HOME"; });
    Step();
    EXPECT_EQ(path, (Strings{"screen PYLEX_SPLASH", "screen PYLEX_BOOTUP_FLOW", "SET_VOLUME", "CONNECT", "CONNECTED",
                             "SCAN_CAR", "screen PYLEX_HOME"}));
    StepSeconds(3);
    Shot("pylex_home");
}

} // namespace
} // namespace Testing
