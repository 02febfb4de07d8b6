/*
 * Drives the wheel-change hub through whole cycles of its arms and checks the car's wheels, the
 * counters and the voice lines. A test sets the left or right flag, and a hook at each frame start
 * passes both to the hub and updates it. EnterWith builds a car with wheels, enters the hub and
 * hands the car over, and must run before an arm can do anything. From then on a test alternates
 * between changing a flag and waiting for the arm to reach a state.
 */
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_wheel_change.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using ArmState = PylexWheelChange::ArmData::StateType;

class PylexWheelChangeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Show("pylex/WheelChange");
        hub.Init("WheelChange", scene->GetComponent<PylexWheelChangeBehaviour>(), nullptr, nullptr, nullptr, nullptr,
                 nullptr, {}, 0);
        // Both flags are passed on before Update, so a change made between frames takes effect in
        // the next one.
        Service<Runtime>().FrameStarted.Add(this, [this] {
            hub.SetLeftArmEngaged(left);
            hub.SetRightArmEngaged(right);
            hub.Update(FrameSeconds);
        });
    }
    void TearDown() override {
        hub.DeInit();
        GameTest::TearDown();
    }

    // Searches the whole tree and returns the first match. A missing name throws here, so callers
    // can use the result without a null check.
    Ref<SceneObject> Named(std::string_view name) const {
        for (const Ref<SceneObject>& object : scene->Subtree())
            if (object->Name() == name)
                return object;
        throw std::runtime_error(fmt::format("no object {}", name));
    }
    void EnterWith(std::string_view carName) {
        car = Named(carName);
        // A mount the car lacks is skipped, which is how bareCar ends up with no wheels. The
        // wheels are fitted and named before the hub is given the car, and the tests find them by
        // those names.
        for (const std::string_view wheel : {"FL", "FR", "RL", "RR"}) {
            if (const Ref<SceneObject> mount =
                    car->FindChild(fmt::format("Wheels/wheel_{0}_camber/wheel_{0}_spin/wheel_{0}_mount", wheel)))
                Instantiate(Resources::Load<Template>("pylex/Wheel"), mount)->SetName(fmt::format("wheel_{}", wheel));
        }
        Named("slot")->GetComponent<PylexCarRootReplaceBehaviour>()->TrySwapInCarObject(car);
        hub.StartEnteringHub("Button");
        // The car is handed over only once the arms are ready, so no test starts in the middle of
        // the entry.
        StepUntil("the arms ready", [&] { return hub.IsReadyToStartExitingHub(); }, 3);
        hub.SetCarInstanceObject(car);
        hub.CarInCentre(true);
    }
    // Counts objects made from the wheel template, whatever they are named. Hidden wheels count
    // too, as do copies held by an arm.
    int WheelModels() const {
        return static_cast<int>(std::ranges::count_if(scene->Subtree(), [](const Ref<SceneObject>& object) {
            return object->Source() == Resources::Load<Template>("pylex/Wheel");
        }));
    }
    ArmState Left() const { return hub.Arms()[0].State; }
    void WaitFor(ArmState state) {
        StepUntil(EnumName(state), [&] { return Left() == state; }, 3);
    }
    Ref<SceneObject> Wheel(std::string_view name) const { return Named(name); }

    Ref<SceneObject> scene;
    Ref<SceneObject> car;
    PylexWheelChange hub;
    bool left = false;
    bool right = false;
};

TEST_F(PylexWheelChangeTest, HoldingPullsTheWheelOffReleasingSwapsItAndHoldingAgainFitsTheNewOne) {
    EnterWith("car");
    left = true;
    WaitFor(ArmState::PullingBackWithWheel);
    EXPECT_FALSE(Wheel("wheel_FL")->ActiveSelf()) << "the car's own wheel is hidden";
    EXPECT_TRUE(Wheel("wheel_RL")->ActiveSelf());
    EXPECT_EQ(hub.GetNumberOfWheelsRemoved(), 1);
    EXPECT_TRUE(hub.Arms()[0].HeldWheelTransform->IsWithin(*Named("leftArm"))) << "the hand holds a copy";
    // Four wheels on the car, one of them hidden, and the copy in the hand make five.
    EXPECT_EQ(WheelModels(), 5);
    EXPECT_TRUE(Named("leftClick")->ActiveSelf());
    StepSeconds(1.2);
    EXPECT_FALSE(Named("leftClick")->ActiveSelf()) << "the click shows for a second";
    EXPECT_EQ(Left(), ArmState::PullingBackWithWheel) << "held, the arm keeps the wheel";
    left = false;
    WaitFor(ArmState::PickUpNew);
    // Letting go of the old wheel does not lower this count; it falls back to 0 only when the new
    // wheel is fitted.
    EXPECT_EQ(hub.GetNumberOfWheelsRemoved(), 1);
    left = true;
    WaitFor(ArmState::WaitingToReleaseAfterReplace);
    EXPECT_TRUE(Wheel("wheel_FL")->ActiveSelf());
    EXPECT_EQ(hub.GetNumberOfWheelsRemoved(), 0);
    left = false;
    WaitFor(ArmState::Idle);
    // These two are running totals: they stay at 1, while the number of wheels currently off is
    // back to 0.
    EXPECT_EQ(hub.WheelsRemoved(), 1);
    EXPECT_EQ(hub.WheelsAttached(), 1);
    EXPECT_EQ(hub.Arms()[1].State, ArmState::Idle) << "the right arm never moved";
}

