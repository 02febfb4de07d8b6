#include "audio/audio_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "minigames/slingshot/game_mode_jumps.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;

/// A push volume high in an empty world: bodies thrown along -x fall through it half a second later.
class SlingshotTriggerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        // The pad sounds as in the arcade, whose banks the front end lacks.
        StepUntil("the audio manager", [] { return static_cast<bool>(AudioManager::instance()); });
        AudioManager::instance()->LoadAudioBanksForSection(AudioManager::AudioBankSection::Gameplay);
        Step(3);
        Physics::SetAutoSimulation(true);
        pad = SceneObject::Create("Pad");
        pad->SetPosition({0, 20, 0});
        pad->AddComponent<BoxCollider>()->size = {2, 2, 2};
        trigger = pad->AddComponent<SlingshotTrigger>();
        trigger->_applyAForce._force = {0, 8, 0};
    }
    void TearDown() override {
        Physics::SetAutoSimulation(false);
        GameTest::TearDown();
    }

    /// A body that comes along -x at 10 units a second and reaches the pad after half a second.
    Ref<Rigidbody> Flyer(bool isCar) {
        const Ref<SceneObject> object = SceneObject::Create(isCar ? "Car" : "Crate");
        object->SetPosition({5, 21, 0});
        object->AddComponent<BoxCollider>()->size = Vec3(0.5f);
        const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
        if (isCar)
            object->AddComponent<SlingshotCar>();
        body->SetVelocity({-10, 0, 0});
        return body;
    }

    Ref<SceneObject> pad;
    Ref<SlingshotTrigger> trigger;
};

TEST_F(SlingshotTriggerTest, TheFirstCarInIsPushedOnceAndAnythingElseSpendsThePadToo) {
    // After a second of falling, a body has gained 9.81 units a second downward; the push took 8 of them back.
    const Ref<Rigidbody> car = Flyer(true);
    StepSeconds(1);
    EXPECT_TRUE(trigger->Triggered());
    EXPECT_NEAR(car->Velocity().y, 8 - 9.81f, 0.3f) << "pushed up once";
    EXPECT_NEAR(car->Velocity().x, -10, 0.5f) << "the pad is a volume, not a wall";

    const Ref<Rigidbody> second = Flyer(true);
    StepSeconds(1);
    EXPECT_NEAR(second->Velocity().y, -9.81f, 0.3f) << "spent";

    trigger->ResetTrigger();
    const Ref<Rigidbody> crate = Flyer(false);
    StepSeconds(1);
    EXPECT_TRUE(trigger->Triggered()) << "a crate spends it";
    EXPECT_NEAR(crate->Velocity().y, -9.81f, 0.3f) << "but is not pushed";
}

TEST_F(SlingshotTriggerTest, DragTakesAShareOfTheCarsSpeedOff) {
    trigger->_applyAForce = {};
    trigger->_applyAForce._minDragPercent = 50;
    trigger->_applyAForce._maxDragPercent = 51;
    const Ref<Rigidbody> car = Flyer(true);
    StepSeconds(1);
    EXPECT_NEAR(car->Velocity().x, -5, 0.5f);
}

} // namespace
} // namespace Testing
