/*
 * Steps cars on a test route and whole tracks, then checks what their models show: spark, exhaust
 * and boost particles, the lean of the body, the boost skin and the view of the race camera. The
 * two install helpers attach a model to a physics car and leave the fixture pointing at that
 * model's particles and skin. Time passes in pairs of calls, first the race rig for the physics,
 * then the game fixture for an engine frame, and effects follow the state the physics left. Tests
 * that write physics values by hand advance only the engine afterwards, so the values stand. The
 * track tests swap in a rig built on a shown track scene.
 */
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particles.h"
#include "race/camera/gameplay_camera_system.h"
#include "race/track/track_behaviour.h"
#include "race/visuals/car_particle_controller.h"
#include "race/visuals/car_visual_effects_system.h"
#include "race/visuals/car_visuals_controller.h"
#include "race/visuals/car_visuals_effects.h"
#include "race/visuals/material_depth_control.h"
#include "race_fixture.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Gameplay;
using eCarEffectContext = CarVisualsEffectsDefinitions::eCarEffectContext;

class CarVisualsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rig = std::make_unique<RaceRig>();
    }

    /// A car with its model, as the race director installs it.
    Car& AddCar(int lane) {
        // The physics car exists before its model. The controller has to be added before it can be
        // fetched and given the three objects it moves.
        Car& car = rig->AddCar(lane);
        const Ref<SceneObject> model = Show("race/RaceCar");
        car.AddCarVisualsController();
        car.GetCarVisualsController()->SetVisuals({.rootObject = model,
                                                   .carBodyVisualsObject = model->FindChild("Body"),
                                                   .wheelsObject = model->FindChild("Wheels")});
        particles = model->GetComponent<CarParticleControllerBehaviour>();
        // Spawning fills the particle groups, and the tests index their first entries, so this has
        // to happen before a test reads them.
        particles->SpawnAllParticles(false);
        skin = model->GetComponentInChildren<CarVisualEffectsSystem>();
        // The flag is true only for the player's lane. The tests below expect a sheath of colour
        // #40e0ff with it and #ff4080 without it.
        skin->SpawnEffects(model->FindChild("Body"), lane == CarPhysicsModel::PLAYER_LANE);
        car.AddCarVisualEffectsSystem(skin);
        return car;
    }

    /// The player's car with the stage's "LookCar" as its model.
    Car& InstallLookCar(const Ref<SceneObject>& stage) {
        // This car comes from the rig like the others, but its model is already part of the shown
        // stage, so the stage has to be shown before this is called.
        Car& car = rig->AddCar(CarPhysicsModel::PLAYER_LANE);
        const Ref<SceneObject> model = stage->FindChild("LookCar");
        car.AddCarVisualsController();
        car.GetCarVisualsController()->SetVisuals({.rootObject = model,
                                                   .carBodyVisualsObject = model->FindChild("Body"),
                                                   .wheelsObject = model->FindChild("Wheels")});
        particles = model->GetComponentInChildren<CarParticleControllerBehaviour>();
        particles->SpawnAllParticles(false);
        skin = model->GetComponentInChildren<CarVisualEffectsSystem>();
        skin->SpawnEffects(model->FindChild("Body"), true);
        car.AddCarVisualEffectsSystem(skin);
        return car;
    }

    // Runs whole steps at 60 a second and drops any fraction, so 0.25 s gives 15 steps. The
    // physics move first, so the engine frame that follows shows the new pose.
    void Drive(float seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
            rig->Step();
            Step();
        }
    }

    /// Made once the program has started, which finds the game's tuning.
    std::unique_ptr<RaceRig> rig;
    // These two belong to the car installed last. A test that adds two cars reads the second one
    // through them.
    Ref<CarParticleControllerBehaviour> particles;
    Ref<CarVisualEffectsSystem> skin;
};

