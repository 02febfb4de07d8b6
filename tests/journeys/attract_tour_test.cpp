/*
 * Lets the showroom go without input until its idle tour begins, ends the tour in different ways,
 * and checks that cameras, effects and screens come back and take presses. A tour shows in three
 * places: the opacity of the screens' container, the orbit camera, which is off meanwhile, and the
 * timeline director above the main camera. On home the opacity is what the tests wait for; in a
 * car's ceremony the screens stay visible, so there the orbit camera is watched instead.
 */
#include "app/metastate/screen_sequence.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/garage.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "frontend/context/controller_helper.h"
#include "gamedata/cars/car_instance_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/rewards/reward_screen_data.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// The showroom's idle tour fades the screens out, but for a car's ceremony; a touch brings them back.
class AttractTourTest : public JourneyTest {
protected:
    // Looks the container up at each call, so it can serve as a StepUntil condition without
    // holding on to anything.
    static float ScreensAlpha() {
        return FindComponent<UIScreenViewManagerBehaviour>()->ScreensContainer->GetComponent<CanvasGroup>()->Alpha();
    }

    // Waits for an opacity of exactly 0, the end of the fade and not its start, and then lets the
    // tour run for a second. It would time out in a car's ceremony, where the opacity stays at 1.
    void WaitForTheTour() {
        StepUntil("the tour", [] { return ScreensAlpha() == 0; }, 20);
        StepSeconds(1);
    }

    /// Touches the showroom low in the middle.
    void TouchTheShowroom() { Click(Input::ScreenSize() * Vec2(0.5f, 0.1f)); }
};

TEST_F(AttractTourTest, ACarCeremonysTourKeepsItsCardAndNextInViewAndTheFirstPressGoesOn) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("TopBar/scan");
    WaitForScreen(FTUE_SCAN_WITH_DEVICE);
    Service<Sandbox::Toys>().nfc.Tap(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first, 0));
    WaitForScreen(CAR_CEREMONY_SCREEN);
    WaitFor("next");

    const Ref<FreeLookCamera> orbit = FindComponent<AttractCameraBehaviour>()->GetComponent<FreeLookCamera>();
    // The orbit camera going off is the sign of the tour here, as the opacity does not change in a
    // ceremony.
    StepUntil("the tour", [&] { return !orbit->Enabled(); }, 20);
    StepSeconds(2);
    EXPECT_EQ(ScreensAlpha(), 1);
    EXPECT_TRUE(FindVisible("CarCeremonyScreen/card"));
    ASSERT_TRUE(CanPress(FindVisible("next")));
    Press("next", 0.1);
    WaitForScreen(FTUE_SCAN_WITH_DEVICE);
    StepSeconds(1);
    // Leaving the ceremony has to give the camera back as well; the screen change alone would not
    // show that.
    EXPECT_TRUE(orbit->Enabled()) << "the ceremony's tour goes on past it";
    EXPECT_EQ(ScreensAlpha(), 1);
}

TEST_F(AttractTourTest, HomeReachedFromACarCeremonyUnderLoadWaitsTheWholeIdleTimeBeforeItsTour) {
    const int64_t won = std::next(Catalogue().Cars.begin(), 3)->first;
    Service<Sandbox::GameServer>().GiveCar(won);
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    WaitUntilSettled();
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData();
    // The id alone is not enough, because the list can also hold an entry for the car that is not
    // an owned instance.
    const auto owned =
        std::ranges::find_if(cars, [&](const CarData& car) { return car.APN() == won && car.IsInstance(); });
    ASSERT_NE(owned, cars.end());

    // The car that a race won, revealed on the way home.
    const ScreenSequence sequence = NewSequence();
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(*owned);
    ceremony->loadCar = true;
    // The sequence holds the ceremony with its data and names home as the screen to end on. Pop
    // takes the ceremony out to be opened first, and passing the sequence along is what lets the
    // ceremony's "next" find home.
    sequence->sequenceEndScreen = HOME;
    sequence->Push(CAR_CEREMONY_SCREEN);
    sequence->SetData(CAR_CEREMONY_SCREEN, ceremony);
    OpenScreen(sequence->Pop(), sequence);
    WaitFor("CarCeremonyScreen/next", 60);

    // Two frames a second, each counted in full, as on a phone under load: the way home takes seconds.
    const float longestStep = Time::MaximumStep();
    Time::SetMaximumStep(0.5f);
    frameSeconds = 0.5f;
    const float touched = Time::Now();
    Press("CarCeremonyScreen/next");
    StepUntil("home to take presses", [this] { return CanPress(FindVisible("DigitalPlayButton")); });
    const float way = Time::Now() - touched;
    frameSeconds = FrameSeconds;
    Time::SetMaximumStep(longestStep);
    // The test means something only if the way was slow. With 3 s on the way, a wait counted from
    // the press would reach 10 s after the 7 s below, beyond the 8 s limit, and the tour would
    // already be running.
    ASSERT_GT(way, 3) << "the way home was quick";

    // Home's idle wait is 8 s, from when it takes presses.
    StepSeconds(7);
    EXPECT_EQ(ScreensAlpha(), 1) << "home began its tour before the player had been idle on it for long";
    EXPECT_TRUE(CanPress(FindVisible("DigitalPlayButton")));
    WaitForTheTour();
}

