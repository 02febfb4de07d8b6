#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/ui_definition.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Tip = tooltip::ToolTipId;

class HomeScreenTest : public JourneyTest {
protected:
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }
};

TEST_F(HomeScreenTest, AReturningPlayerLandsOnHomeWithTheShowroomCar) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    StepSeconds(1);
    Shot("home");
    EXPECT_TRUE(DataManager::global().ContainsKey(Keys::UI_CAR_GARAGE_CARDATA));
}

TEST_F(HomeScreenTest, TheFirstTapOnRaceUnderItsTooltipGoesToTheRaces) {
    struct Case {
        Tip tip;
        bool cityPath;
    };
    for (const Case& row : {Case{Tip::ToolTip_HomeScreen_City, false}, Case{Tip::ToolTip_HomeScreen_CityTrack, true}}) {
        SCOPED_TRACE(EnumName(row.tip));
        if (ApplicationBehaviour::Instance())
            Restart();
        StartAsReturningPlayer([&] {
            Ftue().SetTooltipSeen(static_cast<int>(row.tip), false);
            if (row.cityPath) {
                Ftue().SetForceCityFTUEOff(false);
                Ftue().SetPlayerPickedCityFTUE(true);
            }
        });
        WaitForScreen(HOME);
        WaitFor(EnumName(row.tip));
        Shot(std::string("home_") + EnumName(row.tip));
        const Rect bubble = ScreenRectOf(FindVisible(std::string(EnumName(row.tip)) + "/bubble"));
        for (const Ref<SceneObject>& text : FindAllVisible("showdownCard/name"))
            EXPECT_FALSE(Overlap(bubble, ScreenRectOf(text))) << "the bubble covers a team's name";
        EXPECT_FALSE(FindAllVisible("showdownCard/name").empty());
        const Rect race = FindVisible("DigitalPlayButton")->GetRect().ScreenRect();
        Click(race.min + race.size * 0.5f);
        WaitUntilSettled();
        EXPECT_FALSE(IsOnScreen(HOME)) << "the tap went nowhere";
        EXPECT_FALSE(FindVisible(EnumName(row.tip)));
    }
}

TEST_F(HomeScreenTest, AWayThisBuildLacksSaysItIsComingSoon) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Coming soon")));
    std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
    std::erase_if(table,
                  [](const UIScreenDefinition& row) { return row.Identifier.Value == "PHYSICAL_PLAY_SELECTION"; });
    OpenScreen(CREDITS);
    PressBack();
    WaitForScreen(HOME);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Coming soon"));
}

} // namespace
} // namespace Testing