// Covers the life of a particle group: its size after spawning, its silent start, switching on and
// off, and a second spawn.
TEST_F(CarVisualsTest, ParticleGroupsSpawnStoppedAndSwitchAsGroups) {
    AddCar(CarPhysicsModel::PLAYER_LANE);
    ASSERT_EQ(particles->ScrapeLeftPS.size(), 1u);
    ASSERT_EQ(particles->ScrapeRightPS.size(), 1u);
    ASSERT_EQ(particles->ExhaustPS.size(), 1u);
    ASSERT_EQ(particles->TireSkidPS.size(), 1u);
    EXPECT_TRUE(particles->TireSmokePS.empty()) << "mounts without a template make nothing";
    // A silent system is both stopped and barred from emitting; the two flags are checked
    // separately because either could be left on alone.
    for (const auto& system : {particles->ScrapeLeftPS[0], particles->ExhaustPS[0]}) {
        EXPECT_FALSE(system->IsPlaying());
        EXPECT_FALSE(system->emissionEnabled);
    }
    // Skid marks are trails with an emitting flag, not systems that play or stop.
    EXPECT_FALSE(particles->TireSkidPS[0]->emitting);
    // The parent of the instance is the mount, so this reads the mount's own sideways offset of
    // 1.1.
    EXPECT_EQ(particles->ScrapeRightPS[0]->GetObject().Parent()->LocalPosition().x, 1.1f)
        << "a group's instances sit at its mount points";

    // Switching off before anything was on must do no harm, and switching on twice must not be
    // counted: the single switch-off below has to stop the exhaust.
    particles->DeactivateBoostEffects();
    particles->ActivateBoostEffects();
    particles->ActivateBoostEffects();
    EXPECT_TRUE(particles->ExhaustPS[0]->IsPlaying());
    particles->DeactivateBoostEffects();
    EXPECT_FALSE(particles->ExhaustPS[0]->IsPlaying());
    EXPECT_FALSE(particles->ExhaustPS[0]->emissionEnabled);

    // Spawning appends and does not replace, so each group of one grows to two.
    particles->SpawnAllParticles(true);
    EXPECT_EQ(particles->ScrapeLeftPS.size(), 2u) << "a second spawn adds a second set";
    EXPECT_EQ(particles->ScrapeTemplateAR, particles->ScrapeTemplate) << "the race template becomes the AR choice";
}

TEST_F(CarVisualsTest, ScrapingTheLeftWallSparksOnTheLeftOnlyAndBurstsWithoutLooping) {
    Car& car = AddCar(CarPhysicsModel::PLAYER_LANE);
    auto& horizontal = car.GetCarPhysicsModel()->HorizontalPhysics();
    // The left wall is described by a negative offset together with a negative scrape force. Both
    // are written by hand and the effects are updated once directly, since a physics step could
    // overwrite them.
    horizontal.horizontalOffset = -2;
    horizontal.currentScrapeForce = -0.3f;
    car.GetCarVisualsController()->Effects()->UpdateEffects(1.0f / 60);
    const auto& left = particles->ScrapeLeftPS[0];
    EXPECT_TRUE(left->IsPlaying());
    EXPECT_FALSE(particles->ScrapeRightPS[0]->IsPlaying());

    // Ending the force does not cut the burst short. It still plays 10 engine steps later and has
    // run out after 30.
    horizontal.currentScrapeForce = 0;
    Step(10);
    EXPECT_TRUE(left->IsPlaying()) << "the sparks stay on after the scrape";
    Step(20);
    EXPECT_FALSE(left->IsPlaying()) << "but their burst ends by itself";
}

TEST_F(CarVisualsTest, TheModelRidesItsLaneAndLeansWhenABoostFires) {
    Car& car = AddCar(CarPhysicsModel::PLAYER_LANE);
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    CarVisualsController& visuals = *car.GetCarVisualsController();
    physics.SpeedModule.Start(80);
    Drive(0.5f);
    const Ref<SceneObject> root = visuals.RootObject();
    // The rig's route runs straight along z, so the distance driven is the world z, and x is the
    // lane's centre plus the car's shift within the lane.
    const VehicleTrackPosition pose = physics.trackPosition();
    EXPECT_NEAR(root->Position().x, pose.trackCentre + pose.trackAlignment, 0.05f);
    EXPECT_NEAR(root->Position().z, physics.Distance, 0.05f);
    // Taken after half a second of driving and before the boost, so the body can be compared with
    // its own settled pose at the end.
    const Quat resting = visuals.CarVisualsObject()->LocalRotation();

    // A kicker just ahead fires the boost within a step, as the race does.
    car.AddCarBoostTriggerController({{.triggerDistance = physics.Distance + 1}},
                                     physics.BoostModule.boosterDefinition);
    Drive(0.15f);
    const auto* kick = visuals.Effects()->GetChassisEffect(eCarEffectContext::BoostFired);
    ASSERT_TRUE(kick);
    EXPECT_TRUE(kick->Active());
    EXPECT_LT(Math::EulerAngles(visuals.CarVisualsObject()->LocalRotation()).x, 359.5f) << "the nose lifts";
    EXPECT_TRUE(particles->ExhaustPS[0]->IsPlaying()) << "the boost lights the exhaust";

    Drive(2);
    EXPECT_FALSE(physics.Boosting());
    EXPECT_FALSE(particles->ExhaustPS[0]->IsPlaying());
    // Multiplying by the inverse of the resting rotation leaves only the difference. The angles
    // are in radians, so 0.01 is a little over half a degree.
    EXPECT_LT(glm::length(glm::eulerAngles(visuals.CarVisualsObject()->LocalRotation() * glm::inverse(resting))), 0.01f)
        << "the body settles back to its resting pose";
}