/// A way off home, pressed once a touch has ended a tour that went on for some seconds more.
struct AfterATour {
    const char* button;
    ScreenEnums screen;
    // Added to the second that WaitForTheTour already spends in the tour, so 30 here means about
    // 31 s.
    double tourSeconds;
};

// Joins the tour helpers with the parameter, so that the one test body runs once for each way off
// home.
class HomeAfterATourTest : public AttractTourTest, public testing::WithParamInterface<AfterATour> {};

TEST_P(HomeAfterATourTest, TakesTheFirstPressOnItsTilesAndTopBar) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    WaitForTheTour();
    StepSeconds(GetParam().tourSeconds);
    TouchTheShowroom();
    // Waits for the very button that will be pressed, since different parts of home might be ready
    // at different moments.
    StepUntil("home to come back", [this] { return CanPress(FindVisible(GetParam().button)); }, 5);
    Press(GetParam().button, 0.1);
    WaitForScreen(GetParam().screen, 5);
}

// The first two ways touch early in the tour, the third late in it; together they cover a tile and
// the top bar.
INSTANTIATE_TEST_SUITE_P(Ways, HomeAfterATourTest,
                         testing::Values(AfterATour{"DigitalPlayButton", DIGITAL_CAMPAIGN_SELECTION, 0},
                                         AfterATour{"TopBar/shop", SHOP, 0},
                                         AfterATour{"TopBar/missions", MISSIONS, 30}));

TEST_F(AttractTourTest, AChangeOfScreenEndsTheTourOfACarWithAShowroomEffect) {
    StartAsReturningPlayer([] {
        // The effect is given to the whole catalogue, so it does not matter which car the showroom
        // picks.
        for (auto& [apn, car] : Catalogue().Cars)
            car.MetaGameEffectsAssetBundleName = "showroom/TourEffect";
    });
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    // The garage may not be set yet in the first frames, so it is checked before its effect is
    // asked for.
    StepUntil("the car's effect", [&] { return tour->Garage && tour->Garage->Effect(); });
    const Ref<Animator> effect = tour->Garage->Effect()->GetObject().GetComponent<Animator>();
    const Ref<FreeLookCamera> orbit = tour->GetComponent<FreeLookCamera>();
    WaitForTheTour();
    ASSERT_TRUE(effect->GetBool("IsAttractMode"));
    ASSERT_FALSE(orbit->Enabled());

    // No touch is sent: the change of screen has to end the tour by itself, for the effect as well
    // as for the cameras.
    OpenScreen(CREDITS);
    StepSeconds(1.5);
    EXPECT_FALSE(effect->GetBool("IsAttractMode")) << "the car's effect stays in its tour";
    EXPECT_TRUE(orbit->Enabled());
    EXPECT_EQ(ScreensAlpha(), 1);
    EXPECT_TRUE(CanPress(FindVisible("TopBar/back")));
}

// Swaps the car in the middle of a plain tour for one with an effect, so the timeline the rig is
// playing no longer belongs to the shown car when the touch comes.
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
    // Copied before the old car is removed, as the showroom's car is what it is read from.
    const CarInstanceData shown = ControllerHelper::ShowroomCar()->Instance();
    Run(tour->Garage->RemoveOldCar());
    Run(tour->Garage->LoadSelectedCar(NewResult(), shown));
    const Ref<MetaGameEffect> effect = tour->Garage->Effect();
    ASSERT_TRUE(effect);
    // The swap itself must not have ended the tour, or the touch below would have nothing to end.
    ASSERT_EQ(ScreensAlpha(), 0);

    TouchTheShowroom();
    StepUntil("home to come back", [this] { return CanPress(FindVisible("DigitalPlayButton")); }, 3);
    // After the touch the rig has to hold the new effect's timeline but not play it, ready for the
    // next tour.
    EXPECT_TRUE(rig->GetTimeline() == effect->AttractCameraAnimator()) << "the rig keeps the plain tour";
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_TRUE(tour->GetComponent<FreeLookCamera>()->Enabled());
}

