#include "engine/animation/animator.h"
#include "engine/qt/scripted_input.h"
#include "engine/rendering/particles.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/rect_transform.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/garage/pylex_robot_arm.h"
#include "pylex/modes/pylex_car_wash.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/pylex_journey.h"
#include "sandbox/toys/portal.h"

namespace Testing {
namespace {
using namespace Pylex;
using Hub = PylexGarageGameMode::Hub;
using ModeType = PylexGame::GameModeType;

/// The garage and its race played with the bench's portal, in the experience's real scene.
class PylexModesJourney : public PylexJourney {
protected:
    void StartAtHome() {
        BootToFlow();
        PlayFlow();
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 30);
    }
    static bool InHub(Hub hub) {
        const PylexGarageGameMode* garage = Game().GarageGameMode();
        return garage->IsActive() && garage->ActiveHub() == hub && !garage->IsTransitioningBetweenHubs();
    }
    static int64_t InTheMiddle() { return Game().GarageGameMode()->CarController()->CurrentAPN(); }
    static Sandbox::CarTag Car() { return Sandbox::CarTag::Of(PylexGame::DieCastCarFakeApn); }
};

TEST_F(PylexModesJourney, ACarOnThePortalDrivesIntoTheGarageAndOutWhenTakenOff) {
    StartAtHome();
    StepUntil(
        "an empty garage", [] { return InTheMiddle() == 0 && !Game().GarageGameMode()->IsCarTransitioning(); }, 20);
    Toys().portal.PutCarOn(Car());
    StepUntil("the car in the middle", [] { return InTheMiddle() > 0; }, 20);
    StepSeconds(0.6);
    Shot("pylex_garage_car_driving_in");
    StepUntil("the car still", [] { return !Game().GarageGameMode()->IsCarTransitioning(); }, 10);
    // It stands on the turntable's top, its tyres whole, not sunk into it.
    float lowest = std::numeric_limits<float>::max();
    for (const Ref<Renderer>& part :
         Game().GarageGameMode()->CarController()->GetCarInstance()->GetComponentsInChildren<Renderer>())
        lowest = std::min(lowest, part->WorldBounds().min.y);
    const Bounds turntable = SceneObject::Find("Turntable")->GetComponent<Renderer>()->WorldBounds();
    EXPECT_NEAR(lowest, turntable.max.y, 0.01f);
    Toys().portal.TakeCarOff();
    StepUntil("an empty garage again", [] { return InTheMiddle() == 0; }, 20);
}

/// How many frames the press on the idle garage is held: none is a quick tap whose release comes in the frame of its
/// press, as on a slow phone.
class IdleGarageTest : public PylexModesJourney, public testing::WithParamInterface<int> {};

TEST_P(IdleGarageTest, ShowsItsAttractTimelinesAndAPressOnItsDimmedControlsEndsThem) {
    StartAtHome();
    PylexGarageGameMode& garage = *Game().GarageGameMode();
    StepUntil("an attract timeline", [&] { return garage.AttractAnimations()->IsPlaying(); }, 15);
    StepSeconds(0.5);
    Shot("pylex_garage_attract");
    EXPECT_FALSE(CanPress(FindVisible("carWash/press"))) << "the controls are dimmed while it plays";
    // The press on the dimmed car-wash button reaches the garage, which wakes; then the button takes presses.
    const Vec2 button = FindVisible("carWash/press")->GetRect().ScreenRect().Center();
    Engine::ScriptedInput::SendMouse(Engine::ScriptedInput::MouseAction::Press, button);
    Step(GetParam());
    Engine::ScriptedInput::SendMouse(Engine::ScriptedInput::MouseAction::Release, button);
    Step();
    EXPECT_FALSE(garage.AttractAnimations()->IsPlaying());
    Press("carWash/press", 3);
    StepUntil("the car wash", [&] { return garage.ActiveHub() == Hub::CarWash; }, 10);
}

INSTANTIATE_TEST_SUITE_P(Frames, IdleGarageTest, testing::Values(0, 3));

TEST_F(PylexModesJourney, FourCarsDrivenThroughRaceAndTheRaceEndsBackInTheGarage) {
    StartAtHome();
    for (int copy = 1; copy <= 4; ++copy) {
        const Sandbox::CarTag car = Sandbox::CarTag::Of(PylexGame::DieCastCarFakeApn, copy);
        Toys().portal.PutCarOn(car);
        StepSeconds(1.5);
        Toys().portal.TakeCarOff();
        StepSeconds(1.5);
    }
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
    Press("race/press");
    StepUntil("the race", [] { return Game().ActiveGameModeType() == ModeType::Race; }, 10);
    // Before the first car, the strip says what it waits for.
    StepSeconds(1);
    EXPECT_TRUE(ShowsText(0, "RACE_DRIVE_THROUGH"));
    Shot("pylex_race_waiting");
    // And says it beside the open bench, whose hands drive the cars through.
    ExpectClearOfTheOpenBench({"DriveThroughPrompt"}, "pylex_race");
    // As the first three leave the line for the fourth, each speeds away on top of its way off the strip.
    std::map<int, Ref<SceneObject>> boosts;
    float pushed = 0;
    Service<Runtime>().FrameStarted.Add(this, [&] {
        for (int lane = 0; lane < 3; ++lane) {
            if (const Ref<SceneObject> boost = SceneObject::Find(fmt::format("outro{}Boost", lane))) {
                boosts[lane] = boost;
                pushed = std::max(pushed, glm::length(boost->LocalPosition()));
            }
        }
    });
    for (int copy = 1; copy <= 4; ++copy) {
        Toys().portal.DriveThrough(Sandbox::CarTag::Of(PylexGame::DieCastCarFakeApn, copy), 1.5f + 0.2f * copy);
        StepSeconds(0.6);
    }
    StepUntil("four cars", [] { return Game().RaceGameMode()->CarLoadedCount() == 4; }, 30);
    EXPECT_EQ(Game().RaceGameMode()->CarDriveByCount(), 4);
    StepSeconds(1);
    Shot("pylex_race_fourth_car");
    // The fourth car crosses in the first lane again, once the three before have left the line.
    const PylexRaceGameMode::LaneBoard fourth = Game().RaceGameMode()->BoardOfLane(0);
    EXPECT_TRUE(fourth.Shown);
    EXPECT_EQ(fourth.Position, 4);
    EXPECT_FALSE(Game().RaceGameMode()->BoardOfLane(1).Shown);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(std::vector<std::string>{"4", std::to_string(fourth.Speed)}));
    // Each board keeps over its lane, below the open bench at either edge.
    ExpectClearOfTheOpenBench({"laneBoard0/place", "laneBoard0/speed"}, "pylex_race_fourth_car");
    StepUntil("the race's end", [] { return Game().RaceGameMode()->Finishing(); }, 20);
    StepSeconds(0.3);
    EXPECT_FALSE(ShowsText(0, "RACE_DRIVE_THROUGH")) << "no more cars are asked for as the race ends";
    StepUntil("the garage again", [] { return Game().ActiveGameModeType() == ModeType::Garage; }, 20);
    EXPECT_GT(pushed, 2.0f) << "about 3 units in the outro's 1.1 s";
    EXPECT_EQ(boosts.size(), 3u);
    for (const auto& [lane, boost] : boosts)
        EXPECT_EQ(boost->LocalPosition(), Vec3(0)) << "lane " << lane << " is put back for the next race";
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("mph")));
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
}

