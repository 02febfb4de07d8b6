/*
 * Brings up a screen manager under a freshly shown root and gives every screen the same probe,
 * whose controller writes its lifecycle hooks to a journal. SetUp initialises the manager, starts
 * the per-frame routine that drives it, and then creates the subsystems. After that, Open makes a
 * transition, lets time pass and checks which screen is set.
 */
#include "screens_fixture.h"

#include "app/core/routine_runner.h"
#include "app/ui/ui_definition.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"

namespace Testing {

using ProbeView = UIScreenViewBehaviour;
REGISTER_SCREEN(ProbeView, ProbeController);

void ProbeController::OnInitView() {
    if (ScreenID() == "Faulty")
        throw std::runtime_error("this screen cannot be set up");
    Note("init");
}

Routine ProbeController::OnScreenWillBecomeVisible() {
    // "prepared" reaches the journal a frame later than this hook starts.
    co_await NextFrame{};
    Note("prepared");
}

void ScreensTest::SetUp() {
    GameTest::SetUp();
    root = Show("ui/UIRoot")->GetComponent<UIScreenViewManagerBehaviour>();
    Run(screens.Initialize(root, std::make_shared<NimbraSharedUIVars>()));
    ASSERT_TRUE(screens.Initialised());
    RoutineRunner::StartRoutine(Tick());
    Run(screens.CreateSubSystems());

    // Bound by reference, so the refill changes the manager's own definition rather than a copy.
    std::vector<UIScreenDefinition>& table = screens.GetUIDefinition()->ScreenDefinitions;
    table.clear();
    for (const ScreenEnums screen : EnumValues<ScreenEnums>())
        table.push_back({screen, "screens/Probe", {}, {TopBarState::Full}});

    const auto vars = std::make_shared<NimbraSharedMetastateContextVars>();
    vars->ScreenManager = screens;
    context.SetContextVars(vars);
    screens.SetCurrentContext(context);
}

Routine ScreensTest::Tick() {
    while (true) {
        screens.Update(Time::Delta());
        screens.LateTick(Time::Delta());
        co_await NextFrame{};
    }
}

void ScreensTest::Open(ScreenEnums screen, UIActions action) {
    screens.TransitionScreen(action, screen);
    Settle();
    // A failed ASSERT leaves only Open; the calling test runs on.
    ASSERT_EQ(screens.CurrentSetScreen(), EnumName(screen));
}

} // namespace Testing
