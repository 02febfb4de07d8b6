#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "engine/ui/controls.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend_fixture.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class FirstStartTest : public FrontendTest {
protected:
    static FTUEManager& Ftue() { return *ApplicationBehaviour::FTUEManager(); }

    Ref<Dropdown> Ages() { return WaitFor("ages")->GetComponent<Dropdown>(); }

    // Index 0 is the "--" entry, which keeps the accept button hidden, so a real entry must be set
    // before the press.
    void PassAgeGate() {
        WaitForScreen(AGEGATE);
        Ages()->SetValue(12);
        Press("accept");
        WaitForScreen(PROLOGUE_SELECT);
    }
};

TEST_F(FirstStartTest, TheAgeGateOpensOnlyOnceAnAgeIsChosenAndKeepsNothingButTheFlag) {
    StartAsNewPlayer();
    WaitForScreen(AGEGATE);
    Shot("age_gate");
    EXPECT_FALSE(FindVisible("accept"));
    EXPECT_FALSE(CanPress(FindVisible("locked")));
    // One "--" entry and 110 ages make 111, so the last index is 110. Picking it reports "110"
    // below: index and age are the same number.
    ASSERT_EQ(Ages()->Options().size(), 111u);
    EXPECT_EQ(Ages()->Options().front().text, "--");

    Ages()->SetValue(110);
    EXPECT_TRUE(FindVisible("accept"));
    // Going back to "--" must shut the gate again, not merely leave it shut at the start.
    Ages()->SetValue(0);
    EXPECT_FALSE(FindVisible("accept"));
    EXPECT_TRUE(FindVisible("locked"));

    Ages()->SetValue(110);
    Press("accept");
    WaitForScreen(PROLOGUE_SELECT);
    Shot("prologue_choice");
    EXPECT_TRUE(Ftue().GetAgeSubmitted());
    EXPECT_THAT(Reported("agegate", "age"), testing::ElementsAre("110"));
}

TEST_F(FirstStartTest, TheCityChoiceStartsThePrologueRace) {
    StartAsNewPlayer();
    PassAgeGate();
    StandInFor(MetaStateContextType::Gameplay);
    StandInFor(RACE);
    Press("city");
    StepUntil("the race", [this] { return Contexts().IsCurrentContext(MetaStateContextType::Gameplay); });
    EXPECT_TRUE(Ftue().IsPrologueRacePending_Home());
    EXPECT_TRUE(Ftue().DidPlayerPickCityFTUE());
    EXPECT_EQ(DataManager::global().Get(Keys::SELECTED_RACE), "D_C1_E1_R1");
}

TEST_F(FirstStartTest, ThePhysicalChoiceLeavesTheProloguePendingBehindThePhysicalPlayHub) {
    StartAsNewPlayer();
    PassAgeGate();
    StandInFor(PHYSICAL_PLAY_SELECTION);
    Press("physical");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    EXPECT_TRUE(Ftue().IsPrologueRacePending_Home());
    EXPECT_FALSE(Ftue().DidPlayerPickCityFTUE());
    const auto& flow = FrontendMetaStateContext::Current()->FlowStack();
    ASSERT_FALSE(flow.empty());
    EXPECT_EQ(flow.back().Identifier, "HOME");
}

} // namespace
} // namespace Testing