TEST_F(PylexModesJourney, TheCarWashAndTheWheelChangeArePlayedWithThePortalsGates) {
    StartAtHome();
    // Read once, each hub's slate lets its play begin.
    const auto enter = [this](std::string_view button, Hub hub) {
        StepUntil("the controls", [&] { return CanPress(FindVisible(std::string(button) + "/press")); }, 20);
        Press(std::string(button) + "/press");
        PressOnPanel("FTUE_SLATE 1", "ftueButton");
        StepUntil("the hub", [&] { return InHub(hub); }, 20);
    };

    enter("carWash", Hub::CarWash);
    StepUntil("the default car", [] { return InTheMiddle() == PylexGame::DieCastCarFakeApn; }, 20);
    StepUntil("the car still", [] { return !Game().GarageGameMode()->IsCarTransitioning(); }, 10);
    Toys().portal.SetGateBlocked(false, true);
    StepUntil("foam", [] { return Game().GarageGameMode()->CarWash()->IsFoamActive(); }, 5);
    // Sweeping along the car, the foam arm's nozzle stands over the point of the car that its jet foams.
    float farthestOff = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const auto& arm = Game().GarageGameMode()->CarWash()->Arms()[1];
        PylexRobotArmController::JointData turning;
        ASSERT_TRUE(arm.RobotArmController->TryGetJointData("RotateArm", turning));
        const Vec3 aim =
            arm.RobotArmController->Behaviour()->HandAimLocator()->Position() - turning.Transform->Position();
        const float wanted =
            arm.TargetLeftCarDistance + (arm.TargetRightCarDistance - arm.TargetLeftCarDistance) * arm.Position;
        farthestOff = std::max(farthestOff, std::abs(glm::length(Vec2(aim.x, aim.z)) - wanted));
    }
    EXPECT_LT(farthestOff, 0.35f);
    StepSeconds(1.5);
    Shot("pylex_car_wash_foam");
    // Made while the garage runs, the foam is on the layer that the garage's camera draws.
    const PylexCarWash& wash = *Game().GarageGameMode()->CarWash();
    ASSERT_GT(wash.RenderLayer(), 0);
    int foaming = 0;
    for (const auto& area : wash.Foam().FoamAreaDataList) {
        for (const Ref<ParticleSystem>& particles : area.ParticleSystemList) {
            EXPECT_EQ(particles->GetObject().Layer(), wash.RenderLayer());
            foaming += particles->emissionEnabled;
        }
    }
    EXPECT_GT(foaming, 10);
    Toys().portal.SetGateBlocked(false, false);
    Toys().portal.SetGateBlocked(true, true);
    StepSeconds(1.5);
    Shot("pylex_car_wash_rinse");
    Toys().portal.SetGateBlocked(true, false);

    Press("home/press");
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
    enter("wheelChange", Hub::WheelChange);
    Toys().portal.PutCarOn(Car());
    StepUntil("the car on the jack", [] { return Game().GarageGameMode()->CarController()->IsCarOnFullyOnJack(); }, 20);
    Toys().portal.SetGateBlocked(true, true);
    StepUntil("a wheel off", [] { return Game().GarageGameMode()->WheelChange()->GetNumberOfWheelsRemoved() == 1; }, 5);
    StepSeconds(0.5);
    Shot("pylex_wheel_change");
    // Let go, the old wheel is thrown away and a new one picked up; held again, the new one goes on.
    Toys().portal.SetGateBlocked(true, false);
    StepSeconds(2.5);
    Toys().portal.SetGateBlocked(true, true);
    StepUntil(
        "the new wheel on", [] { return Game().GarageGameMode()->WheelChange()->GetNumberOfWheelsRemoved() == 0; }, 10);
    Toys().portal.SetGateBlocked(true, false);
    Toys().portal.TakeCarOff();
    Press("home/press");
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
    StepSeconds(1);
    Shot("pylex_collection");
    // Home is where the player is: its button is gone, and its backing with it.
    const auto shown = [this](std::string_view name) {
        return FindVisible(name)->GetComponentInChildren<Animator>()->CurrentState().name == "Activating";
    };
    EXPECT_FALSE(shown("home"));
    EXPECT_FALSE(shown("homeBacking"));
    EXPECT_TRUE(shown("settingsBacking"));
}