// The rarest cars stand in an aura of their own in the showroom, which flares in their own tour; the others have none.
TEST_F(AttractTourTest, ARareCarStandsInItsShowroomEffectWhichFlaresInItsOwnTour) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    StepSeconds(1);
    ASSERT_FALSE(tour->Garage->Effect()) << "the starter car has no showroom effect";

    // Takes the first legendary car in the catalogue and shows it through a test instance, so the
    // player need not own it.
    const auto rare = std::ranges::find_if(
        Catalogue().Cars, [](const auto& entry) { return entry.second.Rarity == CarRarities::Legendary; });
    ASSERT_NE(rare, Catalogue().Cars.end());
    Run(tour->Garage->RemoveOldCar());
    Run(tour->Garage->LoadSelectedCar(NewResult(), CarInstanceData::CreateDigitalTestCarInstance(rare->first)));
    const Ref<MetaGameEffect> effect = tour->Garage->Effect();
    ASSERT_TRUE(effect) << "the legendary car brings its showroom effect";
    EXPECT_TRUE(effect->GetObject().Parent() == tour->Garage->SelectedCar()->Parent()) << "it stands round the car";
    const Ref<Animator> look = effect->GetObject().GetComponent<Animator>();
    // The resting state is checked before the tour too, so that "Attract" later is a change made
    // by the tour.
    EXPECT_EQ(look->CurrentState().name, "Idle");
    Shot("showroom_effect");

    const Ref<PlayableDirector> rig =
        tour->Garage->MainCamera()->GetObject().Parent()->GetComponent<PlayableDirector>();
    WaitForTheTour();
    EXPECT_TRUE(rig->IsPlaying());
    EXPECT_TRUE(rig->GetTimeline() == effect->AttractCameraAnimator()) << "the car's own tour";
    EXPECT_EQ(look->CurrentState().name, "Attract") << "the effect flares in the tour";
    Shot("showroom_effect_tour");

    TouchTheShowroom();
    StepSeconds(2);
    EXPECT_EQ(look->CurrentState().name, "Idle") << "and calms once the player is back";
}

// A finger held on a tile through the tour's end only ends the tour: lifting it is not a press on the tile that has
// come back under it. The next press is taken.
TEST_F(AttractTourTest, AHeldPressThatEndsTheTourIsNotTakenByTheTileUnderItWhenLifted) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    WaitUntilSettled();
    // Measured while home is in view, because the tour fades the tile out and the press has to
    // land where it was.
    const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
    const Vec2 middle = race.min + race.size * 0.5f;
    WaitForTheTour();
    // A drag from a point to itself is a press held in place, here held through the return of the
    // screens.
    Drag(middle, middle, 100);
    // Leaves time for a wrongly taken press to change the screen before the check that it did not.
    StepSeconds(2);
    EXPECT_TRUE(IsOnScreen(HOME)) << "the press that ended the tour went on to the tile";
    EXPECT_EQ(ScreensAlpha(), 1);
    Drag(middle, middle, 8);
    StepUntil(
        "the next press on the tile to take the player on", [&] { return IsOnScreen(DIGITAL_CAMPAIGN_SELECTION); }, 10);
}

TEST_F(AttractTourTest, HomeTakesPressesAgainWhenTheTourOrItsFadeIsCutShort) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    const Ref<AttractCameraBehaviour> tour = FindComponent<AttractCameraBehaviour>();
    const Ref<UIScreenViewManagerBehaviour> screens = FindComponent<UIScreenViewManagerBehaviour>();
    // The cases share one visit to home, and each begins with a new tour, so one that left home
    // broken would also stop the next.
    const struct {
        const char* how;
        std::function<void()> cutShort;
    } cases[] = {
        {"the fade back is stopped before its end",
         [&] {
             TouchTheShowroom();
             // Catches the fade between its start and its end: stopping it before the opacity
             // rises would interrupt nothing, and waiting for 1 would be too late.
             StepUntil("the fade back", [] { return ScreensAlpha() > 0; }, 1);
             screens->StopAllRoutines();
         }},
        {"the tour ends while the screens' root is inactive",
         [&] {
             // The touch and two frames pass while the root is inactive, so the tour ends when the
             // screens cannot run their fade; they are then switched on again.
             screens->GetObject().SetActive(false);
             TouchTheShowroom();
             Step(2);
             screens->GetObject().SetActive(true);
         }},
        // As a car's reveal does when it takes the cameras.
        {"the camera is reset without a touch", [&] { tour->Reset(false); }},
        {"the showroom's tour camera goes away", [&] { tour->SetEnabled(false); }},
    };
    // The case that disables the tour camera has to stay last, because nothing enables it again
    // and the wait for another tour would time out.
    for (const auto& each : cases) {
        WaitForTheTour();
        each.cutShort();
        StepUntil(
            std::string("home to come back whole when ") + each.how,
            [this] { return ScreensAlpha() == 1 && CanPress(FindVisible("DigitalPlayButton")); }, 3);
    }
    Press("DigitalPlayButton", 0.1);
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
}

} // namespace
} // namespace Testing
