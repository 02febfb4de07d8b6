#include "app/ui/ui_screen_view_state_machine.h"

#include "app/core/routine_runner.h"
#include "engine/animation/animator.h"

namespace Nimbra {
namespace {

/// Marks an animator's state as one of the view states.
class UIScreenStateMachineBehaviour : public StateBehaviour {
public:
    void Bind(Fields& fields) override { fields.Optional("_uiViewState", _uiViewState); }
    void OnStateEnter(Animator&) override { StateEntered(_uiViewState); }
    void OnStateExit(Animator&) override { StateExited(_uiViewState); }

    Event<UIScreenViewState> StateEntered;
    Event<UIScreenViewState> StateExited;

private:
    UIScreenViewState _uiViewState = UIScreenViewState::Deactivated;
};

UIScreenViewState NextState(UIScreenViewState state) {
    using enum UIScreenViewState;
    return state == Deactivated  ? Activating
           : state == Activating ? Activated
           : state == Activated  ? Deactiving
                                 : Deactivated;
}

} // namespace

REGISTER_ASSET(UIScreenStateMachineBehaviour);
REGISTER_COMPONENT(UIAnimatedElement);

UIScreenViewStateMachine::UIScreenViewStateMachine(Ref<Animator> animator) : _animator(animator) {
    if (animator) {
        for (const auto& behaviour : animator->GetBehaviours<UIScreenStateMachineBehaviour>()) {
            behaviour->StateEntered.Add(this, [this](UIScreenViewState state) { _animatorState = state; });
            // The first report comes with the animator's first frame, which a quick activation would not wait for.
            _animatorState = UIScreenViewState::Deactivated;
        }
    }
    _state = _targetState = UIScreenViewState::Deactivated;
}

void UIScreenViewStateMachine::SetTargetState(UIScreenViewState target) {
    if (std::exchange(_targetState, target) != target && !_isChangingState)
        RoutineRunner::StartRoutine(ChangeState());
}

AsyncResult UIScreenViewStateMachine::Reach(UIScreenViewState state) {
    const auto result = NewResult();
    SetTargetState(state);
    RoutineRunner::StartRoutine(CompleteIn(state, result));
    return result;
}

Routine UIScreenViewStateMachine::CompleteIn(UIScreenViewState state, AsyncResult result) {
    while (_state != state)
        co_await NextFrame{};
    result->SetSuccess();
}

Routine UIScreenViewStateMachine::ChangeState() {
    _isChangingState = true;
    while (_state != _targetState) {
        const UIScreenViewState next = NextState(_state);
        while (!DriveAnimatorTo(next))
            co_await NextFrame{};
        StateExited(_state);
        if (next == UIScreenViewState::Activating && ScreenWillBecomeVisible)
            co_await RoutineRunner::StartRoutine(ScreenWillBecomeVisible());
        _state = next;
        Log::Guarded(typeid(*this), [&] { StateEntered(next); });
    }
    _isChangingState = false;
}

/// True once the animator has left the current state. It is steered by the step and not by the target, so that a
/// target that changes half-way cannot leave the two waiting for each other.
bool UIScreenViewStateMachine::DriveAnimatorTo(UIScreenViewState next) {
    if (!_animator)
        return true;
    _animator->SetBool("IsActivated", next == UIScreenViewState::Activating || next == UIScreenViewState::Activated);
    return _animatorState != _state || !_animator->IsActiveAndEnabled();
}

UIScreenViewStateMachine& UIAnimatedElement::StateMachine() {
    return _stateMachine ? *_stateMachine : _stateMachine.emplace(GetComponent<Animator>());
}

} // namespace Nimbra
