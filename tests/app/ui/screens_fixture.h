#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "support/game_fixture.h"

namespace Testing {
using namespace Nimbra;

/// Stands in for any screen, and writes "HOME init", "HOME shown" and so on into the journal.
class ProbeController : public NimbraUIScreenController<UIScreenViewBehaviour> {
public:
    struct Journal : std::vector<std::string> {};

    using INimbraUIScreenController::AllowInputOnScreenAndTopBar;
    using INimbraUIScreenController::SetBackFunction;
    using INimbraUIScreenController::TransitionScreen;

private:
    void Note(const char* hook) const { Global<Journal>().push_back(ScreenID() + " " + hook); }
    /// A screen named "Faulty" throws as it is set up.
    void OnInitView() override;
    Routine OnScreenWillBecomeVisible() override;
    void OnActivationStart() override { Note("showing"); }
    void OnActivationEnd() override { Note("shown"); }
    void OnDeactivationStart() override { Note("hiding"); }
    void OnDeactivationEnd() override { Note("hidden"); }
    void OnDeInitView() override { Note("unloaded"); }
};

/// The real screen manager, top bar, background and message box without the rest of the game. Every other screen is a
/// probe under a full top bar.
class ScreensTest : public GameTest {
protected:
    void SetUp() override;

    /// Opens a screen without history, and waits until it takes input.
    void Open(ScreenEnums screen, UIActions action = UIActions::SetScreen);
    void Settle() { StepSeconds(0.7); }
    Ref<ProbeController> Top() const { return screens.GetCurrentTopScreen().As<ProbeController>(); }
    static std::vector<std::string> TakeJournal() { return std::exchange(Global<ProbeController::Journal>(), {}); }

    NimbraUIScreenManager screens;
    NimbraMetaStateContext context;
    Ref<UIScreenViewManagerBehaviour> root;

private:
    Routine Tick();
};

} // namespace Testing
