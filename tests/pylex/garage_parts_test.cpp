/*
 * Checks the parts the garage is built from, each on its own and against one small scene: the slot
 * that swaps a car for its placeholder, the wheel controller, the view over an animator and the
 * robot arm. The slot and the wheel controller work together, since swapping a car in or resetting
 * the slot makes the controller look up body and wheels afresh. Arm and animator view are updated
 * by hand with chosen times, so their results can be worked out exactly.
 */
#include "engine/animation/animator.h"
#include "engine/rendering/renderer.h"
#include "pylex/garage/pylex_animator_controller.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/garage/pylex_car_wheels_controller_behaviour.h"
#include "pylex/garage/pylex_robot_arm.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

class PylexGaragePartsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Show("pylex/GarageParts");
    }
    Ref<SceneObject> Object(std::string_view name) const { return scene->FindChild(name); }
    Ref<PylexCarRootReplaceBehaviour> Slot() const {
        return Object("slot")->GetComponent<PylexCarRootReplaceBehaviour>();
    }

    Ref<SceneObject> scene;
};

// Each axis is compared by itself with a tolerance of 0.0001, which absorbs the rounding of
// chained transforms.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PylexGaragePartsTest, ASwappedInCarTakesThePlaceholdersNameAndPlaceUntilTheSlotIsReset) {
    const Ref<PylexCarRootReplaceBehaviour> slot = Slot();
    const Ref<SceneObject> placeholder = Object("slotParent")->Child(0);
    const Ref<SceneObject> car = Object("car");
    Ref<SceneObject> held;
    // Compare the call after Reset below: it returns true with a null car. The result therefore
    // tells whether the slot has been used, and held tells whether there is a car.
    EXPECT_FALSE(slot->TryGetCarObject(0, held)) << "nothing is held before the first swap";

    ASSERT_TRUE(slot->TrySwapInCarObject(car));
    EXPECT_EQ(car->Name(), "CarRoot");
    // The placeholder's name is put in brackets while the car bears it, so one object at a time is
    // called "CarRoot".
    EXPECT_EQ(placeholder->Name(), "[CarRoot]");
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_EQ(car->Parent(), Object("slotParent"));
    ExpectNear(car->LocalPosition(), placeholder->LocalPosition());
    EXPECT_EQ(slot->GetCarObject(), car);
    EXPECT_FALSE(slot->TrySwapInCarObject(Object("bareCar"))) << "an occupied slot refuses a second car";
    // The index picks a placeholder. This slot has just number 0, so 1 is refused whatever the
    // slot holds.
    EXPECT_FALSE(slot->TrySwapInCarObject(Object("bareCar"), 1)) << "there is no second placeholder";

    slot->Reset();
    EXPECT_EQ(placeholder->Name(), "CarRoot");
    EXPECT_TRUE(slot->TryGetCarObject(0, held));
    EXPECT_FALSE(held);
    // A reference turns false once its object is destroyed, so this shows that the car outlives
    // the reset. The owner has to destroy it, or call DestroyCarObjectsAndReset as below.
    EXPECT_TRUE(car) << "a reset destroys nothing";

    ASSERT_TRUE(slot->TrySwapInCarObject(car));
    slot->DestroyCarObjectsAndReset();
    // The destruction takes effect with the frame, so the reference is checked after a step.
    Step();
    EXPECT_FALSE(car);
}

