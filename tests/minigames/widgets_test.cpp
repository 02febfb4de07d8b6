/*
 * Checks two small widgets by setting their values and times by hand: the gauge that eases toward
 * a number, and the race countdown. The gauge tests either call its easing directly or step the
 * game, then compare the value, the text and the colour. The countdown fixture counts both
 * callbacks and turns the lamps into a short string, so each threshold can be checked as one row.
 */
#include "engine/ui/graphics.h"
#include "minigames/widgets/rq_race_countdown_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using Nimbra::RQRaceCountdownBehaviour;
using Nimbra::SliderViewBehaviour;

class WidgetsTest : public GameTest {
protected:
    Ref<SliderViewBehaviour> Gauge() {
        const Ref<SceneObject> object = Show("ui/widgets/Gauge");
        return object->GetComponent<SliderViewBehaviour>();
    }
};

TEST_F(WidgetsTest, AGaugeEasesByAtLeastItsSmallestStepWithoutOvershootingAndTintsItsBand) {
    const Ref<SliderViewBehaviour> gauge = Gauge();
    gauge->LerpMinStep = 13;
    gauge->MaxValue = 5000;
    gauge->CurrentValue = 0;
    gauge->SetCurrent(5);
    // The gap is 5 and the smallest step 13, so the step has to be cut down to the gap: the value
    // becomes 5, not 13.
    gauge->Ease(1.0f / 60);
    EXPECT_EQ(gauge->CurrentValue, 5) << "a small gap closes in one frame";

    gauge->SetCurrent(1000);
    float last = gauge->CurrentValue;
    // The limit of 200 frames ends the loop if the easing stalls short of its target, and the
    // check after the loop then fails.
    for (int frame = 0; frame < 200 && gauge->CurrentValue != 1000; ++frame) {
        gauge->Ease(1.0f / 60);
        // A frame must cover 13, or what is left when that is less: from 995 only 5 can be asked
        // for. The small allowance is for float rounding.
        EXPECT_GE(gauge->CurrentValue - last, std::min(13.f, 1000 - last) - 1e-3f);
        EXPECT_LE(gauge->CurrentValue, 1000);
        last = gauge->CurrentValue;
    }
    EXPECT_EQ(gauge->CurrentValue, 1000) << "the last step lands on the target";

    // Green inside the band, white below it, red from the red line up.
    gauge->SetGoal(500, 5000);
    gauge->SetRedLine(3000);
    gauge->SuccessColor = {0, 1, 0, 1};
    gauge->FailColor = {1, 1, 1, 1};
    gauge->RedLineColor = {1, 0, 0, 1};
    // 2999 and 3000 lie on either side of the red line. The band reaches up to 5000, so 3000 also
    // shows that red wins over green.
    for (const auto& [value, colour] :
         {std::pair{200.f, Color{1, 1, 1, 1}}, {2999.f, Color{0, 1, 0, 1}}, {3000.f, Color{1, 0, 0, 1}}}) {
        // Value and target are set together, so the easing in the next step has nothing to move
        // and the colour is judged for exactly this value.
        gauge->CurrentValue = gauge->NewTarget = value;
        Step(1);
        EXPECT_EQ(gauge->TextValue->GetColor(), colour) << value;
        EXPECT_EQ(gauge->TextValue->GetText(), fmt::format("{:.0f}", value));
    }
}

TEST_F(WidgetsTest, ADidNotFinishKeepsTheEasedValueForWhenANumberIsShownAgain) {
    const Ref<SliderViewBehaviour> gauge = Gauge();
    gauge->SetCurrent(120);
    StepSeconds(2);
    gauge->ShowCheatDNF();
    Step(2);
    EXPECT_EQ(gauge->TextValue->GetText(), "DNF");
    EXPECT_FALSE(gauge->SliderLabelText->ActiveSelf());
    EXPECT_FLOAT_EQ(gauge->Fill(gauge->MaxValue), gauge->MaxFill);
    // Only one frame passes before the check, so the value must have stayed at 120 while the text
    // read DNF.
    gauge->SetCurrent(120);
    Step(1);
    EXPECT_EQ(gauge->CurrentValue, 120) << "no new easing from 0";
    EXPECT_EQ(gauge->TextValue->GetText(), "120");
    EXPECT_TRUE(gauge->SliderLabelText->ActiveSelf());
}

class CountdownTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = Show("widgets/Countdown");
        countdown = root->GetComponent<RQRaceCountdownBehaviour>();
        countdown->OnCountdownDone = [this] { ++done; };
        countdown->OnAnimateOutDone = [this] { ++animatedOut; };
    }

    std::string Text() const { return root->FindChild("CountdownText")->GetComponent<Engine::Text>()->GetText(); }

    /// Which lamp of each light is on: "g", "r" or "n" (green), "-" when none or more than one.
    std::string Lamps() const {
        std::string lamps;
        for (const char light : {'1', '2', '3'}) {
            std::string on;
            for (const char colour : {'g', 'r', 'n'}) {
                if (root->FindChild(fmt::format("Lamp_{}{}", colour, light))->ActiveSelf())
                    on += colour;
            }
            // A light with two lamps on gives a dash as well, so a lamp that was not switched off
            // cannot pass for the right colour.
            lamps += on.size() == 1 ? on : "-";
        }
        return lamps;
    }

    Ref<SceneObject> root;
    Ref<RQRaceCountdownBehaviour> countdown;
    int done = 0;
    int animatedOut = 0;
};

TEST_F(CountdownTest, CountsThreeTwoOneAndGoOnItsThresholdsThenAnimatesOut) {
    EXPECT_EQ(Text(), "");
    countdown->StartCountdown();
    struct Row {
        float time;
        const char* text;
        const char* lamps;
    };
    // The times are absolute, not steps to add. From 2.25 on the changes come 0.75 apart: 3.0,
    // 3.75 and 4.5.
    for (const Row& row :
         {Row{2.0f, "", "ggg"}, {2.25f, "3", "rgg"}, {3.0f, "2", "rrg"}, {3.75f, "1", "rrr"}, {4.5f, "GO!", "nnn"}}) {
        countdown->UpdateCountdownTime(row.time);
        EXPECT_EQ(Text(), row.text) << row.time;
        EXPECT_EQ(Lamps(), row.lamps) << row.time;
    }
    EXPECT_EQ(done, 1);
    countdown->BroadcastAnimateOut();
    EXPECT_EQ(animatedOut, 0) << "an animate-out before the end does nothing";
    countdown->UpdateCountdownTime(4.9f);
    EXPECT_EQ(done, 1) << "done is raised once";
    countdown->UpdateCountdownTime(5.0f);
    // The report comes from the animator, which needs frames to run in; setting the time alone
    // does not bring it.
    StepSeconds(0.5);
    EXPECT_EQ(animatedOut, 1) << "the animator's animate-out ends with the countdown's report";
    countdown->UpdateCountdownTime(1.0f);
    EXPECT_EQ(Text(), "GO!") << "a finished countdown stands still";
}

TEST_F(CountdownTest, ACallerThatSkipsToTheEndGetsGoAtOnceAndASecondStartCountsAgain) {
    countdown->StartCountdown();
    countdown->UpdateCountdownTime(2.0f);
    // One call jumps over every threshold from 2.25 to 4.5, and the end must still be reported
    // just once.
    countdown->UpdateCountdownTime(5.0f);
    EXPECT_EQ(Text(), "GO!");
    EXPECT_EQ(done, 1);
    countdown->StartCountdown();
    countdown->UpdateCountdownTime(2.5f);
    EXPECT_EQ(Text(), "3");
    countdown->UpdateCountdownTime(4.6f);
    // The counter runs on over both countdowns, so 2 means one report from each.
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace Testing
