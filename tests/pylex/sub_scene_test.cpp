/*
 * Checks how a sub-scene's render layer reaches its objects, its mask and its camera. The cases
 * initialise a PylexSubScene from behaviours in one shared prefab, read the results, and release
 * the scenes with DeInit at the end.
 */
#include "engine/cameras/camera.h"
#include "pylex/core/pylex_sub_scene.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

using PylexSubSceneTest = GameTest;

TEST_F(PylexSubSceneTest, AKnownRenderLayerIsAppliedToItsObjectsAndCameraAndNoOtherIs) {
    const Ref<SceneObject> scenes = Show("pylex/SubScenes");
    const auto subScene = [&](std::string_view name) {
        PylexSubScene scene;
        scene.Init(scenes->FindChild(name)->GetComponent<PylexSubSceneBehaviour>(), true);
        return scene;
    };
    PylexSubScene layered = subScene("layered");
    EXPECT_EQ(layered.RenderLayer(), 5);
    EXPECT_EQ(layered.RenderLayerMask(), 1 << 5);
    EXPECT_EQ(scenes->FindChild("layered/layeredProp")->Layer(), 5);
    EXPECT_EQ(layered.Behaviour()->Camera()->cullingMask, 1u << 5);

    PylexSubScene unknown = subScene("unknown");
    EXPECT_EQ(unknown.RenderLayer(), -1);
    // Bit 31 is the sign bit of a 32-bit int, so the mask is compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(unknown.RenderLayerMask()), 1u << 31);
    // The bit 31 mask is not passed on: with an unknown layer the camera keeps drawing all layers
    // and the root stays on layer 0.
    EXPECT_EQ(unknown.Behaviour()->Camera()->cullingMask, ~0u);
    EXPECT_EQ(unknown.RootObject()->Layer(), 0);

    PylexSubScene plain = subScene("plain");
    EXPECT_EQ(plain.RenderLayer(), 0);
    EXPECT_EQ(plain.RenderLayerMask(), 0);

    plain.SetActive(false);
    EXPECT_FALSE(plain.RootObject()->ActiveSelf());
    plain.SetActive(true);
    EXPECT_TRUE(plain.RootObject()->ActiveSelf());
    for (PylexSubScene* scene : {&layered, &unknown, &plain})
        scene->DeInit();
}

} // namespace
} // namespace Testing
