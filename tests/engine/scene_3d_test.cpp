/*
 * Tests the 3D side of the engine: meshes and their file format, cameras, timelines, trails and
 * particles. The mesh tests need no game, while the others show a prepared view, change its
 * components and step frames before they read positions or meshes. Many checks depend on elapsed
 * time, so the steps between them are part of the test.
 */
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/particles.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.1f;
}

TEST(MeshTest, PrimitivesFaceOutwardsAlsoWhenMirrored) {
    for (const char* name : {"box", "sphere", "cylinder", "cone"}) {
        Mesh mesh = *Mesh::Primitive(name);
        // Adds a copy mirrored in x. Mirroring reverses the winding of triangles, so Add has to
        // turn them back or the copy would face inwards.
        mesh.Add(*Mesh::Primitive(name), Math::Transform({}, Math::Euler({0, 30, 0}), {-1, 2, 1}));
        int inward = 0;
        for (size_t at = 0; at < mesh.parts[0].size(); at += 3) {
            const auto corner = [&](size_t offset) { return mesh.vertices[mesh.parts[0][at + offset]]; };
            const Vec3 a = corner(0).position;
            // The shapes surround the origin, so an outward face has a normal that points away
            // from it, the same way as its corner a. A negative product counts as inward, with a
            // little room for rounding.
            inward += glm::dot(glm::cross(corner(1).position - a, corner(2).position - a), a) < -1e-6f;
            inward += glm::dot(corner(0).normal, a) <= 0;
        }
        EXPECT_EQ(inward, 0) << name;
    }
}

TEST(MeshTest, AFileIsReadBackWholeOrRefused) {
    Mesh mesh;
    mesh.AddBox({{-1, 0, 2}, {1, 3, 4}}, {}, 1);
    Bytes file = mesh.Encode();
    EXPECT_EQ(Mesh::Decode(file).parts, mesh.parts);
    EXPECT_EQ(Mesh::Decode(file).GetBounds().Size(), Vec3(2, 3, 2));
    // One byte short must be refused rather than read past the end; below, a file of full length
    // with a damaged last byte is refused as well.
    EXPECT_THROW(Mesh::Decode({file.begin(), file.end() - 1}), LoadError);
    file.back() = 0xFF;
    EXPECT_THROW(Mesh::Decode(file), LoadError);
}

class RigTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rig = Show("rendering/Rig");
    }

    template <class T>
    Ref<T> Get(std::string_view name) {
        return rig->FindChild(name)->GetComponent<T>();
    }

    Vec3 Eye() const { return rig->FindChild("camera")->Position(); }

    Ref<SceneObject> rig;
};

TEST_F(RigTest, TheCameraOrbitsAndThenBlendsToAHigherPriority) {
    EXPECT_THAT(Eye(), IsAt(Vec3(0, 2, -6)));
    Get<FreeLookCamera>("orbit")->xAxis.inputValue = 1;
    Step(3);
    // The axis turns for as long as its input is set, so it is cleared to stop the orbit. By now
    // the camera has gone a quarter of the way round, still 6 away from the axis and at height 2.
    Get<FreeLookCamera>("orbit")->xAxis.inputValue = 0;
    EXPECT_THAT(Eye(), IsAt(Vec3(-6, 2, 0)));
    EXPECT_FALSE(Get<Renderer>("near")->culledByDetail);

    // Raising the priority is enough to hand over the view. The blend takes time: it is looked at
    // after one second and has arrived after 2.1.
    Get<VirtualCamera>("side")->priority = 50;
    StepSeconds(1);
    EXPECT_NEAR(Get<Camera>("camera")->fieldOfView, 40, 1);
    StepSeconds(1.1);
    EXPECT_THAT(Eye(), IsAt(Vec3(10, 0, 0)));
    // From 10 away the detailed object is culled and its distant version is shown in its place.
    EXPECT_TRUE(Get<Renderer>("near")->culledByDetail && !Get<Renderer>("near/far")->culledByDetail);
}

TEST_F(RigTest, ARayThroughTheMiddleOfTheScreenHitsWhatTheCameraLooksAt) {
    const Ref<BoxCollider> collider = rig->FindChild("near")->AddComponent<BoxCollider>();
    collider->GetObject().SetLocalScale(Vec3(3));
    const Ref<Camera> camera = Get<Camera>("camera");
    const auto hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::ScreenSize() / 2.0f));
    ASSERT_TRUE(hit);
    // Scaled by 3, the box has its front at z = -1.5. The line from (0, 2, -6) to the origin is at
    // height 2 * 1.5 / 6 = 0.5 there.
    EXPECT_THAT(hit->point, IsAt(Vec3(0, 0.5f, -1.5f)));
    EXPECT_FALSE(BoxCollider::Raycast(camera->ScreenPointToRay({0, 0})));
}

