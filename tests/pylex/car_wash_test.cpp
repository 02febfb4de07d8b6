/*
 * Runs the car wash scene frame by frame and checks how the water arm, the foam arm, the foam on
 * the car, the sparkle and the bubbling sound depend on one another. Tests set two flags, and the
 * frame listener passes them to the hub before each update, so an arm stays engaged until its flag
 * is cleared. EnterWith comes first in each test, since it brings the arms in and gives the hub
 * its car. From then on the foam levels of the areas along the car decide when the sparkle and the
 * sounds play.
 */
#include "engine/rendering/particles.h"
#include "pylex/modes/pylex_car_wash.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;
using ArmState = PylexCarWash::ArmData::StateType;

class PylexCarWashTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Show("pylex/CarWash");
        // The collaborators left null are not needed here, because the car is an object of the
        // scene and is handed over through SetCarInstanceObject.
        hub.Init("CarWash", scene->GetComponent<PylexCarWashBehaviour>(), nullptr, nullptr, nullptr, nullptr, nullptr,
                 {}, 0);
        hub.SetHasFocus(true);
        Service<Runtime>().FrameStarted.Add(this, [this] {
            hub.SetLeftArmEngaged(water);
            hub.SetRightArmEngaged(foam);
            hub.Update(FrameSeconds);
        });
    }
    void TearDown() override {
        hub.DeInit();
        GameTest::TearDown();
    }

    // Returns the first object of that name in the whole subtree, inactive ones included, as the
    // hidden "drop" shows. A missing name throws, so a test stops with the name instead of
    // carrying on with an empty reference.
    Ref<SceneObject> Named(std::string_view name) const {
        for (const Ref<SceneObject>& object : scene->Subtree())
            if (object->Name() == name)
                return object;
        throw std::runtime_error(fmt::format("no object {}", name));
    }
    // Follows the hub's order of entry: start, wait until the foam arm is idle, finish, and only
    // then set the car.
    void EnterWith(std::string_view carName) {
        hub.StartEnteringHub("Button");
        StepUntil("the arms in", [&] { return hub.Arms()[1].State == ArmState::Idle; }, 3);
        hub.FinishedEnteringHub();
        hub.SetCarInstanceObject(Named(carName));
    }
    float TotalFoam() const {
        float total = 0;
        for (const auto& area : hub.Foam().FoamAreaDataList)
            total += area.Level;
        return total;
    }
    int FoamedAreas() const {
        return static_cast<int>(
            std::ranges::count_if(hub.Foam().FoamAreaDataList, [](const auto& area) { return area.Level > 0; }));
    }

    Ref<SceneObject> scene;
    PylexCarWash hub;
    // The left arm carries the water and is Arms()[0]; the right arm carries the foam and is
    // Arms()[1].
    bool water = false;
    bool foam = false;
};

TEST_F(PylexCarWashTest, FoamLaidAndRinsedOffMakesTheCleanCarSparkle) {
    EnterWith("car");
    EXPECT_EQ(hub.Foam().FoamAreaDataList.size(), 9u) << "five points, then four between them, across the car's side";
    EXPECT_NEAR(hub.WorldCarBoundsMax().x - hub.WorldCarBoundsMin().x, 1.2f, 1e-3f) << "the car runs along x";
    EXPECT_FALSE(hub.IsFoamActive());
    foam = true;
    StepSeconds(2.5);
    EXPECT_EQ(FoamedAreas(), 9) << "the foam arm sweeps the whole length";
    EXPECT_TRUE(hub.RequiresSparkleOnClean());
    EXPECT_TRUE(hub.IsFoamActive());
    // The bubbles of all areas are added up because one shared mesh draws them, with four vertices
    // per bubble: 10 bubbles would need 40. No frame may pass between counting and comparing, or
    // the numbers could drift apart.
    size_t bubbles = 0;
    for (const auto& area : hub.Foam().FoamAreaDataList) {
        for (const Ref<ParticleSystem>& particles : area.ParticleSystemList) {
            bubbles += particles->Count();
            EXPECT_FALSE(particles->GetMesh()) << "all the foam is drawn as one mesh";
        }
    }
    const Ref<ParticleBatch> batch = scene->GetComponentInChildren<ParticleBatch>();
    ASSERT_TRUE(batch && batch->GetMesh());
    EXPECT_EQ(batch->GetMesh()->vertices.size(), 4 * bubbles);
    foam = false;
    water = true;
    StepUntil("a clean car", [&] { return !hub.IsFoamActive(); }, 5);
    EXPECT_FALSE(hub.SparklePlaying());
    water = false;
    // The two seconds stop just short of the 2.2 second wait, and the next wait allows one more
    // second, so the sparkle has to start between 2 and 3 seconds after the car is clean.
    StepSeconds(2.0);
    EXPECT_FALSE(hub.SparklePlaying()) << "the sparkle waits 2.2 s after the last foam";
    StepUntil("the sparkle", [&] { return hub.SparklePlaying(); }, 1);
    StepUntil("the sparkle's end", [&] { return !hub.SparklePlaying(); }, 3);
    // Playing the sparkle uses up the request for it.
    EXPECT_FALSE(hub.RequiresSparkleOnClean());
}

