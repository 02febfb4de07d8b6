/*
 * Turns a screen's requests for navigation and top-bar changes into calls on its play context and
 * on the bar, both of which must be set before these methods are used. Transitions name this
 * controller as their caller when the screen should be recorded for the back button, and pass null
 * when it should not.
 */
#include "app/ui/nimbra_ui_screen_controller.h"

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/screen_sequence.h"

namespace Nimbra {

void INimbraUIScreenController::BackOutScreen() {
    _context->BackOutScreen();
}

void INimbraUIScreenController::StartSequence(std::shared_ptr<NimbraSequentialScreenTransitionData> sequence,
                                              bool noFlow) {
    if (!sequence)
        return;
    const IUIScreenController* caller = noFlow ? nullptr : this;
    if (!sequence->IsEmpty()) {
        // A request that is dropped must not cost the sequence its screen.
        if (_context->CanTransition())
            _context->TransitionScreen(caller, UIActions::SetScreen, sequence->Pop(), sequence->Clone());
    } else if (sequence->sequenceEndScreen) {
        // Nothing is popped here, so a request dropped on a busy layer leaves the sequence as it
        // was, and the call can be repeated without a check beforehand.
        _context->TransitionScreen(caller, UIActions::SetScreen, *sequence->sequenceEndScreen,
                                   sequence->sequenceEndTransitionData);
    } else if (sequence->switchContextFunction) {
        // The switch function is not given the caller, so the screen is put on the flow stack
        // here, before the switch changes the context. With noFlow the caller is null and nothing
        // is recorded.
        if (caller)
            _context->AddToFlowStack(*caller, UIActions::SetScreen);
        sequence->switchContextFunction();
    } else {
        BackOutScreen();
    }
}

void INimbraUIScreenController::TransitionScreen(UIActions action, const UIScreenIdentifier& screen,
                                                 UITransitionDataPtr data) {
    _context->TransitionScreen(this, action, screen.Value, std::move(data));
}

void INimbraUIScreenController::TransitionScreenNoFlow(UIActions action, const UIScreenIdentifier& screen,
                                                       UITransitionDataPtr data) {
    _context->TransitionScreen(nullptr, action, screen.Value, std::move(data));
}

bool INimbraUIScreenController::HasModals() const {
    return _context->HasModals();
}

NimbraSharedUIVars& INimbraUIScreenController::SharedVars() const {
    const auto vars = GetSharedUIVars<NimbraSharedUIVars>();
    // Absent variables end in an exception, so callers can use the reference without a test.
    if (!vars)
        ThrowAbsentReference(typeid(NimbraSharedUIVars*));
    return *vars;
}

void INimbraUIScreenController::AllowInputOnScreenAndTopBar(bool allow) {
    AllowInputOnTopBar(allow);
    BaseView()->SetInputEnabled(allow);
}

void INimbraUIScreenController::SetBackFunction(std::function<void()> action) {
    // The controller goes along as the action's owner, which is how OnParked can drop the
    // overrides of this screen through DropOverridesOf.
    _topBar->OverrideBackButtonFunction({this, std::move(action)});
}

void INimbraUIScreenController::SetShopFunction(std::function<void()> action) {
    _topBar->OverrideShopButtonFunction({this, std::move(action)});
}

void INimbraUIScreenController::SetHCFunction(std::function<void()> action) {
    _topBar->OverrideHCButtonFunction({this, std::move(action)});
}

void INimbraUIScreenController::SetSCFunction(std::function<void()> action) {
    _topBar->OverrideSCButtonFunction({this, std::move(action)});
}

} // namespace Nimbra
