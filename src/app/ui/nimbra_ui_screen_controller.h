#pragma once

#include "app/ui/top_bar/i_top_bar.h"
#include "app/ui/ui_screen_controller.h"

namespace Nimbra {

class NimbraMetaStateContext;
struct NimbraSequentialScreenTransitionData;
struct NimbraSharedUIVars;

/// The logic of a screen that navigates through its play context and may change the top bar.
class INimbraUIScreenController : public IUIScreenController {
public:
    void SetTopBarController(Ref<ITopBar> topBar) { _topBar = topBar; }
    void SetNimbraMetaStateContext(Ref<NimbraMetaStateContext> context) { _context = context; }

    void BackOutScreen();
    /// Opens the sequence's next screen or, when none is left, its end screen, or runs its switch, or backs out.
    void StartSequence(std::shared_ptr<NimbraSequentialScreenTransitionData> sequence, bool noFlow = false);

protected:
    /// Both are dropped while a layer is busy. Only the first records this screen for the back button.
    void TransitionScreen(UIActions action, const UIScreenIdentifier& screen, UITransitionDataPtr data = {}) final;
    virtual void TransitionScreenNoFlow(UIActions action, const UIScreenIdentifier& screen,
                                        UITransitionDataPtr data = {});
    bool HasModals() const;
    NimbraSharedUIVars& SharedVars() const;
    /// A kept controller outlives its visits, so the top-bar actions of one visit end with it.
    void OnParked() final {
        if (_topBar)
            _topBar->DropOverridesOf(*this);
        OnViewParked();
    }
    /// What else the screen began outside its view for the visit of a kept view ends here.
    virtual void OnViewParked() {}

    void AllowInputOnTopBar(bool allow) { _topBar->AllowInputOnTopBar(allow); }
    void AllowInputOnScreenAndTopBar(bool allow);
    /// Holds until the next screen starts activating.
    void SetupTopBarState(TopBarState state) { _topBar->SetupTopBarMode(state); }
    /// An action stays installed until it is replaced or this controller is gone. An empty one restores the bar's own.
    void SetBackFunction(std::function<void()> action);
    void SetShopFunction(std::function<void()> action);
    void SetHCFunction(std::function<void()> action);
    void SetSCFunction(std::function<void()> action);

    Ref<ITopBar> _topBar;
    Ref<NimbraMetaStateContext> _context;
};

/// Base of the game's screens, by their view and the play context that they run in.
template <class ViewType, class ContextType = NimbraMetaStateContext>
class NimbraUIScreenController : public UIScreenController<ViewType, INimbraUIScreenController> {
public:
    /// Absent when no context was current; one of another type throws `std::bad_cast`.
    Ref<ContextType> Context() const {
        const Ref<ContextType> context = this->_context.template As<ContextType>();
        if (this->_context && !context)
            throw std::bad_cast();
        return context;
    }
};

} // namespace Nimbra
