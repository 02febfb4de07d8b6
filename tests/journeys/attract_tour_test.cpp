#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "engine/ui/canvas.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// The showroom's idle tour fades the screens out; a touch brings them back.
class AttractTourTest : public JourneyTest {
protected:
    static float ScreensAlpha() {
        return FindComponent<UIScreenViewManagerBehaviour>()->ScreensContainer->GetComponent<CanvasGroup>()->Alpha();
    }

    /// Waits for the tour to have faded the screens out, then touches the showroom low in the middle.
    void TouchDuringTheTour() {
        StepUntil("the tour", [] { return ScreensAlpha() == 0; }, 20);
        StepSeconds(1);
        Click(Input::ScreenSize() * Vec2(0.5f, 0.1f));
    }
};

TEST_F(AttractTourTest, ACarCeremonyLeavesTimeToPressNextOnceATouchHasBroughtItsScreenBack) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("TopBar/scan");
    WaitForScreen(FTUE_SCAN_WITH_DEVICE);
    Service<Sandbox::Toys>().nfc.Tap(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first, 0));
    WaitForScreen(CAR_CEREMONY_SCREEN);
    WaitFor("next");

    TouchDuringTheTour();
    StepUntil("the screen to come back", [this] { return CanPress(FindVisible("next")); }, 5);
    // A player sees the button come back, and then reaches for it.
    StepSeconds(0.6);
    EXPECT_EQ(ScreensAlpha(), 1);
    EXPECT_TRUE(CanPress(FindVisible("next")));
    Press("next", 0.1);
    WaitForScreen(FTUE_SCAN_WITH_DEVICE);
}

TEST_F(AttractTourTest, HomeTakesPressesOnceATouchHasBroughtItBack) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    TouchDuringTheTour();
    StepUntil("home to come back", [this] { return CanPress(FindVisible("DigitalPlayButton")); }, 5);
    Press("DigitalPlayButton", 0.1);
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
}

} // namespace
} // namespace Testing
