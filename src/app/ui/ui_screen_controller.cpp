#include "app/ui/ui_screen_controller.h"

#include "app/core/routine_runner.h"
#include "engine/animation/animator.h"

namespace Nimbra {

void IUIScreenController::SetView(Ref<UIScreenViewBehaviour> view) {
    _stateMachine.emplace(view->GetComponent<Animator>());
    _stateMachine->StateEntered.Add(this, &IUIScreenController::OnStateEntered);
    _stateMachine->ScreenWillBecomeVisible = [this] { return OnScreenWillBecomeVisible(); };
    _view = view;
    OnViewChanged();
}

Routine IUIScreenController::InitRoutine(Ref<IUIScreenTransitions> transitions,
                                         std::shared_ptr<SharedUIVars> sharedVars, UITransitionDataPtr data,
                                         AsyncResult result) {
    _sharedUiVars = std::move(sharedVars);
    _screenTransitions = transitions;
    _uiTransitionData = std::move(data);
    OnInitView();
    co_await RoutineRunner::StartRoutine(OnInitRoutine(result));
    if (result && !result->IsDone)
        result->SetSuccess();
}

void IUIScreenController::Unload() {
    if (!_view)
        return;
    Log::Guarded(typeid(*this), [this] { OnDeInitView(); });
    Destroy(_view->GetObject());
    _view = nullptr;
    OnViewChanged();
}

void IUIScreenController::TransitionScreen(UIActions action, const UIScreenIdentifier& screen,
                                           UITransitionDataPtr data) {
    _screenTransitions->TransitionScreen(action, screen, std::move(data));
}

void IUIScreenController::OnStateEntered(UIScreenViewState state) {
    if (!_view)
        return;
    _view->SetInputEnabled(state == UIScreenViewState::Activated);
    switch (state) {
    case UIScreenViewState::Activating:
        return OnActivationStart();
    case UIScreenViewState::Activated:
        return OnActivationEnd();
    case UIScreenViewState::Deactiving:
        return OnDeactivationStart();
    case UIScreenViewState::Deactivated:
        return OnDeactivationEnd();
    case UIScreenViewState::None:
        return;
    }
}

} // namespace Nimbra
