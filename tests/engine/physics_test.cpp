/*
 * Checks the rigid body simulation by placing boxes and balls, letting time run and reading where
 * they end up. A component that listens to physics records the names and impact speeds its object
 * meets. Simulation is a global switch that the fixture turns on before each test and off after
 * it. Objects from one round are destroyed, and a step taken, before the same spot is used again.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

/// Writes down what its object meets.
class Witness : public Component, public PhysicsListener {
public:
    void OnTriggerEnter(Collider& other) override { triggers.push_back(other.GetObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        // A contact and its speed are added together, so equal indexes in the two lists belong to
        // the same collision.
        contacts.push_back(collision.collider->GetObject().Name());
        speeds.push_back(glm::length(collision.relativeVelocity));
    }

    std::vector<std::string> triggers;
    std::vector<std::string> contacts;
    std::vector<float> speeds;
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { Physics::SetAutoSimulation(true); }
    // The switch is static and would outlive the test, so it is put back for whatever runs next in
    // the process.
    void TearDown() override { Physics::SetAutoSimulation(false); }

    // Without a Rigidbody the box is fixed scenery that others collide with; with one it falls and
    // can be pushed.
    Ref<SceneObject> Box(std::string name, Vec3 at, Vec3 size, bool moving) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetPosition(at);
        object->AddComponent<BoxCollider>()->size = size;
        if (moving)
            object->AddComponent<Rigidbody>();
        return object;
    }

    // Gravity stays on for the ball unless the test turns it off.
    Ref<SceneObject> Ball(Vec3 at, Vec3 velocity) {
        const Ref<SceneObject> object = SceneObject::Create("Ball");
        object->SetPosition(at);
        object->AddComponent<SphereCollider>()->radius = 0.25f;
        object->AddComponent<Rigidbody>()->SetVelocity(velocity);
        return object;
    }
};

TEST_F(PhysicsTest, AStackOfBoxesSettlesOnTheGroundAndStaysStacked) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    std::vector<Ref<SceneObject>> stack;
    // The ground's top is at y = 0 and crates start 1.01 apart, so small gaps must close. The top
    // crate starts at 3.53 and has to come to rest at 3.5.
    for (int level = 0; level < 4; ++level)
        stack.push_back(Box("Crate", {0, 0.5f + level * 1.01f, 0}, Vec3(1), true));
    StepSeconds(6);
    for (int level = 0; level < 4; ++level) {
        EXPECT_NEAR(stack[level]->Position().y, 0.5f + level, 0.05f) << level;
        EXPECT_NEAR(stack[level]->Position().x, 0, 0.05f) << level;
        EXPECT_LT(stack[level]->GetComponent<Rigidbody>()->Speed(), 0.05f) << level;
    }
}

TEST_F(PhysicsTest, FastBodiesStopAtThinWallsAndTellWhatTheyHitAndHowHard) {
    // At 100 units a second a ball covers 1 unit in a hundredth of a second, ten times the wall's
    // thickness. Looking for overlaps only at separate moments could miss the wall altogether.
    for (const float speed : {20.0f, 60.0f, 100.0f}) {
        const Ref<SceneObject> wall = Box("Wall", {0, 0, 10}, {10, 10, 0.1f}, false);
        const Ref<SceneObject> ball = Ball({0, 0, 0}, {0, 0, speed});
        ball->GetComponent<Rigidbody>()->useGravity = false;
        const Ref<Witness> witness = ball->AddComponent<Witness>();
        StepSeconds(1);
        EXPECT_LT(ball->Position().z, 10) << speed;
        // Exactly one contact is expected, and the assertion also guards speeds[0] below.
        ASSERT_EQ(witness->contacts, std::vector<std::string>{"Wall"}) << speed;
        EXPECT_NEAR(witness->speeds[0], speed, speed * 0.05f);
        Destroy(wall);
        Destroy(ball);
        // Lets the removal finish, so that the next ball does not meet the old wall or ball.
        Step();
    }
}

TEST_F(PhysicsTest, AThinTriggerHearsEachFastBodyThatCrossesItOnceAndTheBodyHearsTheTrigger) {
    const Ref<SceneObject> hoop = Box("Hoop", {0, 0, 10}, {2, 2, 0.05f}, false);
    hoop->GetComponent<BoxCollider>()->isTrigger = true;
    const Ref<Witness> hoopWitness = hoop->AddComponent<Witness>();
    std::vector<Ref<Witness>> balls;
    for (const float speed : {20.0f, 100.0f}) {
        const Ref<SceneObject> ball = Ball({0, 0, 0}, {0, 0, speed});
        // At speed 20 the ball needs half a second to reach the hoop. A fall at 9.81 would take it
        // about 1.2 down by then, past the hoop's lower edge at -1.
        ball->GetComponent<Rigidbody>()->useGravity = false;
        // The balls are not destroyed in the loop, because their witnesses are read after it.
        balls.push_back(ball->AddComponent<Witness>());
        StepSeconds(1);
        EXPECT_GT(ball->Position().z, 10) << "a trigger stops nothing";
    }
    EXPECT_EQ(hoopWitness->triggers, (std::vector<std::string>{"Ball", "Ball"}));
    for (const Ref<Witness>& ball : balls)
        EXPECT_EQ(ball->triggers, std::vector<std::string>{"Hoop"});
}

TEST_F(PhysicsTest, FrozenAxesStayPutAndAKinematicBodyReadsAsStill) {
    const Ref<SceneObject> ball = Ball({0, 5, 0}, {3, 0, 0});
    const Ref<Rigidbody> body = ball->GetComponent<Rigidbody>();
    // Gravity is still on, so only the frozen Y axis keeps the ball at height 5, while X stays
    // free and covers 3 units in the second.
    body->SetConstraints(FreezePositionY | FreezeRotation);
    StepSeconds(1);
    EXPECT_NEAR(ball->Position().y, 5, 1e-3f);
    EXPECT_NEAR(ball->Position().x, 3, 0.1f);
    body->SetKinematic(true);
    // The body was moving at about 3 a moment ago; once kinematic it reports zero and holds its
    // exact position.
    EXPECT_EQ(body->Velocity(), Vec3(0));
    const Vec3 held = ball->Position();
    StepSeconds(1);
    EXPECT_EQ(ball->Position(), held);
}

TEST_F(PhysicsTest, NothingMovesWhileSimulationIsOffAndTheSameThrowLandsTheSameWay) {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100}, false);
    // Switched off before the ball exists, so that not a single step can move it and the position
    // can be compared exactly.
    Physics::SetAutoSimulation(false);
    const Ref<SceneObject> still = Ball({0, 3, 0}, {0, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(still->Position(), Vec3(0, 3, 0));
    Destroy(still);
    Physics::SetAutoSimulation(true);

    std::vector<Vec3> landings;
    for (int run = 0; run < 2; ++run) {
        const Ref<SceneObject> thrown = Box("Crate", {0, 1, 0}, Vec3(0.5f), true);
        thrown->GetComponent<Rigidbody>()->SetVelocity({4, 6, 9});
        thrown->GetComponent<Rigidbody>()->SetAngularVelocity({1, 2, 0});
        StepSeconds(3);
        landings.push_back(thrown->Position());
        Destroy(thrown);
        Step();
    }
    // Shows that the crate really flew; two crates that never moved would also pass the comparison
    // below.
    EXPECT_GT(landings[0].z, 5);
    // Compared without tolerance: the same start must give the same floats, bit for bit in effect,
    // whatever was simulated before.
    EXPECT_EQ(landings[0], landings[1]);
}

} // namespace
} // namespace Testing