TEST_F(PylexCarWashTest, WaterAloneNeverAsksForASparkleAndWaterWinsWhereBothJetsHit) {
    EnterWith("car");
    water = true;
    StepSeconds(3);
    EXPECT_FALSE(hub.RequiresSparkleOnClean());
    EXPECT_FALSE(hub.IsFoamActive());
    foam = true;
    StepSeconds(3);
    for (const auto& area : hub.Foam().FoamAreaDataList) {
        // Turns the area's world x into a share of the car's length, 0 at one end and 1 at the
        // other, to compare it with the arm's Position. On a car from -0.6 to 0.6, x = 0.3 gives
        // 0.9 / 1.2 = 0.75.
        const float along =
            (area.Location.x - hub.WorldCarBoundsMin().x) / (hub.WorldCarBoundsMax().x - hub.WorldCarBoundsMin().x);
        if (std::abs(along - hub.Arms()[0].Position) < 0.05f)
            EXPECT_EQ(area.Level, 0.f) << "under the water jet";
    }
}

TEST_F(PylexCarWashTest, FoamLeftAloneFadesInTenSecondsAndTheSparkleFollows) {
    EnterWith("car");
    foam = true;
    StepUntil(
        "full foam somewhere",
        [&] {
            return std::ranges::any_of(hub.Foam().FoamAreaDataList, [](const auto& area) { return area.Level >= 1; });
        },
        3);
    foam = false;
    // Foam has to outlast 9.5 seconds and be gone within one more, which brackets the ten seconds.
    // No water is used, so fading alone must also lead to the sparkle.
    StepSeconds(9.5);
    EXPECT_TRUE(hub.IsFoamActive());
    StepUntil("no foam", [&] { return !hub.IsFoamActive(); }, 1);
    StepUntil("the sparkle", [&] { return hub.SparklePlaying(); }, 2.5);
}

TEST_F(PylexCarWashTest, AReleasedArmStaysTwoSecondsThenGlidesHomeAndOnlyArmsAtHomeLetTheHubGo) {
    EnterWith("car");
    EXPECT_TRUE(hub.IsReadyToStartExitingHub());
    water = true;
    StepSeconds(0.5);
    water = false;
    // Taken before another frame runs, so it is the position at which the arm was let go.
    const float reached = hub.Arms()[0].Position;
    EXPECT_GT(reached, 0.2f);
    EXPECT_FALSE(hub.IsReadyToStartExitingHub());
    StepSeconds(1.5);
    EXPECT_NEAR(hub.Arms()[0].Position, reached, 0.05f) << "it waits where it was let go";
    // This makes 2.3 seconds since the release: two of waiting and about 0.3 in which the arm has
    // to get below 0.1.
    StepSeconds(0.8);
    EXPECT_LT(hub.Arms()[0].Position, 0.1f) << "then glides home fast";
    EXPECT_TRUE(hub.IsReadyToStartExitingHub());
    hub.StartExitingHub();
    StepUntil("the arms out", [&] { return hub.Arms()[0].State == ArmState::WaitingToEnter; }, 2);
}

TEST_F(PylexCarWashTest, ACarWithoutAMeshGetsNoFoamAndWithoutACarTheDropShowsAndTheBubblesStop) {
    EnterWith("bareCar");
    foam = true;
    StepSeconds(1);
    // Without a mesh the hub builds no foam areas, so an engaged foam arm has nothing to cover.
    EXPECT_TRUE(hub.Foam().FoamAreaDataList.empty());
    EXPECT_FALSE(Named("drop")->ActiveSelf());
    // A null car is valid and means that there is none; the hub reacts to it in the next update.
    hub.SetCarInstanceObject(nullptr);
    Step();
    EXPECT_TRUE(Named("drop")->ActiveSelf());
    EXPECT_FALSE(hub.BubbleAudioBlend().IsPlaying(0)) << "no foam, no bubbling";
}

TEST_F(PylexCarWashTest, TheBubblingLoopsWhileThereIsFoamAndStopsOnceWhenItIsGone) {
    EnterWith("car");
    // Clip 0 is the bubbling loop and clip 1 its stop. The stop also plays once for a car that
    // arrives clean, so it has to be over before the foam part, or it could be mistaken for the
    // stop that follows the foam.
    StepUntil("a clean car's stop", [&] { return hub.BubbleAudioBlend().IsPlaying(1); }, 0.5);
    StepUntil("the clean car's stop's end", [&] { return !hub.BubbleAudioBlend().IsPlaying(1); }, 1);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_FALSE(hub.BubbleAudioBlend().IsPlaying(1)) << "a clean car's stop has played, once";
    }
    foam = true;
    StepUntil("the bubbling", [&] { return hub.BubbleAudioBlend().IsPlaying(0); }, 3);
    foam = false;
    water = true;
    StepUntil("the bubbling's stop", [&] { return hub.BubbleAudioBlend().IsPlaying(1); }, 5);
    water = false;
    StepUntil("the stop's end", [&] { return !hub.BubbleAudioBlend().IsPlaying(1); }, 2);
    // Each frame is checked, since a short replay could slip between two widely spaced looks. Here
    // neither clip may be heard, not even fading out.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        ASSERT_FALSE(hub.BubbleAudioBlend().IsPlayingOrFadingOut()) << "played again after " << frame << " frames";
    }
}

} // namespace
} // namespace Testing