TEST_F(CarVisualsTest, TheVisualYawFadesNearTheLanesEdge) {
    Car& car = AddCar(CarPhysicsModel::PLAYER_LANE);
    const CarVisualsController& visuals = *car.GetCarVisualsController();
    const float fade = rig->conditions.physics->yawPhysics.yawWidthFade;
    // Places a fresh probe object from a hand-made pose and returns its heading in degrees, so
    // only the sideways position varies between calls.
    const auto turnFor = [&](float alignment) {
        VehicleTrackPosition pose{.rotation = Quat(1, 0, 0, 0), .trackWidth = 2.5f, .yaw = 8, .carWidth = 1.1f};
        pose.trackAlignment = alignment;
        SceneObject& object = *SceneObject::Create("probe");
        visuals.UpdatePosition(object, pose);
        const Vec3 forward = object.Forward();
        // Heading is measured from +z towards +x: 0 looks straight along the track and a positive
        // value turns towards +x.
        return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
    };
    // In the middle of the lane 2.5 - 1.1 = 1.4 of room is left, and the whole yaw of 8 shows,
    // with its sign turned.
    EXPECT_NEAR(turnFor(0), -8, 1e-3f);
    // The room left beside the car when it is shifted by 1: lane width 2.5, less car width 1.1,
    // less the shift, gives 0.4.
    const float free = 2.5f - 1.1f - 1.0f;
    // The expected value below holds only inside the fading zone, so a tuning with a narrower zone
    // stops the test here. With 0.4 of room the heading is -8 * 0.4 = -3.2 degrees.
    ASSERT_LT(free, fade);
    EXPECT_NEAR(turnFor(1), -8 * free, 1e-3f);
    EXPECT_NEAR(turnFor(2.5f - 1.1f), 0, 1e-3f) << "touching the edge the car points straight";
}

