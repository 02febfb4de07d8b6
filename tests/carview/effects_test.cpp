/*
 * Tests camera post-processing, quality settings and animated scenery in a running game with a
 * 1920 x 1080 window. Configure writes a quality file, loads it and chooses level 0; tests that
 * depend on a setting call it first. The registry holds the scene cameras and lets one of them
 * draw at a time, by way of an image while the scene is scaled, and a change of quality level
 * reaches that camera at once. Timed checks step the game's clock and read the values in between.
 */
#include "carview/effects/camera_effects_manager.h"
#include "carview/effects/post_process_animation_behaviour.h"
#include "carview/effects/post_process_camera_fx.h"
#include "carview/effects/slowmo_debug_behaviour.h"
#include "carview/quality/device_quality_settings.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "engine/animation/animator.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/renderer.h"
#include "support/game_fixture.h"

#include <fstream>

namespace Testing {
namespace {
using namespace Nimbra;
using Quality = NimbraQualitySettings;
using enum PostProcessCameraFX::eType;

class EffectsTest : public GameTest {
protected:
    EffectsTest() {
        // GoogleTest runs the constructor before SetUp, so the window size is in place when the
        // set-up begins.
        config.settings.window.width = 1920;
        config.settings.window.height = 1080;
    }

    void Configure(const std::string& text) {
        const auto file = folder.Path() / "quality.cfg";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Init reads it.
        std::ofstream(file) << text;
        Quality::Init(file);
        Quality::TrySetQualityLevel(0, false);
    }

    Ref<Camera> NewCamera() { return Show("rendering/EffectCamera")->GetComponent<Camera>(); }

