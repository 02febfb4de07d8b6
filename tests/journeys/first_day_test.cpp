#include "app/metastate/ftue_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

/// A new player's first day, pressed through as a player would.
class FirstDayTest : public JourneyTest {
protected:
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }

    /// Answers the age gate with the fifth row of the open list, an age of 5.
    void AnswerTheAgeGate() {
        WaitForScreen(AGEGATE);
        Press("ages");
        const Vec2 screen = Input::ScreenSize();
        Click(FindVisible("ages")->GetRect().ScreenRect().Center() -
              Vec2(0, 452 * std::min(screen.x / 1920, screen.y / 1080)));
        Press("accept");
    }

    /// Answers the age gate and picks the race in the city.
    void ChooseTheCityRace() {
        AnswerTheAgeGate();
        WaitForScreen(PROLOGUE_SELECT);
        Press("city");
    }
};

TEST_F(FirstDayTest, TheAgeIsAskedOnceEvenWhenTheGameIsKilledJustAfterTheAnswer) {
    StartAsNewPlayer();
    AnswerTheAgeGate();
    Step(16);

    KillAndRestart();
    StartAsNewPlayer();
    WaitForScreen(PROLOGUE_SELECT);
    EXPECT_FALSE(FindVisible("ages")) << "the age gate came back";
}

TEST_F(FirstDayTest, TheFirstRaceIsChosenOnceEvenWhenTheGameIsKilledJustAfterTheChoice) {
    StartAsNewPlayer();
    AnswerTheAgeGate();
    WaitForScreen(PROLOGUE_SELECT);
    Press("physical");
    Step(16);

    KillAndRestart();
    StartAsNewPlayer();
    EXPECT_TRUE(Ftue().HasPrologueScreenSelectionBeenMade());
    EXPECT_FALSE(IsOnScreen(PROLOGUE_SELECT)) << "the choice of a first race came back";
}

TEST_F(FirstDayTest, TheWarmUpLapIsRunOnceEvenWhenTheGameIsKilledOnHomeAfterIt) {
    StartAsNewPlayer();
    ChooseTheCityRace();
    WaitForScreen(RACE_RESULT, 240);
    WaitFor("next", 120);
    EXPECT_TRUE(FindVisible("UIBackground/Rewards")) << "the result stands on a background once the race has gone";
    Shot("prologue_result");
    Press("next", 120);
    WaitForScreen(HOME, 120);
    ASSERT_TRUE(Ftue().IsPrologueRaceComplete());

    KillAndRestart();
    StartAsNewPlayer();
    // The news of the showdown under way waits for the end of the warm-up lap.
    Press("continueButton", 120);
    WaitForScreen(HOME, 60);
    EXPECT_TRUE(Ftue().IsPrologueRaceComplete());
    Press("DigitalPlayButton");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    Press(CardReading("careerCard", "Vastway City"));
    WaitUntilSettled();
    EXPECT_FALSE(Contexts().IsCurrentContext(MetaStateContextType::Gameplay)) << "the warm-up lap came back";
}

TEST_F(FirstDayTest, APortalFoundOnTheCityPathEndsItEvenWhenTheGameIsKilledJustAfter) {
    StartAsNewPlayer();
    ChooseTheCityRace();
    WaitForScreen(RACE_RESULT, 240);
    Press("next", 120);
    WaitForScreen(HOME, 120);
    ASSERT_TRUE(Ftue().ShouldRestrictForCityFTUE());

    QXKitBehaviour::Queue({QXKitEvent::Type::connect});
    Step(16);
    ASSERT_TRUE(Ftue().HasCityFTUEBeenForcedOff());

    KillAndRestart();
    StartAsNewPlayer();
    EXPECT_TRUE(Ftue().HasCityFTUEBeenForcedOff()) << "the city path came back";
}

/// When, on the way from the warm-up lap to home, the portal is found: which sends the city path's player home anew.
enum class PortalFound { AsTheRaceGivesWayToTheFrontEnd, WhileHomeIsOnItsWay };

class PortalFoundOnTheWayHomeTest : public FirstDayTest, public testing::WithParamInterface<PortalFound> {};

TEST_P(PortalFoundOnTheWayHomeTest, LeavesOneHomeThatTakesPresses) {
    StartAsNewPlayer();
    ChooseTheCityRace();
    WaitForScreen(RACE_RESULT, 240);
    Press("next", 120);
    if (GetParam() == PortalFound::WhileHomeIsOnItsWay) {
        const auto switching = [this] {
            return Contexts().IsChangingContext() || !Contexts().IsCurrentContext(MetaStateContextType::Frontend);
        };
        for (int frame = 0; frame < 600 && switching(); ++frame)
            Step();
        ASSERT_FALSE(switching());
        ASSERT_NE(Screens().CurrentSetScreen(), "HOME");
    }
    QXKitBehaviour::Queue({QXKitEvent::Type::connect});
    WaitForScreen(HOME, 60);
    EXPECT_EQ(FindAllVisible("DigitalPlayButton").size(), 1);
    Press("DigitalPlayButton", 5);
    WaitForScreen(CMS_POSTBOOT_SCREEN, 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, PortalFoundOnTheWayHomeTest,
                         testing::Values(PortalFound::AsTheRaceGivesWayToTheFrontEnd,
                                         PortalFound::WhileHomeIsOnItsWay));

/// A way off home, pressed once as soon as it shows after the warm-up lap, while home still comes in.
struct FirstPress {
    const char* control;
    ScreenEnums screen;
};

class FirstPressAfterTheWarmUpTest : public FirstDayTest, public testing::WithParamInterface<FirstPress> {};

TEST_P(FirstPressAfterTheWarmUpTest, IsTakenWhileHomeComesIn) {
    StartAsNewPlayer();
    ChooseTheCityRace();
    WaitForScreen(RACE_RESULT, 240);
    Press("next", 120);
    StepUntil(
        "home's tiles and bar", [this] { return FindVisible("DigitalPlayButton") && FindVisible("TopBar/settings"); },
        120);
    // Home and its bar are drawn whole before they take presses.
    StepSeconds(0.1);
    const Ref<SceneObject> control = FindVisible(GetParam().control);
    ASSERT_FALSE(CanPress(control)) << "home took presses at once: the press below tests nothing";
    Click(control->GetRect().ScreenRect().Center());
    WaitForScreen(GetParam().screen, 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, FirstPressAfterTheWarmUpTest,
                         testing::Values(FirstPress{"DigitalPlayButton", CMS_POSTBOOT_SCREEN},
                                         FirstPress{"TopBar/settings", SETTINGS}));

TEST_F(FirstDayTest, APortalThatConnectsDuringANewCarsCeremonyLetsItEndAndTheWayOnStaysOpen) {
    StartAsReturningPlayer([] {
        Ftue().SetForceCityFTUEOff(false);
        Ftue().SetPlayerPickedCityFTUE(true);
    });
    WaitForScreen(HOME);
    Press("DigitalPlayButton");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    Press("scan");
    PressF1();
    Press("tapPhone");
    PressF1();
    WaitForScreen(CAR_CEREMONY_SCREEN);
    // The portal on the floor is found while the car is being revealed, which ends the city path.
    QXKitBehaviour::Queue({QXKitEvent::Type::connect});
    Press("next", 30);
    Press("back");
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
    Press("back");
    WaitForScreen(HOME);
    Press("DigitalPlayButton", 5);
    WaitForScreen(DIGITAL_CAMPAIGN_SELECTION);
}

} // namespace
} // namespace Testing
