/*
 * Carries one screen through its life: a view is attached and readied, opened with its data, moved
 * through activation and deactivation by its state machine, and at last parked for another visit
 * or unloaded. State changes arrive in `OnStateEntered`, which sets the view's input before it
 * calls the matching hook. `_leaving` and `_pendingChange` tie these paths together: leaving drops
 * a waiting screen change, and new ones are refused until the screen opens or activates again.
 * `SetView` has to come first, as it creates the state machine and sets the view that the rest
 * uses.
 */
#include "app/ui/ui_screen_controller.h"

#include "app/core/routine_runner.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

void IUIScreenController::SetView(Ref<UIScreenViewBehaviour> view) {
    _stateMachine.emplace(view->GetComponent<Animator>());
    _stateMachine->StateEntered.Add(this, &IUIScreenController::OnStateEntered);
    _stateMachine->ScreenWillBecomeVisible = [this] { return OnScreenWillBecomeVisible(); };
    // Set before `OnViewChanged`, because the derived controller reads it back through `BaseView`
    // to fill its typed `View`.
    _view = view;
    OnViewChanged();
}

Routine IUIScreenController::InitRoutine(Ref<IUIScreenTransitions> transitions,
                                         std::shared_ptr<SharedUIVars> sharedVars, UITransitionDataPtr data,
                                         AsyncResult result) {
    // Stored ahead of `InitView` so that `OnInitView` can already read it; `OpenRoutine` then
    // stores the same record again.
    _uiTransitionData = data;
    InitView(transitions, std::move(sharedVars));
    co_await RoutineRunner::StartRoutine(OpenRoutine(std::move(data), std::move(result)));
}

void IUIScreenController::InitView(Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars) {
    _sharedUiVars = std::move(sharedVars);
    _screenTransitions = transitions;
    OnInitView();
}

Routine IUIScreenController::OpenRoutine(UITransitionDataPtr data, AsyncResult result) {
    _uiTransitionData = std::move(data);
    _leaving = false;
    // The first opening finds 0 and skips the reset, as the view is fresh; the second finds 1 and
    // resets before `OnInitRoutine` fills the view.
    if (_openings++ > 0)
        OnResetView();
    co_await RoutineRunner::StartRoutine(OnInitRoutine(result));
    if (result && !result->IsDone)
        result->SetSuccess();
}

Routine IUIScreenController::ReadyOutOfSight() {
    Peer* root = _view ? _view->GetObject().GetPeer() : nullptr;
    if (!root || !root->Has("drawnAhead") || _view->Visible())
        co_return;
    // A picture is decoded once it is first shown, on a loader thread.
    root->Set("drawnAhead", true);
    _view->SetVisible(true);
    // Looked up anew at each call, so pictures added during the wait count too. With none loading
    // the wait is two frames; with one that never finishes it ends after 30.
    const auto loading = [this] {
        return std::ranges::any_of(_view->GetObject().GetComponentsInChildren<Image>(), [](const Ref<Image>& image) {
            Peer* picture = image->GetObject().GetPeer();
            return picture && picture->Has("loading") && ValueAs<bool>(picture->Get("loading"));
        });
    };
    // Two frames at least: one for the parts that wait a frame to copy a size, one for the pictures to start.
    for (int frame = 0; frame < MostFramesToReady && (frame < 2 || loading()); ++frame) {
        co_await NextFrame{};
        // `Unload` may have cleared the view during the wait.
        if (!_view)
            co_return;
    }
    _view->SetVisible(false);
    if (Peer* shown = _view->GetObject().GetPeer())
        shown->Set("drawnAhead", false);
}

void IUIScreenController::Park() {
    if (!_view)
        return;
    _view->SetVisible(false);
    _view->SetInputEnabled(false);
    _view->GetObject().SetActive(false);
    Leave();
    Log::Guarded(typeid(*this), [this] { OnParked(); });
}

void IUIScreenController::Unload() {
    if (!_view)
        return;
    Leave();
    // Runs while the view still exists, so the hook can reach it; the guard lets the destruction
    // below go ahead if the hook throws.
    Log::Guarded(typeid(*this), [this] { OnDeInitView(); });
    Destroy(_view->GetObject());
    _view = nullptr;
    OnViewChanged();
}

void IUIScreenController::TransitionScreen(UIActions action, const UIScreenIdentifier& screen,
                                           UITransitionDataPtr data) {
    _screenTransitions->TransitionScreen(action, screen, std::move(data));
}

void IUIScreenController::WhenScreensCanChange(std::function<void()> change) {
    if (_leaving)
        return;
    _pendingChange.Ask([this] { return _screenTransitions && _screenTransitions->CanDoAction(UIActions::SetScreen); },
                       std::move(change));
    // One polling routine is enough: a later call that replaces the waiting change finds it
    // running.
    if (_pendingChange.IsWaiting() && !_pendingChangeWait.IsRunning())
        _pendingChangeWait = RoutineRunner::StartRoutine(MakePendingChange());
}

Routine IUIScreenController::MakePendingChange() {
    while (_pendingChange.IsWaiting()) {
        co_await NextFrame{};
        _pendingChange.Poll();
    }
}

void IUIScreenController::Leave() {
    _leaving = true;
    _pendingChange.Drop();
}

void IUIScreenController::OnStateEntered(UIScreenViewState state) {
    if (!_view)
        return;
    _view->SetInputEnabled(state == UIScreenViewState::Activated);
    switch (state) {
    case UIScreenViewState::Activating:
        // Back in front, as when a screen laid over it on its layer has gone.
        _leaving = false;
        return OnActivationStart();
    case UIScreenViewState::Activated:
        return OnActivationEnd();
    case UIScreenViewState::Deactiving:
        // Comes before the hook, so that a change asked for in `OnDeactivationStart` is already
        // refused.
        Leave();
        return OnDeactivationStart();
    case UIScreenViewState::Deactivated:
        return OnDeactivationEnd();
    case UIScreenViewState::None:
        return;
    }
}

} // namespace Nimbra
