/*
 * Checks that the outline stays hidden from an ordinary camera, appears once that camera is tagged
 * "screenshotter", and disappears again when the same camera's culling mask lets no layer through.
 */
#include "engine/cameras/camera.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using ScreenshotSafeRegionTest = GameTest;

TEST_F(ScreenshotSafeRegionTest, ShowsOnlyToTheScreenshotCamera) {
    Show("ui/debug/ScreenshotSafeRegion");
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    Step();
    EXPECT_FALSE(FindVisible("outline"));

    camera->GetObject().SetTag("screenshotter");
    Step();
    EXPECT_TRUE(FindVisible("outline"));

    camera->cullingMask = 0;
    Step();
    EXPECT_FALSE(FindVisible("outline"));
}

} // namespace
} // namespace Testing