TEST_F(PylexModesJourney, ARaceStartedWithTheCarOnTheJackLeavesTheJackDownForTheCarThatComesBack) {
    StartAtHome();
    Press("wheelChange/press");
    PressOnPanel("FTUE_SLATE 1", "ftueButton");
    StepUntil("the wheel change", [] { return InHub(Hub::WheelChange); }, 20);
    Toys().portal.PutCarOn(Car());
    StepUntil("the car on the jack", [] { return Game().GarageGameMode()->CarController()->IsCarOnFullyOnJack(); }, 20);
    Press("race/press");
    StepUntil("the race", [] { return Game().ActiveGameModeType() == ModeType::Race; }, 10);
    StepSeconds(2);
    Press("home/press");
    // The jack's plate lies on the turntable, not in the air over it nor up through the roof of the car that comes.
    const auto plateAboveTurntable = [] {
        const float plate = SceneObject::Find("JackLift")->GetComponentInChildren<Renderer>()->WorldBounds().max.y;
        return plate - SceneObject::Find("Turntable")->GetComponent<Renderer>()->WorldBounds().max.y;
    };
    StepUntil("the garage again", [] { return Game().ActiveGameModeType() == ModeType::Garage; }, 20);
    Step(2);
    EXPECT_LT(plateAboveTurntable(), 0.1f);
    StepUntil(
        "the car back in the middle",
        [] { return InTheMiddle() > 0 && !Game().GarageGameMode()->IsCarTransitioning(); }, 20);
    EXPECT_LT(plateAboveTurntable(), 0.1f);
}

// While a car drives out and the default car comes in, home and settings are dimmed like the other controls: the
// first press that they look ready for is taken, in each hub where a car comes and goes.
TEST_F(PylexModesJourney, WhileTheCarsChangeHomeAndSettingsTakeThePressThatTheyLookReadyFor) {
    StartAtHome();
    PylexGarageGameMode& garage = *Game().GarageGameMode();
    const auto carMoving = [&] { return garage.IsCarTransitioning(); };
    const auto enter = [this](std::string_view button, Hub hub) {
        Press(std::string(button) + "/press");
        PressOnPanel("FTUE_SLATE 1", "ftueButton");
        StepUntil("the hub", [&] { return InHub(hub); }, 20);
    };
    struct Case {
        std::string_view button;
        Hub hub;
        std::function<bool()> settled;
    };
    const Case cases[] = {
        {"carWash", Hub::CarWash, [&] { return !garage.IsCarTransitioning(); }},
        {"wheelChange", Hub::WheelChange, [&] { return garage.CarController()->IsCarOnFullyOnJack(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        enter(each.button, each.hub);
        Toys().portal.PutCarOn(Car());
        StepUntil("the portal's read", [] { return Game().PortalState()->CarOnPortal().IsValid(); }, 5);
        StepUntil("the car in place", each.settled, 20);
        Toys().portal.TakeCarOff();
        StepUntil("the car leaving", carMoving, 5);
        EXPECT_FALSE(CanPress(FindVisible("home/press"))) << "home looks ready while its press would be lost";
        Press("home/press");
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 10);
    }

    Toys().portal.PutCarOn(Car());
    StepUntil("the car driving in", carMoving, 5);
    Press("settings/press");
    StepUntil("the settings", [] { return ScreenOn(FlowLayer) == "PYLEX_SETTINGS"; }, 5);
}

} // namespace
} // namespace Testing
