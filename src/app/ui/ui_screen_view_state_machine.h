#pragma once

#include "app/core/async_request_result.h"
#include "game.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

NAMED_ENUM(UIScreenViewState, None, Deactivated, Activating, Activated, Deactiving);

/// Walks a view through showing and hiding, in step with its animator. It only ever goes forwards: a target that
/// changes half-way is reached by carrying on round the cycle.
class UIScreenViewStateMachine : public Object {
public:
    /// Without an animator, or with one whose states report nothing, it steps without waiting.
    explicit UIScreenViewStateMachine(Ref<Animator> animator);

    UIScreenViewState State() const { return _state; }
    void Activate() { SetTargetState(UIScreenViewState::Activated); }
    void Deactivate() { SetTargetState(UIScreenViewState::Deactivated); }
    AsyncResult ActivateAsync() { return Reach(UIScreenViewState::Activated); }
    AsyncResult DeactivateAsync() { return Reach(UIScreenViewState::Deactivated); }

    Event<UIScreenViewState> StateEntered;
    Event<UIScreenViewState> StateExited;
    /// Runs to its end before `Activating` is entered.
    std::function<Routine()> ScreenWillBecomeVisible;

private:
    void SetTargetState(UIScreenViewState target);
    AsyncResult Reach(UIScreenViewState state);
    Routine ChangeState();
    Routine CompleteIn(UIScreenViewState state, AsyncResult result);
    bool DriveAnimatorTo(UIScreenViewState next);

    Ref<Animator> _animator;
    UIScreenViewState _animatorState = UIScreenViewState::None;
    UIScreenViewState _targetState = UIScreenViewState::None;
    UIScreenViewState _state = UIScreenViewState::None;
    bool _isChangingState = false;
};

/// Gives any element a screen's showing and hiding, over the animator on its own object.
class UIAnimatedElement : public Component {
public:
    void OnAwake() override { StateMachine(); }

    AsyncResult ActivateAsync() { return StateMachine().ActivateAsync(); }
    AsyncResult DeactivateAsync() { return StateMachine().DeactivateAsync(); }

private:
    UIScreenViewStateMachine& StateMachine();

    std::optional<UIScreenViewStateMachine> _stateMachine;
};

} // namespace Nimbra
