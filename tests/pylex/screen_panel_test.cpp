/*
 * Exercises the manager that switches a screen between its panels, using real animators from a
 * scene and panels that write down their life-cycle calls. The panel records come from a component
 * in the scene, and the fixture wraps each in a noting panel and adds it to the manager. A request
 * only marks the next panel; the switch itself happens over later frames, driven by the manager's
 * update on the frame event. Tests therefore step between a request and its result.
 */
#include "engine/animation/animator.h"
#include "pylex/ui/pylex_screen_panel.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

/// The panel records of a fixture, as a screen's view holds them.
class PanelsProbe : public Component {
public:
    // Filled from the scene's data when the component is bound, which is where the fixture gets
    // the records to build its panels from.
    void Bind(Fields& fields) override { fields.Required("panels", panels); }
    std::vector<PylexScreenPanelData> panels;
};
REGISTER_COMPONENT(PanelsProbe);

/// Notes what happens to it, and asks for its successor once it has run for a moment.
class NotingPanel : public PylexScreenPanel {
public:
    // The trace is held by reference and shared by the panels, so one list shows the order of
    // calls across them. The delay is the base class's own field, counted in seconds.
    NotingPanel(std::vector<std::string>& trace, float startUpdateAfter) : _trace(trace) {
        _startUpdateAfterTime = startUpdateAfter;
    }
    std::function<void()> onUpdate;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnStart() override { _trace.push_back("start " + Id()); }
    void OnUpdate(float) override {
        if (onUpdate)
            onUpdate();
    }
    void OnStartFinishing() override { _trace.push_back("finishing " + Id()); }
    void OnFinish() override { _trace.push_back("finish " + Id()); }

private:
    std::vector<std::string>& _trace;
};

class PylexScreenPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        view = Show("pylex/Panels");
        manager.Init();
        for (const PylexScreenPanelData& data : view->GetComponent<PanelsProbe>()->panels) {
            auto panel = std::make_shared<NotingPanel>(trace, 0);
            panel->Init(data);
            panels.push_back(panel);
            manager.AddPanel(panel);
        }
        // The manager is no part of the scene, so without this nothing would advance it when a
        // test steps.
        Service<Runtime>().FrameStarted.Add(this, [this] { manager.Update(FrameSeconds); });
    }
    void TearDown() override {
        // The manager lets go of its panels before the base class takes the game down.
        manager.DeInit();
        GameTest::TearDown();
    }
    std::string State(std::string_view animator) const {
        return view->FindChild(animator)->GetComponent<Animator>()->CurrentState(0).name;
    }
    Ref<SceneObject> Root(std::string_view name) const { return view->FindChild(name); }

    Ref<SceneObject> view;
    PylexScreenPanelManager manager;
    std::vector<std::shared_ptr<NotingPanel>> panels;
    std::vector<std::string> trace;
};

TEST_F(PylexScreenPanelTest, SwitchesThroughTheExitOfOnePanelAndTheEntryOfTheNext) {
    // The panel is called "A", so ids are matched without regard to case.
    EXPECT_TRUE(manager.TryRequestPanel("a"));
    EXPECT_FALSE(manager.TryRequestPanel("nothing"));
    Step();
    EXPECT_TRUE(manager.IsPanelActive("A"));
    EXPECT_TRUE(Root("rootA")->ActiveSelf());
    EXPECT_EQ(State("rootA/contentItem"), "Default");
    EXPECT_FALSE(manager.TryRequestPanel("A"));
    StepSeconds(0.3);
    ASSERT_TRUE(manager.TryRequestPanel("Shared1"));
    // A switch to Shared1 is already pending, and a second request is refused until it is done.
    EXPECT_FALSE(manager.TryRequestPanel("Shared2"));
    Step(2);
    EXPECT_EQ(State("rootA"), "Deactivating");
    // The old panel stays the active one while its exit plays; the next becomes active only once
    // that has ended.
    EXPECT_TRUE(manager.IsPanelActive("A"));
    StepSeconds(0.35);
    EXPECT_TRUE(manager.IsPanelActive("Shared1"));
    EXPECT_FALSE(Root("rootA")->ActiveSelf());
    EXPECT_EQ(trace, (std::vector<std::string>{"start A", "finishing A", "finish A", "start Shared1"}));
}

TEST_F(PylexScreenPanelTest, PanelsThatShareAnAnimatorAndARootSwitchWithoutAnExitAndKeepTheRootOn) {
    manager.TryRequestPanel("Shared1");
    StepSeconds(0.3);
    ASSERT_TRUE(manager.TryRequestPanel("Shared2"));
    // The exit would show within the first frames, as it does for panel A, so the state is looked
    // at early.
    Step();
    EXPECT_NE(State("rootShared"), "Deactivating");
    Step(2);
    EXPECT_TRUE(manager.IsPanelActive("Shared2"));
    EXPECT_TRUE(Root("rootShared")->ActiveSelf());
    EXPECT_EQ(State("rootShared"), "Activating");
    ASSERT_TRUE(manager.TryRequestPanel("A"));
    StepSeconds(0.5);
    EXPECT_TRUE(manager.IsPanelActive("A"));
    // The entry depends on the panel being left: this item showed "Default" when A was opened with
    // nothing before it.
    EXPECT_EQ(State("rootA/contentItem"), "FromShared");
    EXPECT_FALSE(Root("rootShared")->ActiveSelf());
}

TEST_F(PylexScreenPanelTest, NoPanelPlaysTheExitAndLeavesNoneActive) {
    // Asking for no panel succeeds even when none is active.
    EXPECT_TRUE(manager.TryRequestNoPanel());
    manager.TryRequestPanel("A");
    StepSeconds(0.3);
    ASSERT_TRUE(manager.TryRequestNoPanel());
    StepSeconds(0.4);
    EXPECT_FALSE(manager.HasActivePanel());
    EXPECT_FALSE(Root("rootA")->ActiveSelf());
}

TEST_F(PylexScreenPanelTest, APanelUpdatesOnlyAfterItsDelayAndCanAskForItsSuccessor) {
    // The first panel is replaced by a slower one on the same record, so it is released and the
    // manager emptied first. The frame callback from SetUp goes on driving the same manager.
    panels[0]->DeInit();
    PylexScreenPanelData data = view->GetComponent<PanelsProbe>()->panels[0];
    manager.DeInit();
    manager.Init();
    auto slow = std::make_shared<NotingPanel>(trace, 1.5f);
    slow->Init(data);
    manager.AddPanel(slow);
    manager.AddPanel(panels[1]);
    // Negative until the first update, which lets the test tell "not yet" from an update at time
    // 0.
    double firstUpdate = -1;
    const double start = Time::Now();
    slow->onUpdate = [&] {
        if (firstUpdate < 0)
            firstUpdate = Time::Now() - start;
        // Asked again on every update; a refusal while the switch is pending does no harm, so the
        // result is ignored.
        manager.TryRequestPanel("Shared1");
    };
    manager.TryRequestPanel("A");
    // 1.4 seconds is just short of the 1.5 second delay. The next 0.6 seconds pass it, and the
    // first update must fall within 0.1 of it.
    StepSeconds(1.4);
    EXPECT_LT(firstUpdate, 0);
    StepSeconds(0.6);
    EXPECT_NEAR(firstUpdate, 1.5, 0.1);
    StepSeconds(0.5);
    EXPECT_TRUE(manager.IsPanelActive("Shared1"));
}

} // namespace
} // namespace Testing