TEST_F(RigTest, ATimelineDrivesItsBindingsAndMayBeRestartedWhenItStops) {
    const Ref<PlayableDirector> director = Get<PlayableDirector>("prop");
    const Ref<SceneObject> car = SceneObject::Create("car");
    int stops = 0;
    // The handler starts the director again from inside its own stop notice, but only the first
    // time; otherwise the final Stop would never hold.
    director->Stopped.Add(this, [&](PlayableDirector& stopped) {
        if (++stops == 1)
            stopped.Play(stopped.GetTimeline(), PlayableDirector::WrapMode::Loop);
    });
    director->SetBinding("Car", car);
    director->Play();
    StepSeconds(0.7);
    // The car moves 4 units a second: 0.7 s gives 2.8, and the end position of 8 is reached after
    // 2 s.
    EXPECT_THAT(car->Position(), IsAt(Vec3(0, 0, 2.8f)));
    EXPECT_EQ(Get<ParticleSystem>("sparks")->Count(), 12u);
    StepSeconds(0.5);
    EXPECT_EQ(Get<ParticleSystem>("sparks")->Count(), 0u);
    EXPECT_THAT(Eye(), IsAt(Vec3(10, 0, 0)));

    StepSeconds(5);
    // The second run loops, so five more seconds bring no further stop.
    EXPECT_EQ(stops, 1);
    // Moving the time alone poses nothing; Evaluate applies the final pose before Stop ends the
    // loop.
    director->time = director->Duration();
    director->Evaluate();
    director->Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_THAT(car->Position(), IsAt(Vec3(0, 0, 8)));
    EXPECT_FALSE(rig->FindChild("sparks")->ActiveSelf());
}

TEST_F(RigTest, ATrailSpansTheRecentPathAndThenFades) {
    const Ref<TrailRenderer> trail = Get<TrailRenderer>("trail");
    for (int frame = 1; frame <= 60; ++frame) {
        trail->GetObject().SetPosition({0, 0, frame});
        Step();
    }
    // The head is at z = 60 and the tail about 30 frames behind it, give or take one frame's unit
    // of travel.
    EXPECT_NEAR(trail->WorldBounds().min.z, 30, 1.1f);
    trail->emitting = false;
    StepSeconds(0.6);
    EXPECT_FALSE(trail->GetMesh());
}

using SprayTest = GameTest;

TEST_F(SprayTest, SpraysThatLookAlikeAreDrawnAsOneMeshFarthestFirst) {
    const Ref<SceneObject> sprays = Show("rendering/Sprays");
    const auto spray = [&](std::string_view name) { return sprays->FindChild(name)->GetComponent<ParticleSystem>(); };
    const Ref<ParticleBatch> batch = ParticleBatch::Create(sprays);
    ASSERT_TRUE(batch->Join(*spray("near")));
    ASSERT_TRUE(batch->Join(*spray("far")));
    // The batch takes only sprays that are drawn the same way, so a refusal leaves this one to
    // draw its own mesh.
    EXPECT_FALSE(batch->Join(*spray("glow"))) << "it glows, where the others cover";
    EXPECT_EQ(batch->GetObject().GetPeer()->Get("blend"), Value("alpha"));
    Step();

    // The first corner of the first and of the last triangle.
    const auto ends = [&] {
        const Mesh& mesh = *batch->GetMesh();
        return std::pair(mesh.vertices[mesh.parts[0].front()].position.z,
                         mesh.vertices[mesh.parts[0].back()].position.z);
    };
    ASSERT_TRUE(batch->GetMesh());
    // A particle is a square of 4 vertices and 2 triangles. The near spray has 5 and the far one
    // 3, which makes 32 vertices and 48 indices.
    EXPECT_EQ(batch->GetMesh()->vertices.size(), 4u * (5 + 3));
    EXPECT_EQ(batch->GetMesh()->parts[0].size(), 6u * (5 + 3));
    EXPECT_THAT(ends(), testing::Pair(testing::FloatNear(6, 1e-4f), testing::FloatNear(2, 1e-4f)));
    EXPECT_FALSE(spray("near")->GetMesh() || spray("far")->GetMesh());
    EXPECT_TRUE(spray("glow")->GetMesh());

    const Ref<SceneObject> camera = sprays->FindChild("camera");
    // From the other side the order has to turn round, so it must be sorted anew by the camera's
    // present position and not kept from the first frame.
    camera->SetPosition({0, 0, 8});
    camera->SetRotation(Math::Euler({0, 180, 0}));
    Step();
    EXPECT_THAT(ends(), testing::Pair(testing::FloatNear(2, 1e-4f), testing::FloatNear(6, 1e-4f)))
        << "seen from behind";

    // A destroyed spray must leave the batch by itself, so that only the far spray's 3 particles
    // remain.
    Destroy(sprays->FindChild("near"));
    Step();
    EXPECT_EQ(batch->GetMesh()->vertices.size(), 4u * 3);
    Destroy(Ref<SceneObject>(&batch->GetObject()));
    Step();
    ASSERT_TRUE(spray("far")->GetMesh()) << "without its batch, a spray draws itself again";
    EXPECT_EQ(spray("far")->GetMesh()->vertices.size(), 4u * 3);
}

} // namespace
} // namespace Testing
