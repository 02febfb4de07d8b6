/*
 * Drives the debug helpers through simulated buttons, drags and keys, then reads back texts,
 * positions and rectangles. The first two tests need stepped frames, because input only shows its
 * effect after a Step; the layout test is plain arithmetic and uses the lighter engine fixture.
 */
#include "app/debug/debug_tools.h"

#include "app/debug/debug_layout.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Nimbra;

using DebugToolsTest = GameTest;

TEST_F(DebugToolsTest, TheCameraSwitcherWrapsBothWays) {
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    const auto switcher = rig->AddComponent<DebugCameraSwitcher>();
    rig->AddComponent<DebugMemoryOutput>();
    for (const char* name : {"Chase", "Bonnet", "Orbit"})
        switcher->cams.push_back({name, SceneObject::Create(name)});

    // Stepping back from the first entry, Chase, wraps to the last, Orbit; the forward step then
    // wraps to Chase again.
    Press("prevCam");
    Step();
    EXPECT_EQ(TextOf("camName"), "Cam: Orbit");
    EXPECT_FALSE(SceneObject::Find("Chase"));
    GUIHelpers::HorizontalSliderLabel(GUIHelpers::Layout().GetHorizontalSliderRect(1, 1), "Speed");
    Shot("debug_tools");
    Press("nextCam");
    Step();
    EXPECT_TRUE(SceneObject::Find("Chase"));
    EXPECT_FALSE(SceneObject::Find("Orbit"));

    rig->SetActive(false);
    Step();
    EXPECT_FALSE(FindVisible("camName") || FindVisible("memoryBox"));
}

TEST_F(DebugToolsTest, TheFreeCameraFliesWhereItLooks) {
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<DebugFirstPersonCam>();
    Global<InputFeed>().DragRight({450, 0});
    Step();
    Global<InputFeed>().SetKey(Key::W, true);
    Step(10);
    // The drag of 450 turned the view a quarter circle, 0.2 degrees per unit, so W moves along x.
    EXPECT_LT(glm::distance(camera->Position(), Vec3(2, 0, 0)), 1e-3f);

    Global<InputFeed>().DragRight({0, 150});
    Step();
    // At the same rate 150 units tilt the view by 30 degrees, whose sine is 0.5.
    EXPECT_NEAR(camera->Forward().y, 0.5f, 1e-3f);
}

using DebugLayoutTest = EngineTest;

TEST_F(DebugLayoutTest, CountsCellsFromEitherSide) {
    const GUIHelpers::Layout grid{.across = 4, .down = 2, .spacingX = 25, .spacingY = 10};
    // The numbers fit an area of 1920 by 1080: a cell is 480 wide, and 25 percent spacing takes
    // 120 from both sides, leaving 240.
    EXPECT_EQ(grid.GetRect(0, 0), (Rect{{120, 54}, {240, 432}}));
    // Negative indices count from the far edge, so this is column 3, row 1: 3 * 480 + 120 = 1560.
    EXPECT_EQ(grid.GetRect(-1, -1), (Rect{{1560, 594}, {240, 432}}));
    EXPECT_EQ(grid.GetHorizontalSliderRect(0, 0), (Rect{{120, 189}, {240, 972}}));
    EXPECT_EQ(GUIHelpers::Layout{.across = 0}.GetRect(1, 1), Rect{});
}

} // namespace
} // namespace Testing
