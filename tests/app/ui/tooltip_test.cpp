/*
 * Plays through a page of tooltips: a walkthrough that steps on and then holds for its button, and
 * a tooltip shown with and without force. SetUp starts a new player before it shows the page that
 * both tests use. The first test also destroys that page and shows it again, to prove that a
 * finished walkthrough stays finished.
 */
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "engine/ui/scroll_view.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

class TooltipTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsNewPlayer();
        page = Show("screens/Tooltips");
    }

    Ref<tooltip> Tooltip(std::string_view id) const { return page->FindChild(id)->GetComponent<tooltip>(); }

    Ref<SceneObject> page;
};

TEST_F(TooltipTest, AWalkthroughStepsOnHoldsForItsButtonAndThenFreesTheListForGood) {
    const Ref<ScrollView> list = WaitFor("list")->GetComponent<ScrollView>();
    WaitFor("intro");
    Shot("tooltip_step");
    EXPECT_FALSE(list->Enabled());
    EXPECT_FALSE(CanPress(FindVisible("race")));
    EXPECT_TRUE(page->GetComponent<tooltipsActive>()->AnyActive());

    Press("walkthrough");
    StepSeconds(0.3);
    EXPECT_NEAR(list->NormalisedPosition().x, 0.5, 1e-4);
    // A click away from the button leaves the hold up; pressing race is what ends it.
    Click({5, 5});
    EXPECT_TRUE(FindVisible("hold"));
    Shot("tooltip_hold");

    Press("race");
    EXPECT_FALSE(FindVisible("hold"));
    EXPECT_TRUE(list->Enabled());
    EXPECT_FALSE(tooltip::AnyTooltipsActive());

    Destroy(page);
    Show("screens/Tooltips");
    EXPECT_FALSE(FindVisible("intro"));
}

TEST_F(TooltipTest, ASeenTooltipCanShowWhileItsDependencyCan) {
    const Ref<tooltip> series = Tooltip("ToolTip_CarSeries");
    series->ActivateForced();
    WaitFor("onlyStep");
    Press("ToolTip_CarSeries/walkthrough");
    EXPECT_FALSE(series->IsActiveAndEnabled());
    EXPECT_TRUE(series->CanShow());

    Tooltip("ToolTip_Missions_Screen")->MarkAsSeen();
    // A plain Show is refused here while Show(true) goes through.
    EXPECT_FALSE(series->Show());
    EXPECT_TRUE(series->Show(true));

    Tooltip("ToolTip_Missions_Button")->MarkAsSeen();
    EXPECT_TRUE(series->CanShow());
}

} // namespace
} // namespace Testing
