/*
 * Checks the race camera from its angle helpers up to the finished view. The fixture puts a car on
 * a test track and builds a GameplayCameraSystem that writes its result into a CameraPositioning
 * shared with the test. Each simulated frame moves the car first and then runs the camera's
 * LateUpdate, which also places the virtual camera and sets its lens. Tests that need other tuning
 * replace the camera definitions before they build the system.
 */
#include "carview/effects/post_process_camera_fx.h"
#include "engine/cameras/virtual_camera.h"
#include "race/camera/gameplay_camera_system.h"
#include "race_fixture.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Gameplay;

TEST(CameraAngles, FollowTheTrackAndStayFinite) {
    EXPECT_FLOAT_EQ(CarFollowCamera::ConvertDotToAngle(1.0000001f), 0) << "a dot just past 1 gives no NaN";
    // The dot is clamped to the range -1 to 1 before the angle is taken, so -1.5 counts as -1 and
    // gives 180 degrees.
    EXPECT_FLOAT_EQ(CarFollowCamera::ConvertDotToAngle(-1.5f), 180);
    // Angles are brought into the half turn on either side of zero: 270 - 360 = -90, and -200 +
    // 360 = 160.
    EXPECT_FLOAT_EQ(CarFollowCamera::NormaliseAngle(270), -90);
    EXPECT_FLOAT_EQ(CarFollowCamera::NormaliseAngle(-200), 160);
    // This direction climbs as much as it advances, hence 45 degrees.
    EXPECT_NEAR(CarFollowCamera::DetermineVerticalAngle(Math::Normalized({0, 1, 1})), 45, 1e-3f);
    EXPECT_NEAR(CarFollowCamera::DetermineVerticalAngle(Math::Forward), 0, 1e-4f);

    // The target is 5 higher but straight ahead; height plays no part in the corner angle, so the
    // result is 0.
    EXPECT_FLOAT_EQ(CarFollowCamera::DetermineCornerAngle(Math::Forward, {0, 5, 10}, {0, 0, 0}), 0);
    EXPECT_NEAR(CarFollowCamera::DetermineCornerAngle(Math::Forward, {10, 0, 10}, {0, 0, 0}), 45, 1e-3f)
        << "a target to the right of the way ahead is a positive turn";
    EXPECT_NEAR(CarFollowCamera::DetermineCornerAngle(Math::Forward, {-10, 0, 10}, {0, 0, 0}), -45, 1e-3f);
    // A way ahead that points straight up has no horizontal direction to measure from, and the
    // result is 0 and not NaN.
    EXPECT_FLOAT_EQ(CarFollowCamera::DetermineCornerAngle(Math::Up, {10, 0, 10}, {0, 0, 0}), 0);

    // With a positive value at the car, the target's value is subtracted: 10 - 4 = 6 and 10 - (-4)
    // = 14. With -3 at the car and 2 at the target the result is their sum, -1. A zero at the car,
    // or negative values at both, give 0.
    for (const auto& [atCar, atTarget, height] :
         std::vector<std::tuple<float, float, float>>{{10, 4, 6}, {10, -4, 14}, {-3, 2, -1}, {0, 5, 0}, {-3, -2, 0}})
        EXPECT_FLOAT_EQ(CarFollowCamera::DetermineTrackNatureHeightAdjustment(atCar, atTarget), height);
}

class RaceCameraTest : public EngineTest {
protected:
    // The radius shapes the rig's track. The plain fixture passes 0, and the corner fixture below
    // passes 60.
    explicit RaceCameraTest(float radius = 0) : rig(radius), car(rig.AddCar(CarPhysicsModel::PLAYER_LANE)) {
        follow = SceneObject::Create("VirtualCarFollowerCamera")->AddComponent<VirtualCamera>();
        follow->priority = 50;
    }

    // The system gets the fixture's own positioning and virtual camera, so tests can read its
    // output without asking the system.
    std::unique_ptr<GameplayCameraSystem> MakeSystem() {
        return std::make_unique<GameplayCameraSystem>(physics, *rig.track, positioning, follow,
                                                      std::vector<CoreCarCameraTransition>{}, nullptr);
    }

    // Runs 60 steps for each second. The car moves before the camera updates, so the camera works
    // from the car's place in the same frame.
    void Drive(GameplayCameraSystem& system, float seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
            rig.Step();
            system.LateUpdate(1.0f / 60);
        }
    }

    // Members are initialised in the order declared, and this order matters: car refers to
    // something the rig created, and physics is taken from car.
    RaceRig rig;
    Car& car;
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    std::shared_ptr<CameraPositioning> positioning = std::make_shared<CameraPositioning>();
    Ref<VirtualCamera> follow;
};

TEST_F(RaceCameraTest, StandsBehindAndAboveTheCarAndLooksAheadOfIt) {
    const auto system = MakeSystem();
    // Building a system is enough to make it the current instance.
    EXPECT_EQ(GameplayCameraSystem::instance().Get(), system.get());
    EXPECT_EQ(GameplayCameraSystem::CameraSettings(), rig.conditions.cameras);
    physics.SpeedModule.Start(80);
    Drive(*system, 2);

    // Adds the car's sideways offset along its own right, since the position alone leaves out how
    // far it stands from the centre.
    const Vec3 carAt = physics.Position + physics.Rotation * Math::Right * physics.CentreOffset;
    const CameraPositioning& view = system->PosData();
    EXPECT_LT(view.position.z, carAt.z - 5);
    EXPECT_GT(view.position.y, 1.5f);
    EXPECT_GT(view.look.z, carAt.z + 8);
    EXPECT_NEAR(view.position.x, carAt.x, 0.5f) << "the camera follows the car's lane";
    EXPECT_GT(glm::dot(Math::Normalized(view.up), Math::Up), 0.99f);
    EXPECT_GE(view.fov, rig.conditions.cameras->fovMin);
    EXPECT_LE(view.fov, rig.conditions.cameras->fovMax);

    // The virtual camera takes over the computed position at once, whereas its lens waits for the
    // race start.
    EXPECT_EQ(follow->GetObject().Position(), view.position);
    EXPECT_GT(glm::dot(follow->GetObject().Forward(), Math::Forward), 0.95f);
    EXPECT_FLOAT_EQ(follow->fieldOfView, 60) << "the lens stays at 60 until the race starts";
}