TEST_F(PylexWheelChangeTest, LettingGoDuringTheReachAbortsItWithoutTakingTheWheel) {
    EnterWith("car");
    left = true;
    WaitFor(ArmState::Reaching);
    left = false;
    // The flag is passed on at the start of the next frame, so a single step is enough to abort
    // the reach.
    Step();
    EXPECT_EQ(Left(), ArmState::BlendingReachingToIdle);
    WaitFor(ArmState::Idle);
    EXPECT_TRUE(Wheel("wheel_FL")->ActiveSelf());
    EXPECT_EQ(hub.WheelsRemoved(), 0);
}

TEST_F(PylexWheelChangeTest, AWheelHeldWhenTheCarLeavesIsThrownAway) {
    EnterWith("car");
    right = true;
    StepUntil("the wheel off", [&] { return hub.GetNumberOfWheelsRemoved() == 1; }, 3);
    EXPECT_FALSE(Wheel("wheel_RL")->ActiveSelf()) << "the right arm works on the rear-left wheel";
    // The car is taken away while the arm still holds the wheel, so the release that follows has
    // no car to fit a new one to.
    hub.SetCarInstanceObject(nullptr);
    right = false;
    StepUntil("the arm idle", [&] { return hub.Arms()[1].State == ArmState::Idle; }, 3);
    EXPECT_EQ(hub.GetNumberOfWheelsRemoved(), 0);
    // One more frame lets the destroyed copy leave the tree before the wheels are counted.
    Step();
    EXPECT_EQ(WheelModels(), 4) << "the thrown copy is destroyed";
    EXPECT_FALSE(Wheel("wheel_RL")->ActiveSelf()) << "the car left without it";
}

TEST_F(PylexWheelChangeTest, ACarWithoutWheelsCountsAsNoCarOnTheJack) {
    EnterWith("bareCar");
    // Both arms are asked to work, so staying idle is the hub's own decision and not a lack of
    // input.
    left = right = true;
    Step(30);
    EXPECT_EQ(Left(), ArmState::Idle);
    EXPECT_EQ(hub.GetNumberOfWheelsRemoved(), 0);
}

TEST_F(PylexWheelChangeTest, TheWheelLinesComeAfterTheFifthToTenthRemovalAndFitting) {
    EnterWith("car");
    // Each pass is one full removal and fitting. Ten passes reach the top of the range, so both
    // lines must have come by then.
    for (int cycle = 1; cycle <= 10; ++cycle) {
        left = true;
        WaitFor(ArmState::PullingBackWithWheel);
        // Passes 1 to 4 lie below the range, so no removal line may have played yet.
        if (cycle < 5)
            EXPECT_EQ(hub.RemovedWheelVOList().PlayCount(), 0);
        left = false;
        WaitFor(ArmState::PickUpNew);
        left = true;
        WaitFor(ArmState::WaitingToReleaseAfterReplace);
        left = false;
        WaitFor(ArmState::Idle);
    }
    // Exactly one line of each kind has played, whichever pass from the fifth to the tenth brought
    // it on.
    EXPECT_EQ(hub.RemovedWheelVOList().PlayCount(), 1);
    EXPECT_EQ(hub.AttachedWheelVOList().PlayCount(), 1);
    hub.PrepareToExitHub();
    // Preparing to leave does not clear the running total.
    EXPECT_EQ(hub.WheelsRemoved(), 10);
}

} // namespace
} // namespace Testing
