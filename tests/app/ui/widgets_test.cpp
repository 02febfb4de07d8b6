/*
 * Exercises the UI widgets on one shared scene: the recycling grid, page dots, the rolling
 * counter, bars, layout helpers, buttons and number texts. SetUp shows that scene, and tests reach
 * a widget by object name through Widget, which waits for the object first. Most tests then change
 * a value, step frames or seconds, and read back the text, position or fill. Two small components
 * defined here make the grid and the countdown predictable.
 */
#include "app/ui/grid/grid_layout_data_binding.h"
#include "app/ui/widgets/layout_helpers.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "app/ui/widgets/scrolling_counter_controller.h"
#include "app/ui/widgets/text_widgets.h"
#include "app/ui/widgets/ui_milestones_script.h"
#include "gamedata/cars/car_instance_data.h"
#include "support/game_fixture.h"

#include <numeric>

namespace Testing {
namespace {

using namespace Nimbra;
using namespace std::chrono_literals;
using testing::ElementsAre;

// A grid card that renames its object after its number, so that a test can find "card5" wherever
// the grid has put it. A reused card takes the new name along with the new number, and timesSet
// counts how often that happened.
class NumberCard : public RepresentationViewBehaviour<int> {
public:
    int timesSet = 0;

private:
    void SetData(int number) override {
        ++timesSet;
        RepresentationViewBehaviour::SetData(number);
        GetObject().SetName(Format("card{0}", number));
        GetComponentInChildren<Text>()->SetText(std::to_string(number));
    }
};

// Takes the remaining time from a field instead of a clock, so a test can choose the exact text it
// expects.
class FixedCountdown : public CountdownTimerViewBehaviour {
public:
    TimeSpan GetTimeRemaining() const override { return remaining; }

    TimeSpan remaining{};
};

REGISTER_COMPONENT(NumberCard);
REGISTER_COMPONENT(FixedCountdown);

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Show("screens/Widgets");
    }

    template <class T>
    Ref<T> Widget(std::string_view name) {
        return WaitFor(name)->GetComponent<T>();
    }