TEST_F(RaceCameraTest, TheLensRampsToTheComputedViewOverFiveSecondsFromTheStart) {
    const auto system = MakeSystem();
    physics.SpeedModule.Start(80);
    Drive(*system, 1);
    // The second driven before this does not count towards the ramp, which begins only when the
    // race has started.
    rig.conditions.raceStarted = true;
    Drive(*system, 2.5f);
    EXPECT_NEAR(system->timeSinceStartScaled, 0.5f, 0.01f);
    // 2.5 of 5 seconds is half the ramp, so the lens is midway between 60 and the computed view; a
    // computed 70 would give 65.
    EXPECT_NEAR(follow->fieldOfView, (60 + positioning->fov) / 2, 0.3f);
    Drive(*system, 3);
    // After 5.5 seconds the ramp is complete and has stopped at 1, so the lens equals the computed
    // view.
    EXPECT_FLOAT_EQ(follow->fieldOfView, positioning->fov);

    system->Reset();
    EXPECT_EQ(system->timeSinceStartScaled, 0);
}

TEST_F(RaceCameraTest, ASlowCarIsFollowedAsIfAtNormalSpeed) {
    // Without smoothing each step shows the computed place at once.
    auto tuning = std::make_shared<CameraDefinitions>(*rig.conditions.cameras);
    // The change is made on a copy that replaces the definitions in the conditions, so the
    // original object stays as it was.
    tuning->debugFeatures.cameraSmoothingScale = 0;
    tuning->debugFeatures.lookAheadBlend = 0;
    rig.conditions.cameras = tuning;
    const auto system = MakeSystem();

    // Sets the speed without stepping the physics, so the car stays put and speed is the only
    // difference between views. The view is returned by value because the next update overwrites
    // the shared one.
    const auto viewAt = [&](float speed) {
        physics.SpeedModule.CurrentSpeed = speed;
        system->LateUpdate(1.0f / 60);
        return *positioning;
    };
    const CameraPositioning slow = viewAt(10);
    const CameraPositioning normal = viewAt(rig.conditions.physics->speedPhysics.normalSpeed);
    // The positions match exactly and not just nearly, because a speed of 10 is raised to the
    // normal speed before anything is computed.
    EXPECT_EQ(slow.position, normal.position);
    EXPECT_EQ(slow.look, normal.look);
    EXPECT_FLOAT_EQ(slow.fov, normal.fov);
    const CameraPositioning fast = viewAt(110);
    EXPECT_GT(fast.fov, normal.fov);
    EXPECT_GT(fast.look.z, normal.look.z);
}

TEST_F(RaceCameraTest, TheBlendWeightPicksTheLookAheadCamera) {
    auto tuning = std::make_shared<CameraDefinitions>(*rig.conditions.cameras);
    // A weight of 1 uses the look-ahead camera alone, so the final position must equal its
    // position exactly.
    tuning->debugFeatures.lookAheadBlend = 1;
    rig.conditions.cameras = tuning;
    const auto system = MakeSystem();
    physics.SpeedModule.Start(80);
    Drive(*system, 1);
    EXPECT_EQ(positioning->position, system->lookAheadCamera->position);
    EXPECT_NE(positioning->position, system->standardCamera->position) << "both cameras are computed";
}

TEST_F(RaceCameraTest, ABoostTurnsUpTheBloomAndWidensTheLens) {
    const auto system = MakeSystem();
    physics.SpeedModule.Start(80);
    Drive(*system, 1);
    const float cruising = positioning->fov;
    EXPECT_FLOAT_EQ(system->GetTimeDilation(), 0) << "flat track does not slow time";
    physics.BoostModule.Boost(1);
    Drive(*system, 0.3f);
    EXPECT_GT(positioning->fov, cruising + 3);
    // This also prepares the last check: the boost is still giving a dilation, so the 0 found
    // there can come only from the override.
    EXPECT_GT(system->GetTimeDilation(), 0);

    rig.race->overrideTimeDilationMax = true;
    rig.race->timeDilationMax = 0;
    EXPECT_FLOAT_EQ(system->GetTimeDilation(), 0) << "the race may override the dilation";
}

// Reuses the whole fixture on a curved track, where straight ahead and the way to look are no
// longer the same.
class RaceCameraInCornerTest : public RaceCameraTest {
protected:
    RaceCameraInCornerTest() : RaceCameraTest(60) {}
};

TEST_F(RaceCameraInCornerTest, ARightHandCornerTurnsTheViewIntoIt) {
    const auto system = MakeSystem();
    physics.SpeedModule.Start(80);
    Drive(*system, 1);
    const CameraPositioning& view = system->PosData();
    const Vec3 right = physics.Rotation * Math::Right;
    const Vec3 toLook = view.look - view.position;
    // A positive dot with the car's right means the view leans to the right, the side this corner
    // turns to.
    EXPECT_GT(glm::dot(toLook, right), 0) << "the look-at point lies inside the corner";
    for (const float value : {view.position.x, view.position.y, view.position.z, view.fov, view.up.y})
        EXPECT_TRUE(std::isfinite(value));
}

} // namespace
} // namespace Testing