TEST_F(CarVisualsTest, TheBoostSkinFadesInWhileBoostingAndFlipsItsFrames) {
    Car& car = AddCar(CarPhysicsModel::PLAYER_LANE);
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    AnimatedTexturesEffect& sheath = skin->animatedTextureEffectOuterSheath;
    ASSERT_EQ(sheath.materials.size(), 1u);
    const Ref<SceneObject> sheathObject = sheath.Effect()->GetObject();
    // The copy is a separate object laid over the body. It stays inactive outside a boost, so its
    // active flag tells whether the skin shows.
    const Ref<SceneObject> copy = skin->skinEffect.skinVisuals;
    ASSERT_TRUE(copy) << "the skin copies the body";
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(sheath.active);

    physics.SpeedModule.Start(80);
    physics.BoostModule.Boost(1);
    // A quarter of a second is half of the half-second fade, hence the expected alpha near 0.5
    // below.
    Drive(0.25f);
    EXPECT_TRUE(sheath.active);
    EXPECT_TRUE(sheath.Effect()->Active());
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_NEAR(sheath.materials[0]->GetColor().a, 0.5f, 0.1f) << "the sheath fades in over half a second";
    // The sheath is expected 2 behind the car's distance; the tolerance covers the last step's
    // movement.
    EXPECT_NEAR(sheathObject->Position().z, physics.Distance - 2, 0.1f) << "the player's sheath trails the car";
    EXPECT_EQ(sheath.materials[0]->GetColor().r, Color::Parse("#40e0ff")->r);

    // Long enough for the boost to end and the skin to fade out. Both the copy and the sheath must
    // then be switched off, not just transparent.
    Drive(1.5f);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(sheath.Effect()->Active());

    // Six frames in three columns and two rows.
    for (const auto& [from, offset] : std::vector<std::pair<int, Vec2>>{{5, {0, 0}}, {3, {1.0f / 3, 0.5f}}}) {
        // Each call moves one frame on from the one set here. Frame 5 is the last and wraps to 0,
        // at offset (0, 0). Frame 3 goes to 4, which is column 4 % 3 = 1 and row 4 / 3 = 1, at
        // offset (1/3, 1/2).
        sheath.frame = from;
        sheath.NewTextureFrame();
        // The vector holds the tile's scale in x and y, one third by one half for this sheet, and
        // its offset in z and w.
        const Vec4 tiling = sheath.materials[0]->Get<Vec4>("_MainTex_ST");
        EXPECT_FLOAT_EQ(tiling.x, 1.0f / 3);
        EXPECT_FLOAT_EQ(tiling.y, 0.5f);
        EXPECT_FLOAT_EQ(tiling.z, offset.x) << "after frame " << from;
        EXPECT_FLOAT_EQ(tiling.w, offset.y) << "after frame " << from;
    }
}

TEST_F(CarVisualsTest, TheOpponentShowsItsSkinWheneverTheTuningSaysItBoosts) {
    AddCar(CarPhysicsModel::PLAYER_LANE);
    // The tuning is copied before it is changed, because the rig's definition is shared, and then
    // put in place before the opponent is added.
    auto tuning = std::make_shared<CarPhysicsDefinition>(*rig->conditions.physics);
    tuning->overrideAIBoost = true;
    rig->conditions.physics = tuning;
    // Added second, so that the skin read below is the opponent's. No boost is fired in this test;
    // the override alone has to show the skin.
    AddCar(1);
    Drive(0.2f);
    EXPECT_TRUE(skin->skinEffect.skinVisuals->ActiveSelf());
    EXPECT_EQ(skin->animatedTextureEffectOuterSheath.materials[0]->GetColor().r, Color::Parse("#ff4080")->r);
}

TEST_F(CarVisualsTest, TheRaceLooksFastAndItsEffectsShow) {
    const Ref<SceneObject> stage = Show("race/RaceLook");
    Car& car = InstallLookCar(stage);
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    // Shared with the camera system, so the test can later compare the skin's camera position with
    // where the camera really went.
    const auto positioning = std::make_shared<CameraPositioning>();
    const Ref<Animator> screenEffects = Camera::Main()->GetComponent<Animator>();
    GameplayCameraSystem cameras(physics, *rig->route, positioning,
                                 stage->FindChild("VirtualCarFollowerCamera")->GetComponent<VirtualCamera>(), {},
                                 screenEffects);
    rig->conditions.raceStarted = true;
    physics.SpeedModule.Start(85);
    // Like Drive, with the camera moved in between: after the physics, so it follows the car's new
    // place, and before the engine frame, so the picture is taken from there.
    const auto drive = [&](float seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
            rig->Step();
            cameras.LateUpdate(1.0f / 60);
            Step();
        }
    };
    drive(2);
    Shot("race-cruise");
    EXPECT_FALSE(particles->BoostPS[0]->IsPlaying());

    car.AddCarBoostTriggerController({{.triggerDistance = physics.Distance + 1}},
                                     physics.BoostModule.boosterDefinition);
    drive(0.35f);
    Shot("race-boost");
    EXPECT_TRUE(particles->BoostPS[0]->IsPlaying());
    EXPECT_TRUE(particles->SpeedLinesPS[0]->Count() > 0) << "speed lines rush past while boosting";
    EXPECT_EQ(screenEffects->CurrentState(0).name, "BoostPostFx");

    // The skin measures the body from the race camera, which follows behind.
    MaterialDepthControl& depth = *skin->skinEffect.skin;
    EXPECT_EQ(depth.camPos, positioning->position);
    // The camera looks forward along z from behind the car, so the nearest point of the body has
    // the smaller z.
    EXPECT_LT(depth.framePoints.nearest.z, depth.framePoints.furthest.z);
    EXPECT_GT(depth.mat->Get<float>("_depth"), 0.9f) << "in the copy's own space";
    // The length is taken over all four components, so the point is normalised as a whole.
    EXPECT_NEAR(glm::length(depth.mat->Get<Vec4>("_point")), 1, 1e-3f);
    const MaterialDepthControl::BoundsPoints rays = depth.CalculateBoundsPointsRays();
    EXPECT_NEAR(rays.nearest.z, depth.worldbounds.min.z, 1e-3f) << "the ray from the camera enters the rear face";
    EXPECT_NEAR(std::abs(rays.leftest.x - rays.rightest.x), depth.worldbounds.Size().x, 1e-3f)
        << "the side rays enter opposite faces";
    EXPECT_TRUE(skin->skinEffect.skinVisuals->ActiveSelf());

    drive(2);
    EXPECT_FALSE(skin->animatedTextureEffectSides.materials[0]->GetColor().a > 0) << "the boost's glow has gone";
    // The scrape is set by hand as in the wall test above. Only engine steps follow, because
    // driving on would let the physics replace these values.
    physics.HorizontalPhysics().horizontalOffset = -2;
    physics.HorizontalPhysics().currentScrapeForce = -0.3f;
    car.GetCarVisualsController()->Effects()->UpdateEffects(1.0f / 60);
    // A few frames let the burst emit before its particles are counted and pictured.
    Step(6);
    Shot("race-scrape");
    EXPECT_GT(particles->ScrapeLeftPS[0]->Count(), 0u);
}