    // Counts up from 0, so Numbers(3) is 0, 1, 2 and Numbers(0) is empty. It serves both as grid
    // data and as the expected cards when the view is at the start.
    static std::vector<int> Numbers(size_t count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    /// Sorted.
    std::vector<int> ShownCards() {
        std::vector<int> shown;
        for (const auto& card : WaitFor("grid")->GetComponentsInChildren<NumberCard>())
            shown.push_back(card->Data());
        // Cards are reused, so their order among the children need not follow their numbers.
        std::ranges::sort(shown);
        return shown;
    }
};

TEST_F(WidgetsTest, AGridKeepsCardsOnlyForWhatIsNearTheView) {
    const auto grid = Widget<GridLayoutViewBehaviour>("grid");
    const auto scroller = Widget<ScrollView>("grid");
    GridLayoutDataBinding<int> binding(grid);
    binding.SetGridData(Numbers(40));
    // Two cards a column make 20 columns of 40 numbers. At a pitch of 110 with no gap after the
    // last, that is 20 * 110 - 10 = 2190 wide and 2 * 110 - 10 = 210 high.
    EXPECT_EQ(scroller->Content().Size(), Vec2(2190, 210));
    EXPECT_EQ(ShownCards(), Numbers(14));
    // Cards are made as the view first needs them, not ahead of it.
    EXPECT_EQ(grid->GridLayoutItems().size(), 14);
    // Numbers run down each column first: 5 is column 2, row 1, hence 2 * 110 across and 110 down.
    EXPECT_EQ(WaitFor("card5")->GetRect().AnchoredPosition(), Vec2(220, -110));
    Shot("widgets");

    scroller->Content().SetAnchoredPosition({-250, 0});
    Step();
    // Nine columns now. Two have joined on the right, while the first two, already past the left
    // edge, are still near enough to keep.
    EXPECT_EQ(ShownCards(), Numbers(18));
    scroller->SetHorizontalPosition(1);
    Step();
    // The last 14 of 40 numbers are 26 to 39.
    EXPECT_EQ(ShownCards().front(), 26);
    EXPECT_EQ(ShownCards().size(), 14);
    // As many as were shown at once: those that left the view came back into it.
    EXPECT_EQ(grid->GridLayoutItems().size(), 18);

    binding.SetGridData(Numbers(3));
    EXPECT_EQ(ShownCards(), Numbers(3));
    binding.SetGridData({});
    EXPECT_EQ(ShownCards(), Numbers(0));
}

TEST_F(WidgetsTest, AGridThatChangesSizeMovesItsCardsOnlyWhenItsLinesHoldOtherCounts) {
    const auto grid = Widget<GridLayoutViewBehaviour>("grid");
    GridLayoutDataBinding<int> binding(grid);
    binding.SetGridData(Numbers(40));
    // Tells a card that was left alone or moved from one that was filled again: an untouched card
    // still reads 1.
    const auto timesSet = [&] {
        std::vector<int> times;
        for (const auto& card : WaitFor("grid")->GetComponentsInChildren<NumberCard>())
            times.push_back(card->timesSet);
        return times;
    };

    // Narrower, with two cards a column still: the cards in view keep what they show.
    grid->GetObject().GetRect().SetWidth(400);
    Step();
    EXPECT_THAT(timesSet(), testing::Each(1));
    EXPECT_EQ(WaitFor("card5")->GetRect().AnchoredPosition(), Vec2(220, -110));

    // Lower, with one card a column: each moves to its new place.
    grid->GetObject().GetRect().SetSize({400, 120});
    Step();
    // With two cards a column, card1 sat below card0; with one it starts column 1, at 110 across
    // and 0 down.
    EXPECT_EQ(WaitFor("card1")->GetRect().AnchoredPosition(), Vec2(110, 0));
    EXPECT_EQ(ShownCards(), Numbers(6));
}

TEST_F(WidgetsTest, AGridHasOneSelectedCardAtATime) {
    GridLayoutDataBinding<int> binding(Widget<GridLayoutViewBehaviour>("grid"));
    std::vector<int> reports;
    binding.ItemSelected.Add(this, [&](int number) { reports.push_back(number); });
    binding.ItemSelectionCleared.Add(this, [&] { reports.push_back(-1); });
    binding.SetGridData(Numbers(6));
    for (const char* card : {"card1", "card4", "card4"})
        Press(card);
    // Pressing card1 reports 1. Pressing card4 first clears that (-1) and then reports 4. Pressing
    // card4 again deselects it, which leaves a last -1.
    EXPECT_THAT(reports, ElementsAre(1, -1, 4, -1));
    EXPECT_FALSE(Widget<NumberCard>("card1")->Selected());
}

TEST_F(WidgetsTest, PageDotsFollowTheScrollerAndGlideItToTheirPage) {
    const auto dots = Widget<PaginationDotController>("dots");
    const auto pages = Widget<ScrollView>("pages");
    // Four dots split the range into three steps, and the nearest dot wins: 0.3 * 3 = 0.9 gives
    // dot 1, and the tie at 0.5 * 3 = 1.5 goes up to dot 2. "next" shows on the last dot alone.
    for (const auto& [position, dot] : {std::pair(0.3f, 1), {0.5f, 2}, {1.0f, 3}, {0.0f, 0}}) {
        pages->SetHorizontalPosition(position);
        Step();
        EXPECT_EQ(dots->DotToHighlight(), dot);
        EXPECT_EQ(static_cast<bool>(FindVisible("next")), dot == 3);
    }

    Press(dots->GetObject().Child(2));
    StepSeconds(1);
    // Dot 2 is two pages along at 500 each, so the content glides to -1000.
    EXPECT_NEAR(pages->Content().AnchoredPosition().x, -1000, 0.1);

    // Content one page wide leaves nothing to scroll, and the glide still has to end at exactly 0.
    pages->Content().SetWidth(500);
    dots->MoveScrollerExternal(0);
    StepSeconds(1);
    EXPECT_EQ(pages->Content().AnchoredPosition().x, 0);
}

TEST_F(WidgetsTest, ACounterRollsThroughEveryNumberButJumpsBack) {
    const auto counter = Widget<ScrollingCounterController>("counter");
    const float centreY = WaitFor("centre")->GetRect().ScreenPosition().y;
    counter->SetValue(6);
    Step(15);
    // Caught in mid-roll: 4 is passing close to the centre line on its way to 6, so the counter
    // does not skip numbers going up.
    EXPECT_EQ(TextOf("oneAbove"), "4");
    EXPECT_NEAR(WaitFor("oneAbove")->GetRect().ScreenPosition().y, centreY, 5);
    StepSeconds(0.4);
    EXPECT_EQ(TextOf("centre"), "5");
    StepSeconds(1);
    EXPECT_EQ(TextOf("centre"), "6");

    counter->SetValue(0);
    Step();
    // Going down takes a single frame, with no numbers in between.
    EXPECT_EQ(TextOf("centre"), "0");
    EXPECT_FALSE(WaitFor("drum")->FindChild("oneBelow")->GetComponent<Text>()->Enabled());
}

TEST_F(WidgetsTest, BarsShowTheirShare) {
    EXPECT_EQ(TextOf("percentage"), "50%");
    Widget<FillBarBehaviour>("fillBar")->SetPercentageFill(0.25f);
    EXPECT_FLOAT_EQ(Widget<Image>("fillBar")->Fill(), 0.25f);

    const auto sliced = Widget<SlicedProgressBar>("sliced");
    EXPECT_FLOAT_EQ(Widget<Image>("sliced")->Fill(), 0.1f);
    int arrivals = 0;
    sliced->OnTargetReached.Add(this, [&] { ++arrivals; });
    sliced->TargetPercentage = 1;
    StepSeconds(1);
    // The fill moves by about 0.4 a second: 0.1 + 0.4 = 0.5 after one second. The remaining 0.5
    // needs another 1.25 seconds, so the 1.5 below covers it, and the arrival must be reported
    // once, not on every frame after it.
    EXPECT_NEAR(Widget<Image>("sliced")->Fill(), 0.5f, 0.02f);
    StepSeconds(1.5);
    EXPECT_EQ(arrivals, 1);

    const auto plain = Widget<ProgressBar_SetValues>("offsetBar");
    // Equal bounds make an empty range, for which the text has to read 0% rather than the result
    // of a division by zero.
    plain->maxValue = plain->minValue;
    plain->OnStart();
    EXPECT_EQ(TextOf("percentage"), "0%");
}

TEST_F(WidgetsTest, MilestoneBarsRunToTheNextThreshold) {
    CarInstanceData car;
    car.Stats = {{CarStats::TotalRacesD, 30}, {CarStats::DistanceDrivenD, 7 * 1609.34f}, {CarStats::BoostsUsedD, 12}};
    Widget<UIMilestonesScript>("milestones")->SetValues(car);
    // 30 races are more than the bar's maximum, so it is held at 25 of 25. The distance is turned
    // into miles and runs to 10, and 12 boosts run to 500.
    for (const auto& [name, current, max] : {std::tuple("races", 25, 25), {"miles", 7, 10}, {"boosts", 12, 500}}) {
        EXPECT_NEAR(Widget<ProgressBar_SetValues>(name)->currentValue, current, 0.01) << name;
        EXPECT_EQ(Widget<ProgressBar_SetValues>(name)->maxValue, max) << name;
    }
}

TEST_F(WidgetsTest, LayoutHelpersSizeAndPlaceTheirRectangles) {
    Show("screens/LayoutHelpers");
    Widget<MilestoneRewardSizeFitter>("plate")->SetUpSizes();
    Widget<CopyRectTransform>("copy")->CopyRectOnly();
    StepSeconds(0.3);
    for (const auto& [name, width] : {std::pair("plate", 100 + 2 * 550),
                                      {"gradient", 50 + 2 * 550},
                                      {"source", 220},
                                      {"copy", 220},
                                      {"halfway", 160},
                                      {"cells", 2 * 48}})
        EXPECT_FLOAT_EQ(WaitFor(name)->GetRect().Size().x, width) << name;
    EXPECT_EQ(WaitFor("halfway")->GetRect().AnchoredPosition(), Vec2(200, -50));
}

TEST_F(WidgetsTest, AContextPopupSurvivesTheClickThatOpensItButNotTheNext) {
    const Ref<SceneObject> popup = Show("screens/LayoutHelpers")->FindChild("popup");
    Widget<Button>("wedge")->OnClick.Add(this, [&] { popup->SetActive(true); });
    Press("wedge");
    // The opening press is itself a click outside the popup, so a few frames pass to show that it
    // does not close what it has just opened.
    Step(3);
    EXPECT_TRUE(popup->ActiveSelf());
    Click({5, 5});
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(WidgetsTest, AShapedButtonTakesPressesOnlyInsideItsShape) {
    const Rect area = WaitFor("wedge")->GetRect().ScreenRect();
    int clicks = 0;
    Widget<Button>("wedge")->OnClick.Add(this, [&] { ++clicks; });
    // A tenth along x and nine tenths along y is inside the button's rectangle but outside its
    // shape.
    Click(area.min + area.size * Vec2(0.1f, 0.9f));
    EXPECT_EQ(clicks, 0);
    Click(area.Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, NumbersAndTimesAreWrittenForPlayers) {
    // From a day upwards the text gives days, hours and minutes: 26h 3min is 1 day, 2 hours and 3
    // minutes. Below that it gives hours, minutes and seconds, and a time already past reads as
    // zero.
    for (const auto& [remaining, text] :
         {std::pair<TimeSpan, const char*>(26h + 3min, "01d 02h 03m"), {59s, "00h 00m 59s"}, {-5s, "00h 00m 00s"}}) {
        Widget<FixedCountdown>("countdown")->remaining = remaining;
        Step();
        EXPECT_EQ(TextOf("countdown"), text);
    }

    const auto pip = Widget<NotificationPip>("pip");
    pip->SetAmount(0);
    EXPECT_FALSE(FindVisible("pip"));
    // 9 is the largest amount written out; from 10 on the pip reads 9+.
    for (const auto& [amount, text] : {std::pair(9, "9"), {10, "9+"}}) {
        pip->SetAmount(amount);
        EXPECT_EQ(TextOf("pip/count"), text);
    }

    std::vector<std::string> ordinals;
    // Numbers below 1 get no suffix. The last digit picks it otherwise, as in 22ND and 101ST,
    // except that 11, 13, 111 and 112 take TH.
    for (const int number : {-1, 0, 1, 2, 3, 4, 11, 13, 22, 101, 111, 112})
        ordinals.push_back(GUIHelpers::MakeOrdinal(number));
    EXPECT_EQ(Join(ordinals, " "), "-1 0 1ST 2ND 3RD 4TH 11TH 13TH 22ND 101ST 111TH 112TH");
}

} // namespace
} // namespace Testing
