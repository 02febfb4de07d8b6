/*
 * Checks how a charge fraction becomes visible battery pips and how a byte count becomes a
 * megabyte string. The battery test boots the game, shows the home screen prefab, and reads the
 * result back from the images a frame after each change. The size test calls a static function and
 * needs no game.
 */
#include "engine/ui/graphics.h"
#include "pylex/ui/pylex_bootup_flow_panels.h"
#include "pylex/ui/pylex_home_screen.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

class PylexScreensTest : public GameTest {};

TEST_F(PylexScreensTest, TheBatteryShowsAPipForEachLevelReachedAndAWarningBelowTheLast) {
    Boot();
    const Ref<SceneObject> screen = Show("ui/viewprefabs/PylexHomeScreen");
    auto& view = *screen->GetComponent<Pylex::PylexHomeScreenViewBehaviour>();
    // An indicator counts as shown only if its object is visible and its Image is enabled, so
    // hiding it either way reads as off.
    const auto shown = [&](std::string_view name) {
        return FindVisible(std::string("battery/") + std::string(name)) != nullptr &&
               FindVisible(std::string("battery/") + std::string(name))->GetComponent<Image>()->Enabled();
    };
    struct Case {
        float charge;
        int pips;
        bool critical;
    };
    // Several rows sit close to a threshold: 0.75 still gives four pips but 0.74 three, and 0.1
    // keeps one pip while 0.09 lights the warning.
    for (const Case& each : {Case{1.0f, 4, false}, Case{0.75f, 4, false}, Case{0.74f, 3, false}, Case{0.5f, 3, false},
                             Case{0.25f, 2, false}, Case{0.1f, 1, false}, Case{0.09f, 0, true}}) {
        view.SetBatteryIndicatorState(each.charge, true, true);
        Step();
        int pips = 0;
        for (const char* pip : {"pip0", "pip1", "pip2", "pip3"})
            pips += shown(pip);
        EXPECT_EQ(pips, each.pips) << each.charge;
        EXPECT_EQ(shown("critical"), each.critical) << each.charge;
    }
}

TEST(PylexDownloadSize, IsShownInMegabytesWithOneDecimalAtMostAndNeverBelowATenth) {
    using Pylex::PylexBootupFlowStartGameData;
    EXPECT_EQ(PylexBootupFlowStartGameData::FriendlyDownloadSizeMBString(12'500'000), "12.5");
    EXPECT_EQ(PylexBootupFlowStartGameData::FriendlyDownloadSizeMBString(3'000'000), "3");
    // 3.04 rounds to 3.0, and the trailing zero is dropped.
    EXPECT_EQ(PylexBootupFlowStartGameData::FriendlyDownloadSizeMBString(3'040'000), "3");
    EXPECT_EQ(PylexBootupFlowStartGameData::FriendlyDownloadSizeMBString(99'999), "0.1");
}

} // namespace
} // namespace Testing