    CameraEffectsManager registry;
};

TEST_F(EffectsTest, WithoutARendererTheShippedFilesChooseTheCheapestLevel) {
    DeviceQualitySettings devices;
    devices.LoadFromConfigFile("DeviceQualitySettingsAndroid.cfg");
    int level = 0;
    devices.TryGetParametersForDevice(level);
    EXPECT_EQ(level, -1);
    devices.TryGetParametersForDevice("", "", "llvmpipe (LLVM 15.0.6, 256 bits)", "", 16000, level);
    EXPECT_EQ(level, -1);
    EXPECT_THAT(DeviceQualitySettings::GetDeviceInfoCsv(), testing::EndsWith("\nResolution,\"1920 x 1080\"\n"));
}

TEST_F(EffectsTest, TheResolutionFollowsAFactorOrAPixelBudget) {
    // Sizes are cut to whole pixels: 1080 * 0.333 = 359.64 gives 359. For a budget of 1,000,000 a
    // factor of 0.7 would give 1344 x 756 = 1,016,064 pixels, so the result is 0.6, or 1152 x 648.
    // Even a budget of 1 pixel leaves a tenth of each side.
    const std::tuple<const char*, int, int> cases[] = {
        {"", 1920, 1080},
        {"NativeScalingFactorOverride = 0.333", 639, 359},
        {"NativeScalingFactorOverride = 0\nNativeScalingMaxPixels = 1000000", 1152, 648},
        {"NativeScalingFactorOverride = 0\nNativeScalingMaxPixels = 1", 192, 108}};
    for (const auto& [lines, width, height] : cases) {
        Configure(std::string("[Rendering]\nNativeScalingEnabled = true\n") + lines);
        EXPECT_EQ(Quality::CurrentResolutionWidth(), width) << lines;
        // The scale is that of the whole-pixel height, 359 / 1080, and not the 0.333 of the file.
        EXPECT_FLOAT_EQ(Global<GraphicsSettings>().renderScale * 1080, static_cast<float>(height)) << lines;
    }
}

TEST_F(EffectsTest, OnlyTheActiveCameraDrawsAndGetsTheSettings) {
    // Sections marked @1 hold the values for level 1. The later switch to that level turns scene
    // scaling off, raises anti-aliasing and turns slow motion on.
    Configure("[Rendering]\nSceneScalingEnabled = true\n[Rendering@1]\nSceneScalingEnabled = false\n"
              "[PostProcessing]\nAntiAliasingType = 4\nBloomEnabled = true\n[PostProcessing@1]\nAntiAliasingType = 9\n"
              "[Debug]\nSlowmoEnabled = false\n[Debug@1]\nSlowmoEnabled = true");
    const Ref<SceneObject> image = SceneObject::Create("image");
    registry.Init(image);
    const Ref<Camera> first = NewCamera();
    const Ref<Camera> second = NewCamera();
    registry.RegisterSceneCamera(first);
    registry.RegisterSceneCamera(second);
    EXPECT_FALSE(first->Enabled() || second->Enabled() || image->ActiveSelf());

    registry.SetFirstRegisteredCameraAsActive();
    registry.SetActiveCamera(second);
    EXPECT_FALSE(first->Enabled() || first->target);
    EXPECT_TRUE(second->Enabled() && image->ActiveSelf() && registry.FXAnimator());
    EXPECT_EQ(second->target->size, glm::ivec2(256, 144));
    EXPECT_EQ(second->layerCullDistances[static_cast<size_t>(*Layers::FromName("MediumCulling"))], 300);
    const auto profile = second->GetComponent<PostProcessVolume>()->profile;
    EXPECT_TRUE(profile->Find<Bloom>()->enabled);
    EXPECT_FALSE(profile->Find<Vignette>()->enabled);

    Quality::TrySetQualityLevel(1, true);
    // Without scene scaling the camera has no target of its own, and the image has nothing to
    // show.
    EXPECT_FALSE(second->target || image->ActiveSelf());
    EXPECT_EQ(second->GetComponent<PostProcessLayer>()->quality, PostProcessLayer::Quality::High);
    EXPECT_TRUE(second->GetComponent<SlowmoDebugBehaviour>());
    Click({960, 100});
    Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    // Destroyed while still registered, so the registry has to manage with a camera that is gone.
    Destroy(first->GetObject());
    Step();
    registry.UnregisterSceneCamera(second);
    EXPECT_FALSE(registry.ActiveCamera() || second->Enabled());
    registry.DeInit();
    EXPECT_FALSE(CameraEffectsManager::Instance());
}

TEST_F(EffectsTest, TheCamerasAnimatorAddsToTheProfileAndLeavesItAsItWas) {
    const Ref<Camera> camera = NewCamera();
    const Ref<Bloom> bloom = camera->GetComponent<PostProcessVolume>()->profile->Find<Bloom>();
    camera->GetComponent<Animator>()->Play("Boost");
    StepSeconds(0.5);
    // The clip adds to the profile's own intensity of 2 and is over by 1.5 s, when the last check
    // finds 2 again.
    EXPECT_NEAR(bloom->intensity, 4, 0.2f);
    EXPECT_FLOAT_EQ(bloom->color.r, 1.2f);
    StepSeconds(1);
    EXPECT_EQ(bloom->intensity, 2);
}

TEST_F(EffectsTest, BloomIsSetOnTheLatestCameraWhileItHasAny) {
    const Ref<Camera> camera = NewCamera();
    const Ref<PostProcessVolume> volume = camera->GetComponent<PostProcessVolume>();
    PostProcessCameraFX::SetPostFxValue(BLOOM, 7);
    PostProcessCameraFX::SetPostFxValue(VIGNETTE, 9);
    EXPECT_EQ(volume->profile->Find<Bloom>()->intensity, 7);
    // The default stays at the profile's 2 although 7 is now in force.
    EXPECT_EQ(PostProcessCameraFX::GetDefaultPostFxValue(BLOOM), 2);

    Destroy(camera->GetObject());
    Step();
    // The camera is gone at this point, and the call has to come through without one.
    PostProcessCameraFX::SetPostFxValue(BLOOM, 8);
    Show("ui/Kit3D/Camera")->AddComponent<PostProcessCameraFX>();
    PostProcessCameraFX::SetPostFxValue(BLOOM, 8);
    EXPECT_EQ(PostProcessCameraFX::GetDefaultPostFxValue(BLOOM), 0);
}

TEST_F(EffectsTest, SceneryAnimatesItsPicturesAndThinsOutByLevel) {
    Configure("[Culling]\nObjectVisibilityLevel = 2");
    const Ref<SceneObject> scenery = Instantiate(Resources::Load<Template>("rendering/Scenery"));
    const auto tiling = [&](const char* name) {
        return scenery->FindChild(name)->GetComponent<Renderer>()->Block(0).Get<Vec4>("_MainTex_ST");
    };
    EXPECT_TRUE(scenery->FindChild("book")->ActiveSelf());
    EXPECT_FALSE(scenery->FindChild("tree")->ActiveSelf());
    EXPECT_EQ(Global<GraphicsSettings>().globals.Get<Vec4>("_heightMipFogParams"), Vec4(3, 0.25f, 5, 0));

    // The first cell stays for two periods, and the sixth is left out.
    const Vec2 cells[] = {{0, 0.5f}, {0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.25f, 0}, {0, 0.5f}};
    // A quarter of a second puts each reading in the middle of a half-second period, away from the
    // change of cells.
    StepSeconds(0.25);
    for (const Vec2& cell : cells) {
        EXPECT_EQ(tiling("book"), Vec4(1, 1, cell));
        StepSeconds(0.5);
    }
    // 0.25 s plus seven steps of 0.5 s make 3.75 s, which at 2 per second gives 7.5.
    EXPECT_NEAR(tiling("belt").z, 7.5f, 0.1f);
    EXPECT_EQ(tiling("noColumns"), Vec4(0));
}

} // namespace
} // namespace Testing