// Reuses the car helpers for real tracks. The parameter is the ending shared by a track's scene
// names.
class TrackLookTest : public CarVisualsTest, public testing::WithParamInterface<const char*> {};

// Pictures from along each track, driven with boosts at the track's kickers.
TEST_P(TrackLookTest, PicturesAlongTheTrack) {
    const std::string name = GetParam();
    Show("scenes/Track_" + name);
    Show("scenes/Environment_" + name);
    Show("scenes/Scene_LightingScenario_MidAft");
    const Ref<SceneObject> stage = Show("race/TrackLook");
    // Replaces the rig made in SetUp. The track scene has to be shown first, since its component
    // is searched for here, and cars have to be added afterwards, since they belong to the rig.
    rig = std::make_unique<RaceRig>(Ref<ITrack>(FindComponent<TrackBehaviour>()));
    rig->race->endDistance = rig->route->FullTrackDistance();

    // Wherever the road runs flat, it leans no further than its corners do, also after a loop.
    for (float distance = 0; distance < rig->route->FullTrackDistance(); distance += 5) {
        const TrackSample sample = *rig->route->TryGetInterpolatedSampleAtDistance(distance);
        // A vertical part below 0.2 means a slope under about 11.5 degrees. The height of the
        // right vector is the sine of the bank, so the limit is sin 30 = 0.5. Steeper stretches,
        // such as the sides of a loop, are passed over.
        if (std::abs(sample.direction.y) < 0.2f)
            ASSERT_LT(std::abs(sample.right().y), std::sin(glm::radians(30.0f))) << "banked at " << distance << " m";
    }

    Car& car = InstallLookCar(stage);
    CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    // A track may come without kickers; the car then drives it without boosts.
    if (const auto kickers = rig->route->KickerDefinition())
        car.AddCarBoostTriggerController(kickers->trackKickerDatas, physics.BoostModule.boosterDefinition);
    GameplayCameraSystem cameras(physics, *rig->route, std::make_shared<CameraPositioning>(),
                                 stage->FindChild("VirtualCarFollowerCamera")->GetComponent<VirtualCamera>(), {},
                                 Camera::Main()->GetComponent<Animator>());
    rig->conditions.raceStarted = true;
    physics.SpeedModule.Start(80);
    // Stops 50 m before the end of the track. The cap of 60 * 60 steps, a minute of driving, ends
    // the loop if the car never gets there.
    for (int step = 1; physics.Distance < rig->route->FullTrackDistance() - 50 && step < 60 * 60; ++step) {
        rig->Step();
        cameras.LateUpdate(1.0f / 60);
        Step();
        // One picture every 240 steps, which is 4 seconds, named after the distance reached.
        if (step % 240 == 0)
            Shot(name + "_" + std::to_string(static_cast<int>(physics.Distance)) + "m");
        // Checked at each step, so a camera value that stops being a number fails where it first
        // appears.
        ASSERT_TRUE(std::isfinite(cameras.PosData().position.x) && std::isfinite(cameras.PosData().fov));
    }
}
// Nothing of the scenery stands on the road up to the height of a car and its camera, on any of its stretches. Pillars
// under the road and lamps that lean over its edge from above are allowed.
TEST_P(TrackLookTest, TheSceneryStandsClearOfTheRoad) {
    const std::string name = GetParam();
    Show("scenes/Track_" + name);
    const Ref<SceneObject> environment = Show("scenes/Environment_" + name);
    const TrackBehaviour& track = *FindComponent<TrackBehaviour>();
    // Measured from the middle of the road: out to the centre of a lane, half a lane further, and
    // a margin of 0.8. The test below takes the absolute distance, so it covers both sides.
    const float halfRoad = track.Centre() + track.Width() / 2 + 0.8f;
    const float clearHeight = 4.5f;

    // Samples a metre apart, by squares of the ground that are wider than the road.
    constexpr float Square = 10;
    // Rounds down instead of cutting off the fraction, so squares keep their size around zero: x =
    // 3 lies in square 0 and x = -3 in square -1. A plain cast would put both in 0.
    const auto squareOf = [](Vec3 at) {
        return std::pair{static_cast<int>(std::floor(at.x / Square)), static_cast<int>(std::floor(at.z / Square))};
    };
    // The distance is stored beside each sample only to say in a failure where along the track it
    // happened.
    std::map<std::pair<int, int>, std::vector<std::pair<float, TrackSample>>> samples;
    for (float distance = 0; distance < track.FullTrackDistance(); distance += 1) {
        const TrackSample sample = *track.TryGetInterpolatedSampleAtDistance(distance);
        samples[squareOf(sample.position)].emplace_back(distance, sample);
    }

    size_t checked = 0;
    for (const Ref<Renderer>& renderer : environment->GetComponentsInChildren<Renderer>()) {
        ASSERT_TRUE(renderer->GetMesh()) << renderer->GetObject().Name();
        const Pose pose = renderer->GetObject().WorldPose();
        const Mat4 toWorld = Math::Transform(pose.position, pose.rotation, pose.scale);
        for (const Mesh::Vertex& vertex : renderer->GetMesh()->vertices) {
            // The fourth component of 1 makes the matrix apply the object's position as well as
            // its rotation and scale.
            const Vec3 at = toWorld * Vec4(vertex.position, 1);
            const auto [x, z] = squareOf(at);
            ++checked;
            // A vertex near the border of its square can stand over road sampled in the next one:
            // x = 10.2 is in square 1, a sample at 9.9 in square 0. Looking at the eight
            // neighbours too finds such pairs.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    // Looks the square up without creating it, so scenery far from the road adds
                    // no empty entries.
                    const auto found = samples.find({x + dx, z + dz});
                    if (found == samples.end())
                        continue;
                    for (const auto& [distance, sample] : found->second) {
                        // The offset is split along the sample's own axes, so height means height
                        // above the road surface even where the road is banked or upside down.
                        // Samples are a metre apart, so half a metre each way along the road
                        // leaves no gap between them.
                        const Vec3 offset = at - sample.position;
                        const float up = glm::dot(offset, sample.normal);
                        ASSERT_FALSE(std::abs(glm::dot(offset, sample.direction)) <= 0.5f &&
                                     std::abs(glm::dot(offset, sample.right())) < halfRoad && up > 0 &&
                                     up < clearHeight)
                            << renderer->GetObject().Name() << " stands on the road at " << distance << " m, " << up
                            << " m above it and " << glm::dot(offset, sample.right()) << " m across";
                    }
                }
            }
        }
    }
    // Without this the test would pass if the environment had loaded no geometry.
    EXPECT_GT(checked, 10000u);
}

// Both track tests run once for each of these names.
INSTANTIATE_TEST_SUITE_P(, TrackLookTest, testing::Values("VastwayRace1", "VastwayRace2", "VastwayRace3"));

} // namespace
} // namespace Testing