TEST_F(PylexGaragePartsTest, TheWheelsControllerTiltsTheBodyAboutTheRearLeftWheelAndLiftsTheFrontLeftOne) {
    const Ref<SceneObject> car = Object("car");
    ASSERT_TRUE(Slot()->TrySwapInCarObject(car));
    const auto wheels = Object("slotParent")->GetComponent<PylexCarWheelsControllerBehaviour>();
    const Ref<SceneObject> body = car->FindChild("CarChildRoot");
    ASSERT_TRUE(body);
    EXPECT_EQ(wheels->CarChildRoot(), body);
    EXPECT_EQ(body->FindChild("Wheels/wheel_FL_camber"), wheels->Wheels()[0].Transform);
    // Cambers 0.3 up on a wheel root scaled 100: a radius of 0.3 x 100 in the wheel root's own units.
    const float radius = 0.003f * 100;
    ExpectNear(wheels->Wheels()[2].WorldRootToCenter, Vec3(0.4f, 0.3f, -0.6f));
    // The contact point lies one radius below the centre: 0.3 - 0.3 = 0, so the wheel touches the
    // ground. Wheel 2 is the rear left one.
    ExpectNear(wheels->Wheels()[2].WorldRootToContact, Vec3(0.4f, 0.3f - radius, -0.6f));
    // The tilt turns about the centre of the rear left wheel, so the delta equals its
    // WorldRootToCenter.
    ExpectNear(wheels->GetRotationDelta(), Vec3(0.4f, 0.3f, -0.6f));
    Step();
    // The wheel rests at 0.003 and is lifted by 0.25 in its parent's units, giving 0.253. The lift
    // needs a frame; the swap alone does not apply it.
    EXPECT_NEAR(body->FindChild("Wheels/wheel_FL_camber")->LocalPosition().y, 0.003f + 0.25f, 1e-5f);

    Slot()->Reset();
    // Any height above 0.1 would mean that the lift was left on the car after it had gone from the
    // slot; at rest it is 0.003.
    EXPECT_FALSE(car->FindChild("CarChildRoot/Wheels/wheel_FL_camber")->LocalPosition().y > 0.1f)
        << "the wheel goes back to where it was";
    // The wheel entries stay in the list after a reset; it is their transforms that are cleared.
    for (const auto& wheel : wheels->Wheels())
        EXPECT_FALSE(wheel.Transform) << "a placeholder without wheels leaves no wheel of the last car";
}

TEST_F(PylexGaragePartsTest, ACarThatDrawsItsOwnMeshGetsABodyRootOnce) {
    const Ref<SceneObject> car = Object("bareCar");
    // Read before the swap, because the car loses its own renderer when the mesh moves to the body
    // root.
    const auto mesh = car->GetComponent<Renderer>()->GetMesh();
    ASSERT_TRUE(Slot()->TrySwapInCarObject(car));
    Step();
    const Ref<SceneObject> body = car->FindChild("CarChildRoot");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetComponent<Renderer>()->GetMesh(), mesh);
    EXPECT_FALSE(car->GetComponent<Renderer>());
    // Children move along with the mesh, so the badge is found under the body root and keeps its
    // place on the car.
    EXPECT_TRUE(car->FindChild("CarChildRoot/Badge"));
    for (const auto& wheel : Object("slotParent")->GetComponent<PylexCarWheelsControllerBehaviour>()->Wheels())
        EXPECT_FALSE(wheel.Transform) << "a car without wheels has none to lift";

    Slot()->Reset();
    ASSERT_TRUE(Slot()->TrySwapInCarObject(car));
    // Without the check for an existing body root, the second swap would wrap the car again and
    // add another level.
    EXPECT_EQ(car->ChildCount(), 1) << "a car with a body root keeps its structure";
}

TEST_F(PylexGaragePartsTest, TheAnimatorViewFollowsRegisteredStatesIgnoringTheirCase) {
    PylexAnimatorController controller;
    controller.Init(Object("arm")->GetComponent<Animator>(), 1);
    EXPECT_TRUE(controller.TryRegisterAnimationState("Reach", 0));
    // Same state in another case, so it counts as already registered.
    EXPECT_FALSE(controller.TryRegisterAnimationState("REACH", 0));
    EXPECT_FALSE(controller.TryRegisterAnimationState("Spin", 1)) << "the arm's controller has one layer";
    EXPECT_TRUE(controller.TryRegisterAnimationState("Spin", 0));
    EXPECT_FALSE(controller.TryPlayAnimationState("Idle", 0)) << "an unregistered state is not played";

    ASSERT_TRUE(controller.TryPlayAnimationState("reach", 0));
    EXPECT_TRUE(controller.IsAnimationStatePlaying("Reach", 0));
    EXPECT_FALSE(controller.IsAnimationStateAtEnd("Reach", 0));
    StepSeconds(0.5);
    // An update of 0 adds no time; it lets the view read the animator again after the frames
    // stepped above.
    controller.Update(0);
    EXPECT_NEAR(controller.GetAnimationStateNormalisedTime("Reach", 0), 0.5f, 0.05f);
    StepSeconds(0.6);
    controller.Update(0);
    // The clip has run for 1.1 seconds. At 0.5 seconds it was half way, so its length is about one
    // second and it has passed its end.
    EXPECT_TRUE(controller.IsAnimationStateAtEnd("Reach", 0));

    ASSERT_TRUE(controller.TryCrossFadeToAnimationState("Spin", 0.2f, 0));
    // 0.6 seconds outlast the 0.2 of the fade, so Spin is the current state and Reach no longer
    // is.
    StepSeconds(0.6);
    controller.Update(0);
    EXPECT_TRUE(controller.IsAnimationStateAtEnd("Spin", 0)) << "a loop is at its end from its first pass on";
    EXPECT_FALSE(controller.IsAnimationStatePlaying("Reach", 0));
    EXPECT_EQ(controller.GetAnimationStateNormalisedTime("Reach", 0), 0) << "a state not current has time 0";
    EXPECT_FALSE(controller.IsAnimationStateAtEnd("Reach", 0));
    controller.DeInit();
}

