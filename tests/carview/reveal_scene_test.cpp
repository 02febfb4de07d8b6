/*
 * Loads the car reveal scene on top of the running front end, then checks that it shows a car with
 * its wheels and name, plays its animation and takes its manager away when unloaded. SetUp waits
 * for the manager's instance because the test dereferences it at once.
 */
#include "app/core/application_behaviour.h"
#include "carview/factory/car_wheels_controller.h"
#include "carview/showroom/car_reveal_scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "gamedata/inventory/player_inventory.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

/// The stand-alone reveal scene, loaded beside the front end.
class RevealSceneTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        WaitForScreen(ScreenEnums::HOME);
        const auto loading = Scenes::LoadAsync("CarReveal", LoadMode::Additive);
        StepUntil("the reveal scene", [] { return static_cast<bool>(CarRevealSceneManager::instance()); });
    }
};

TEST_F(RevealSceneTest, ShowsTheCarWithItsCardAndCollectionAndGoesWithItsScene) {
    CarRevealSceneManager& reveal = *CarRevealSceneManager::instance();
    const CarData car = PlayerInventory::GetAllCarData({.IsInstance = true}).front();
    reveal.InitScene(car.Instance());
    Run(reveal.LoadScene(car));
    const Ref<SceneObject> anchor = SceneObject::Find("CarAnchor");
    // Exactly one child: the car was put under the anchor, and not twice.
    ASSERT_EQ(anchor->Children().size(), 1u);
    EXPECT_TRUE(anchor->Children().front()->FindChild(CarWheelConsts::WheelRootName));
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::StrCaseEq(car.ModelShortName())));

    const double before = Time::Now();
    Run(reveal.PlayAnimation());
    // Measured on the engine's clock: one second, give or take 0.05 for whole steps.
    EXPECT_NEAR(Time::Now() - before, 1, 0.05);

    const auto unloading = Scenes::UnloadAsync("CarReveal");
    StepUntil("the scene to go", [] { return !CarRevealSceneManager::instance(); });
}

} // namespace
} // namespace Testing
