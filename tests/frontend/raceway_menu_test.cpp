#include "frontend_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

class RacewayMenuTest : public FrontendTest {
protected:
    void OpenMenu(const std::function<void()>& standIns = {}) {
        StartAsReturningPlayer();
        // Calling an empty std::function throws, so the default argument has to be skipped.
        if (standIns)
            standIns();
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        OpenScreen(RACEWAY_MENU);
        WaitUntilSettled();
    }

    void StandInForModes() {
        StandInFor(MetaStateContextType::RaillexLapMode);
        StandInFor(MetaStateContextType::SpeedTrap);
        for (const ScreenEnums screen : {CONNECT_LOOPWAY, FTUE_PORTAL_SCAN_CAR, PHYSICAL_CAR_SELECT})
            StandInFor(screen);
    }
};

TEST_F(RacewayMenuTest, EveryModeIsOpenAndBackLeavesOnceTheMenuHasClosed) {
    OpenMenu();
    Shot("raceway_menu");
    for (const char* mode : {"RacewayRaceButton", "RacewaySpeederButton", "RacewayBuildButton"})
        EXPECT_TRUE(CanPress(WaitFor(mode))) << mode;
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Coming soon")));

    PressBack();
    // A tenth of a second is less than the closing takes, so the menu must still be the current
    // screen.
    StepSeconds(0.1);
    EXPECT_TRUE(IsOnScreen(RACEWAY_MENU)) << "the menu leaves before it has closed";
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
}

class RacewayModeTest : public RacewayMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(RacewayModeTest, LeavesOnceThroughItsPreGameScreensAndComesBackOpen) {
    const char* mode = GetParam();
    OpenMenu([this] { StandInForModes(); });
    // Backing out and coming again leaves no earlier way out waiting.
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    OpenScreen(RACEWAY_MENU);
    WaitUntilSettled();

    Press(mode);
    // Input stays blocked while the menu closes.
    PressBack();
    EXPECT_FALSE(CanPress(FindVisible(mode)));
    WaitForScreen(CONNECT_LOOPWAY);
    // Gives a second, leftover exit the time to move the screen on, which the next check would
    // catch.
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(CONNECT_LOOPWAY));

    // The portal's screen leads back to the hub, from where the menu opens with its modes open again.
    Press("PesterBackButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    OpenScreen(RACEWAY_MENU);
    WaitUntilSettled();
    EXPECT_TRUE(CanPress(WaitFor(mode)));
}

// RacewayBuildButton is not among the values: it is checked only for being pressable, in the test
// of all modes.
INSTANTIATE_TEST_SUITE_P(Modes, RacewayModeTest, testing::Values("RacewayRaceButton", "RacewaySpeederButton"));

} // namespace
} // namespace Testing
