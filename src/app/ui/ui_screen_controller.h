#pragma once

#include "app/metastate/meta_state_records.h"
#include "app/ui/pending_screen_change.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "app/ui/ui_screen_view_state_machine.h"
#include "app/ui/ui_transition_data.h"

namespace Nimbra {

/// What a controller asks for screen changes.
class IUIScreenTransitions : public Object {
public:
    virtual const std::string& CurrentSetScreen() const = 0;
    virtual bool CanDoAction(UIActions action) const = 0;
    virtual void TransitionScreen(UIActions action, const UIScreenIdentifier& screen, UITransitionDataPtr data) = 0;
};

/// A screen's logic, whatever its view. Screens derive from `UIScreenController` or `NimbraUIScreenController`.
///
/// The hooks run in the order in which they are declared. The view takes input from just before `OnActivationEnd`
/// until just before `OnDeactivationStart`.
class IUIScreenController : public Object {
public:
    UIScreenViewState ViewState() const { return _stateMachine ? _stateMachine->State() : UIScreenViewState::None; }
    /// Absent once the screen is unloaded.
    Ref<UIScreenViewBehaviour> BaseView() const { return _view; }
    const std::string& ScreenID() const { return _view->Identifier().Value; }
    void SetView(Ref<UIScreenViewBehaviour> view);

    /// The record that the screen was opened with; null when there is none or it is of another type.
    template <class T = UITransitionData>
    std::shared_ptr<T> GetUITransitionData() const {
        return std::dynamic_pointer_cast<T>(_uiTransitionData);
    }
    bool HasTransitionData() const { return _uiTransitionData != nullptr; }
    void SetUITransitionData(UITransitionDataPtr data) { _uiTransitionData = std::move(data); }

    /// `InitView` and then `OpenRoutine`, for a view that is made for this opening.
    Routine InitRoutine(Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars,
                        UITransitionDataPtr data, AsyncResult result);
    /// Readies the view once, in `OnInitView`. A kept view is readied ahead, before any record is given: it reads its
    /// transition data from `OnInitRoutine` on.
    void InitView(Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars);
    /// Opens the view with its record. A kept view opened again first returns, in `OnResetView`, to the state in which
    /// a fresh one opens. Completes the result, if one is given, unless `OnInitRoutine` has.
    Routine OpenRoutine(UITransitionDataPtr data, AsyncResult result);
    /// A kept view that has left its layer: hidden, without input and inactive until it is opened again.
    void Park();
    /// A step of the work that a kept view can do ahead of its opening, while it waits out of sight; false when none
    /// is left. The view is active for the step, as it is when open, though hidden and without input.
    virtual bool BuildAhead() { return false; }
    /// Whether a kept view takes up its `BuildAhead` again after each visit, as it waits for the next, such as one
    /// that each opening uses up what was made ahead.
    virtual bool BuildsAheadAfterEachVisit() const { return false; }
    virtual void Activate() { _stateMachine->Activate(); }
    virtual void Deactivate() { _stateMachine->Deactivate(); }
    AsyncResult ActivateAsync() { return _stateMachine->ActivateAsync(); }
    AsyncResult DeactivateAsync() { return _stateMachine->DeactivateAsync(); }
    /// Each frame while the screen is on a layer.
    virtual void Update(float /*deltaTime*/) {}
    void Unload();
    /// Makes `change` as soon as the screens can change: at once if they can, else once no layer is busy. For a change
    /// that the screen makes by itself, from a routine, a timer or an event; a press stays refused while a layer is
    /// busy, so that two quick ones make one change. A later call replaces a change that still waits. One that waits
    /// is dropped once the screen starts to leave, and one asked for while it leaves is not kept.
    void WhenScreensCanChange(std::function<void()> change);
    bool IsScreenChangeWaiting() const { return _pendingChange.IsWaiting(); }

protected:
    virtual void OnInitView() {}
    /// The result need not be completed.
    virtual Routine OnInitRoutine(AsyncResult /*result*/) { return {}; }
    virtual Routine OnScreenWillBecomeVisible() { return {}; }
    virtual void OnActivationStart() {}
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationStart() {}
    virtual void OnDeactivationEnd() {}
    virtual void OnDeInitView() {}
    /// Undoes what the last visit of a kept view changed. Whatever the screen reads as it activates, such as the
    /// player's cars, it reads then anyway.
    virtual void OnResetView() {}
    /// The view has been parked; what the controller installed outside it for the visit ends here.
    virtual void OnParked() {}

    /// For a view made for this opening that fills itself before it shows, from `OnInitRoutine`: drawn too faint to
    /// be seen until its pictures are decoded and the parts that lay themselves out a frame after they fill have done
    /// so, so that its first frame shows it whole. Gives up after `MostFramesToReady` frames.
    Routine ReadyOutOfSight();
    static constexpr int MostFramesToReady = 30;

    virtual void TransitionScreen(UIActions action, const UIScreenIdentifier& screen, UITransitionDataPtr data = {});
    bool CanDoAction(UIActions action) const { return _screenTransitions->CanDoAction(action); }
    const std::string& CurrentSetScreen() const { return _screenTransitions->CurrentSetScreen(); }

    /// Null when the record is of another type.
    template <class T>
    std::shared_ptr<T> GetSharedUIVars() const {
        return std::dynamic_pointer_cast<T>(_sharedUiVars);
    }

private:
    virtual void OnViewChanged() = 0;
    void OnStateEntered(UIScreenViewState state);
    Routine MakePendingChange();
    void Leave();

    Ref<UIScreenViewBehaviour> _view;
    std::optional<UIScreenViewStateMachine> _stateMachine;
    std::shared_ptr<SharedUIVars> _sharedUiVars;
    UITransitionDataPtr _uiTransitionData;
    Ref<IUIScreenTransitions> _screenTransitions;
    int _openings = 0;
    PendingScreenChange _pendingChange;
    RoutineHandle _pendingChangeWait;
    bool _leaving = false;
};

/// A controller that knows the type of its view.
template <class ViewType, class Base = IUIScreenController>
class UIScreenController : public Base {
public:
    Ref<ViewType> View;

private:
    void OnViewChanged() final { View = this->BaseView().template As<ViewType>(); }
};

} // namespace Nimbra
