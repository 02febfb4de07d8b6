#include "engine/rendering/renderer.h"
#include "engine/sound/sound_system.h"
#include "showroom_fixture.h"

namespace Testing {
namespace {

/// The stage behind the home screen, as a returning player finds it.
using ShowroomStageTest = ShowroomTest;

Vec4 TilingOf(std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Find(name);
    return object ? object->GetComponent<Renderer>()->Block(0).Get<Vec4>("_MainTex_ST") : Vec4(-1);
}

TEST_F(ShowroomStageTest, TheRingUnderTheCarMarchesTheRimsLightsRunAndTheHallHums) {
    // The ring under the car steps through its sheet's cells; the rim's lights run round the stage.
    std::set<std::pair<float, float>> cells;
    const float rimBefore = TilingOf("StageRim").z;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec4 ring = TilingOf("DefaultFloorLogo");
        EXPECT_EQ(Vec2(ring), Vec2(0.5f)) << "one cell of the sheet at a time";
        cells.emplace(ring.z, ring.w);
        StepSeconds(0.05f);
    }
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_NEAR(TilingOf("StageRim").z - rimBefore, 0.012f * 2, 0.003f);

    EXPECT_TRUE(Service<SoundSystem>().IsPlaying("event:/Amb/Showroom"));
}

} // namespace
} // namespace Testing