TEST_F(PylexGaragePartsTest, AnArmGlidesItsAimLocatorToATargetAtItsOwnSpeed) {
    PylexRobotArmController arm;
    arm.Init(Object("arm")->GetComponent<PylexRobotArmBehaviour>(), 1);
    const Ref<SceneObject> root = Object("arm")->Child(0);
    const Vec3 start = root->Position();
    // The target is meant for the aim locator, which sits 1 above the root. Taking that offset
    // away leaves 0.5 along x for the root to travel.
    arm.TargetHandAimWorldPosition(start + Vec3(0, 1, 0) + Vec3(0.5f, 0, 0));
    arm.Update(0);
    EXPECT_TRUE(arm.Transitioning()) << "no time, no movement";
    ExpectNear(root->Position(), start);
    arm.Update(0.25f);
    // A quarter of a second moves it 0.25, so the speed is one unit a second.
    ExpectNear(root->Position(), start + Vec3(0.25f, 0, 0));
    // The step could cover 0.3 but just 0.25 is left; the arm stops on the target and does not
    // overshoot.
    arm.Update(0.3f);
    EXPECT_FALSE(arm.Transitioning()) << "a target within one step is reached in that frame";
    ExpectNear(root->Position(), start + Vec3(0.5f, 0, 0));
    arm.Reset();
    // After a reset the way back takes no time: an update of 0 already puts the root at its start.
    arm.Update(0);
    ExpectNear(root->Position(), start);

    PylexRobotArmController::JointData joint;
    EXPECT_TRUE(arm.TryGetJointData("rotatearm", joint));
    ExpectNear(joint.OriginalLocalPosition, Vec3(0, 0.5f, 0));
    EXPECT_FALSE(arm.TryGetJointData("ExtendRotation1", joint)) << "a joint without a transform is never found";
    // The lookup that found "rotatearm" had filled joint, so a failed lookup must clear it and not
    // leave the old joint behind.
    EXPECT_FALSE(joint.Transform);
    arm.DeInit();
}

TEST_F(PylexGaragePartsTest, AHandHoldsOneObjectAndIsFreeAgainOnceItIsRemoved) {
    PylexRobotArmController arm;
    arm.Init(Object("arm")->GetComponent<PylexRobotArmBehaviour>(), 1);
    const Ref<SceneObject> wheel = SceneObject::Create("wheel");
    wheel->SetPosition(Vec3(3, 2, 1));
    ASSERT_TRUE(arm.TryAttachTransformToHand(wheel));
    // Attaching makes the wheel a child of the arm but keeps its place in the world, so it does
    // not jump to the hand.
    ExpectNear(wheel->Position(), Vec3(3, 2, 1));
    EXPECT_TRUE(wheel->IsWithin(*Object("arm")));
    EXPECT_FALSE(arm.TryAttachTransformToHand(SceneObject::Create("other")));
    Ref<SceneObject> removed;
    ASSERT_TRUE(arm.TryRemoveAttachedTransform(removed));
    EXPECT_EQ(removed, wheel);
    // The hand has already let go, so destroying the object leaves no trace in it and the next one
    // can be attached.
    Destroy(removed);
    EXPECT_FALSE(arm.TryRemoveAttachedTransform(removed));
    EXPECT_TRUE(arm.TryAttachTransformToHand(SceneObject::Create("next")));
    arm.DeInit();
}

} // namespace
} // namespace Testing
