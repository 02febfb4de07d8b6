/*
 * Checks which top bar buttons show for a mode and a screen, and how a screen can replace or block
 * the way back. Screens are opened through the shared fixture, so the one on top is a probe whose
 * controller sets the back function and locks input.
 */
#include "app/ui/top_bar/top_bar.h"
#include "engine/ui/controls.h"
#include "screens_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

class TopBarTest : public ScreensTest {
protected:
    TopBarController& Bar() const { return *screens.GetTopBarController(); }

    // Names come out in the order of this list, not of the layout, so a whole bar compares as one
    // string.
    std::string ShownButtons() const {
        std::vector<std::string> shown;
        for (const char* name :
             {"back", "home", "settings", "driverLevel", "softCurrency", "hardCurrency", "shop", "scan", "portal"}) {
            if (FindVisible(Format("TopBar/{0}", name)))
                shown.emplace_back(name);
        }
        return Join(shown, " ");
    }
};

TEST_F(TopBarTest, TheModeAndTheScreenDecideWhichButtonsShow) {
    EXPECT_EQ(ShownButtons(), "");
    Open(HOME);
    EXPECT_EQ(ShownButtons(), "settings softCurrency hardCurrency shop scan portal");

    Open(GARAGE_HUB);
    const std::pair<TopBarState, const char*> cases[] = {
        {TopBarState::Minimal, "back portal"},
        {TopBarState::Off, ""},
        {TopBarState::DriverLevel, "back portal"},
        {TopBarState::Full, "back home softCurrency hardCurrency shop scan portal"},
    };
    for (const auto& [mode, buttons] : cases) {
        Bar().SetupTopBarMode(mode);
        Step();
        EXPECT_EQ(ShownButtons(), buttons) << EnumName(mode);
    }
    Settle();
    EXPECT_TRUE(CanPress(FindVisible("back")));

    Bar().ActivateButton(TopBarButton::Missions, true);
    Bar().ActivateButton(TopBarButton::DriverLevel, true);
    Step();
    // With both extra buttons forced on, missions has to end to the left of where softCurrency
    // begins, so the two do not overlap.
    EXPECT_LT(WaitFor("missions")->GetRect().ScreenRect().Max().x,
              WaitFor("softCurrency")->GetRect().ScreenRect().min.x);
    Shot("top_bar_crowded");
}

TEST_F(TopBarTest, AScreenCanTakeOverOrBlockTheWayBackWhileItExists) {
    Open(GARAGE_HUB);
    int overridden = 0;
    Top()->SetBackFunction([&] { ++overridden; });
    Press("back");
    Bar().EscapeButtonPressed();
    // The button and the escape key take the same path: one call each makes 2.
    EXPECT_EQ(overridden, 2);

    Top()->AllowInputOnScreenAndTopBar(false);
    EXPECT_FALSE(CanPress(FindVisible("back")) || CanPress(FindVisible("action")));
    Bar().EscapeButtonPressed();
    Bar().AllowInputOnTopBar(true);

    Top()->TransitionScreen(UIActions::SetScreen, CREDITS);
    // Sent before the transition settles. The count is still 2 at the end, so neither this escape,
    // nor the blocked one, nor back on CREDITS runs the function set on GARAGE_HUB.
    Bar().EscapeButtonPressed();
    Settle();
    Press("back");
    Settle();
    EXPECT_EQ(screens.CurrentSetScreen(), "GARAGE_HUB");
    EXPECT_EQ(overridden, 2);
}

} // namespace
} // namespace Testing
