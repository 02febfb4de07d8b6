#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/garage.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "frontend/context/controller_helper.h"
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

    void WaitForTheTour() {
        StepUntil("the tour", [] { return ScreensAlpha() == 0; }, 20);
        StepSeconds(1);
    }

    /// Touches the showroom low in the middle.
    void TouchTheShowroom() { Click(Input::ScreenSize() * Vec2(0.5f, 0.1f)); }

    /// Waits for the tour to have faded the screens out, then touches the showroom.
    void TouchDuringTheTour() {
        WaitForTheTour();
        TouchTheShowroom();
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

TEST_F(AttractTourTest, AChangeOfScreenEndsTheTourOfACarWithAShowroomEffect) {
    StartAsReturningPlayer([] {
        for (auto& [apn, car] : Catalogue().Cars)
            car.MetaGameEffectsAssetBundleName = "showroom/TourEffect";
    });
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    StepUntil("the car's effect", [&] { return tour->Garage && tour->Garage->Effect(); });
    const Ref<Animator> effect = tour->Garage->Effect()->GetObject().GetComponent<Animator>();
    const Ref<FreeLookCamera> orbit = tour->GetComponent<FreeLookCamera>();
    WaitForTheTour();
    ASSERT_TRUE(effect->GetBool("IsAttractMode"));
    ASSERT_FALSE(orbit->Enabled());

    OpenScreen(CREDITS);
    StepSeconds(1.5);
    EXPECT_FALSE(effect->GetBool("IsAttractMode")) << "the car's effect stays in its tour";
    EXPECT_TRUE(orbit->Enabled());
    EXPECT_EQ(ScreensAlpha(), 1);
    EXPECT_TRUE(CanPress(FindVisible("TopBar/back")));
}

TEST_F(AttractTourTest, ATouchGivesTheRigTheShownCarsOwnTourAlsoWhenItsEffectCameDuringTheTour) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    const Ref<PlayableDirector> rig =
        tour->Garage->MainCamera()->GetObject().Parent()->GetComponent<PlayableDirector>();
    WaitForTheTour();
    ASSERT_FALSE(tour->Garage->Effect());
    ASSERT_TRUE(rig->IsPlaying());

    // The car comes back with a showroom effect while the plain tour runs, as a late load brings it.
    for (auto& [apn, car] : Catalogue().Cars)
        car.MetaGameEffectsAssetBundleName = "showroom/TourEffect";
    const CarInstanceData shown = ControllerHelper::ShowroomCar()->Instance();
    Run(tour->Garage->RemoveOldCar());
    Run(tour->Garage->LoadSelectedCar(NewResult(), shown));
    const Ref<MetaGameEffect> effect = tour->Garage->Effect();
    ASSERT_TRUE(effect);
    ASSERT_EQ(ScreensAlpha(), 0);

    TouchTheShowroom();
    StepUntil("home to come back", [this] { return CanPress(FindVisible("DigitalPlayButton")); }, 3);
    EXPECT_TRUE(rig->GetTimeline() == effect->AttractCameraAnimator()) << "the rig keeps the plain tour";
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_TRUE(tour->GetComponent<FreeLookCamera>()->Enabled());
}

TEST_F(AttractTourTest, HomeTakesPressesAgainWhenTheTourOrItsFadeIsCutShort) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    const Ref<UIScreenViewManagerBehaviour> screens = FindComponent<UIScreenViewManagerBehaviour>();
    const struct {
        const char* how;
        std::function<void()> cutShort;
    } cases[] = {
        {"the fade back is stopped before its end",
         [&] {
             TouchTheShowroom();
             StepUntil("the fade back", [] { return ScreensAlpha() > 0; }, 1);
             screens->StopAllRoutines();
         }},
        {"the tour ends while the screens' root is inactive",
         [&] {
             screens->GetObject().SetActive(false);
             TouchTheShowroom();
             Step(2);
             screens->GetObject().SetActive(true);
         }},
        // As a car's reveal does when it takes the cameras.
        {"the camera is reset without a touch", [&] { tour->Reset(false); }},
        {"the showroom's tour camera goes away", [&] { tour->SetEnabled(false); }},
    };
    for (const auto& each : cases) {
        WaitForTheTour();
        each.cutShort();
        StepUntil(
            std::string("home to come back when ") + each.how,
            [this] { return CanPress(FindVisible("DigitalPlayButton")); }, 3);
        EXPECT_EQ(ScreensAlpha(), 1) << each.how;
    }
    Press("DigitalPlayButton", 0.1);
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
}

} // namespace
} // namespace Testing
